// The pager's printing of bands: kinds of band in page order, groups and
// carbon copies, page breaks and the completion of the last page.

#include "engine/RLCustomPager.h"

#include "engine/RLCustomBand.h"

namespace rl {

namespace {

// Puts the previous caller back also when an error passes through.
class CallerScope {
public:
    // Remembers what the slot holds and installs the caller, so that every nested break sees its
    // own caller and the outer value comes back when the scope ends.
    CallerScope(TRLCustomBandSet*& slot, TRLCustomBandSet* caller) : m_slot(slot), m_previous(slot)
    {
        m_slot = caller;
    }
    ~CallerScope() { m_slot = m_previous; }
    // Copies are forbidden, because two scopes restoring the same slot would write it back twice.
    CallerScope(const CallerScope&) = delete;
    CallerScope& operator=(const CallerScope&) = delete;

private:
    TRLCustomBandSet*& m_slot;
    TRLCustomBandSet* m_previous;
};

// The entries of a print order are bands and nested pagers.
TRLCustomBand* asBand(TRLCustomBandSet* entry)
{
    // Roles is a bit set. An entry without crBand is handed to printEntry, which treats it as a
    // nested pager.
    return (entry->Roles() & crBand) ? static_cast<TRLCustomBand*>(entry) : nullptr;
}

// PrintBand skips its page-fit check for these two kinds.
bool isBottomBand(const TRLCustomBand& band)
{
    return band.BandType() == btColumnFooter || band.BandType() == btFooter;
}

}  // namespace

// Pushes the bounds of the control and of every descendant, depth first, so that printing may move
// or resize them and restoreBounds can put each one back.
void TRLCustomPager::saveBounds(TRLCustomControl& control)
{
    m_savedBounds.emplace_back(&control, control.BoundsRect());
    for (TRLCustomControl* child : control.Controls())
        saveBounds(*child);
}

// Restores only the entries from index from onward, calling RestoreBounds only where the bounds
// changed, and then drops them. Entries below from belong to a PrintBand that is still running.
void TRLCustomPager::restoreBounds(std::size_t from)
{
    for (std::size_t i = from; i < m_savedBounds.size(); ++i) {
        const auto& [control, bounds] = m_savedBounds[i];
        if (control->BoundsRect() != bounds)
            control->RestoreBounds(bounds);
    }
    m_savedBounds.resize(from);
}

void TRLCustomPager::PrintBand(TRLCustomBand& band)
{
    // Restoring down to this mark undoes only this band's entries, so a PrintBand reached while
    // another one runs leaves the outer band's saved bounds alone.
    const std::size_t mark = m_savedBounds.size();
    saveBounds(band);
    try {
        if (band.Visible()) {
            int available = 0;
            const bool check = !(band.Options() & boOptimisticPageBreak) && !isBottomBand(band) &&
                               SurfaceOpen();
            // A band that does not fit moves to a new page when it must print whole or when the
            // room left is below its minimum height. With height 50, 30 available and a minimum of
            // 20, it stays on this page; with 15 available, it moves.
            if (check && !band.FitsOnPage(band.Height(), available) &&
                (band.IntegralHeight() || available < band.Constraints().minHeight))
                band.MoveToNewPage();
            // WillPrint is asked after any move, so it sees the page the band will land on.
            if (band.WillPrint()) {
                band.FitBounds();
                band.Render();
                band.FireAfterPrint();
            }
        }
    } catch (...) {
        // Bounds are restored on both paths before the exception goes on.
        restoreBounds(mark);
        throw;
    }
    restoreBounds(mark);
}

void TRLCustomPager::printEntry(TRLCustomBandSet& entry)
{
    auto& nested = static_cast<TRLCustomPager&>(entry);
    if (nested.WillPrint()) {
        nested.PrintNested();
        nested.FireAfterPrint();
    }
}

// Each band heads a run, which is printed once per carbon copy. Meeting the caller of the current
// page break stops the walk, and the kind is then left unmarked.
TRLCustomPager::KindResult TRLCustomPager::PrintBandKind(TRLBandType type)
{
    const std::vector<TRLCustomBandSet*>& list = PrintOrder(type);
    // An empty order returns without marking the kind as printed.
    if (list.empty())
        return KindResult::Nothing;
    for (std::size_t i = 0; i < list.size();) {
        // The walk stops at the entry that asked for the break, so it and the entries after it are
        // not printed in this pass.
        if (list[i] == m_newPageCaller)
            return KindResult::CallerReached;
        TRLCustomBand* first = asBand(list[i]);
        if (!first) {
            printEntry(*list[i++]);
            continue;
        }
        const int group = first->GroupIndex();
        const int copies = first->CarbonCopies();
        std::size_t end = i + 1;
        // The run grows over consecutive bands of the same positive group. A nested pager or a
        // band of another group ends it, and group 0 keeps the band alone.
        while (group > 0 && end < list.size() && asBand(list[end]) && asBand(list[end])->GroupIndex() == group)
            ++end;
        // A group of bands A and B with 2 copies prints A0, B0, A1, B1. With 0 copies, nothing of
        // the run prints.
        for (int copy = 0; copy < copies; ++copy) {
            for (std::size_t j = i; j < end; ++j) {
                TRLCustomBand& band = *asBand(list[j]);
                band.SetCarbonCopyNo(copy);
                PrintBand(band);
            }
        }
        i = end;
    }
    // Once marked, the kind is skipped by the header and footer loops.
    m_printed[static_cast<std::size_t>(type)] = true;
    return KindResult::Printed;
}

void TRLCustomPager::PrintHeaderBands()
{
    // The kinds go header, then title, then column header. Reaching the caller ends the loop and
    // leaves the later kinds unmarked.
    for (TRLBandType type : {btHeader, btTitle, btColumnHeader}) {
        if (!m_printed[type] && PrintBandKind(type) == KindResult::CallerReached)
            break;
    }
    // Footers are measured here or before each detail row, depending on m_footerMeasuring. This
    // runs even when the loop ended early.
    if (m_footerMeasuring == fmAfterHeader)
        measureFooterBands();
}

void TRLCustomPager::PrintFooterBands(bool withSummary)
{
    if (!m_enabled)
        return;
    for (TRLBandType type : {btColumnFooter, btSummary, btFooter}) {
        // The summary sits between the column footer and the footer, and only when asked for, as
        // FinishPager does.
        if (type == btSummary && !withSummary)
            continue;
        // Reaching the caller returns without printing the remaining footer kinds.
        if (!m_printed[type] && PrintBandKind(type) == KindResult::CallerReached)
            return;
    }
}

void TRLCustomPager::PrintDetailRow()
{
    if (m_footerMeasuring == fmBeforeDetail)
        measureFooterBands();
    PrintBandKind(btDetail);
}

void TRLCustomPager::measureFooterBands()
{
    // The footers of the enclosing pagers take room from this one too.
    for (const TRLCustomPager* pager = this; pager; pager = pager->EnclosingPager()) {
        for (TRLCustomBand* band : pager->SortedBands(btFooter)) {
            // Only visible footers whose height can change are measured: those with auto size,
            // auto expand or a measure handler. Their controls are measured first, then the band.
            if (!band->Visible() || !(band->AutoSize() || band->AutoExpand() || band->OnMeasureHeight))
                continue;
            for (TRLCustomControl* control : band->Controls())
                control->MeasureHeight();
            band->MeasureHeight();
        }
    }
}

bool TRLCustomPager::RequestedBreakSuppressed() const
{
    // Whether the page has data yet is the outermost pager's knowledge: a
    // nested pager that has just begun may sit below other data.
    return !OutermostPager().m_dataBandPrinted ||
           (m_forceMinBands && m_minBands > 0 && m_detailsOnPage < m_minBands);
}

void TRLCustomPager::BreakPage(TRLCustomBandSet* caller, bool suppress)
{
    // The caller stays installed for the whole break, including the enclosing pager's recursive
    // break.
    CallerScope scope(m_newPageCaller, caller);
    if (suppress) {
        // A suppressed break opens no page; only PlaceForPrint runs.
        PlaceForPrint();
        return;
    }
    // This pager's part of the page is closed first, so that it lands on the
    // page the enclosing pager is about to close.
    CloseSurface();
    if (TRLCustomPager* enclosing = EnclosingPager())
        enclosing->BreakPage(this, false);
    OpenSurface();
}

void TRLCustomPager::CompleteDetails()
{
    TRLCustomBand* band = nullptr;
    // Only the first detail band that is computable and asks for completion is repeated.
    for (TRLCustomBand* candidate : SortedBands(btDetail)) {
        if (candidate->Computable() && candidate->Completion() != ctNone) {
            band = candidate;
            break;
        }
    }
    if (!band)
        return;
    // The flag is cleared on both the normal exit and the exception exit.
    m_completionMode = true;
    // A band that does not print (its BeforePrint refuses) would never fill
    // the page: stop when a round prints nothing.
    const auto fill = [&](auto wanted) {
        while (wanted()) {
            const int before = m_detailsOnPage;
            const int row = m_currentRow;
            PrintBand(*band);
            // No progress means that neither the detail count nor the current row moved.
            if (m_detailsOnPage == before && m_currentRow == row)
                break;
        }
    };
    try {
        switch (band->Completion()) {
        case ctFullPage:
            fill([&] {
                // Example: at row 900 with a band height of 50 and the column footer top at 1000,
                // one band prints; if that moves the row to 950, 50 + 950 is not below 1000 and
                // filling stops.
                return band->Height() + m_currentRow < ColumnFooterTop() &&
                       !(m_maxBands > 0 && m_detailsOnPage >= m_maxBands);
            });
            break;
        case ctMaxBands:
            // This fills up to m_maxBands details; with a maximum of 0, nothing prints.
            fill([&] { return m_detailsOnPage < m_maxBands; });
            break;
        case ctMinBands:
            fill([&] { return m_detailsOnPage < m_minBands; });
            break;
        case ctNone:
            break;
        }
    } catch (...) {
        m_completionMode = false;
        throw;
    }
    m_completionMode = false;
}

void TRLCustomPager::FinishPager()
{
    // Filler rows are printed before the footers, and the surface closes last.
    CompleteDetails();
    PrintFooterBands(true);
    CloseSurface();
}

void TRLCustomPager::PrintNested()
{
    // A nested pager runs from start to finish inside the enclosing pager's current page.
    ResetPager();
    OpenSurface();
    PrintRecords();
    FinishPager();
}

}  // namespace rl
