// The pager's printing of bands: kinds of band in page order, groups and
// carbon copies, page breaks and the completion of the last page.

#include "engine/RLCustomPager.h"

#include "engine/RLCustomBand.h"

namespace rl {

namespace {

// Puts the previous caller back also when an error passes through.
class CallerScope {
public:
    CallerScope(TRLCustomBand*& slot, TRLCustomBand* caller) : m_slot(slot), m_previous(slot)
    {
        m_slot = caller;
    }
    ~CallerScope() { m_slot = m_previous; }
    CallerScope(const CallerScope&) = delete;
    CallerScope& operator=(const CallerScope&) = delete;

private:
    TRLCustomBand*& m_slot;
    TRLCustomBand* m_previous;
};

bool isBottomBand(const TRLCustomBand& band)
{
    return band.BandType() == btColumnFooter || band.BandType() == btFooter;
}

}  // namespace

void TRLCustomPager::saveBounds(TRLCustomControl& control)
{
    m_savedBounds.emplace_back(&control, control.BoundsRect());
    for (TRLCustomControl* child : control.Controls())
        saveBounds(*child);
}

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
    const std::size_t mark = m_savedBounds.size();
    saveBounds(band);
    try {
        if (band.Visible()) {
            int available = 0;
            const bool check = !(band.Options() & boOptimisticPageBreak) && !isBottomBand(band) &&
                               SurfaceOpen();
            if (check && !band.FitsOnPage(band.Height(), available) &&
                (band.IntegralHeight() || available < band.Constraints().minHeight))
                band.MoveToNewPage();
            if (band.WillPrint()) {
                band.FitBounds();
                band.Render();
                band.FireAfterPrint();
            }
        }
    } catch (...) {
        restoreBounds(mark);
        throw;
    }
    restoreBounds(mark);
}

TRLCustomPager::KindResult TRLCustomPager::PrintBandKind(TRLBandType type)
{
    const std::vector<TRLCustomBand*>& list = SortedBands(type);
    if (list.empty())
        return KindResult::Nothing;
    for (std::size_t i = 0; i < list.size();) {
        if (list[i] == m_newPageCaller)
            return KindResult::CallerReached;
        const int group = list[i]->GroupIndex();
        const int copies = list[i]->CarbonCopies();
        std::size_t end = i + 1;
        while (group > 0 && end < list.size() && list[end]->GroupIndex() == group)
            ++end;
        for (int copy = 0; copy < copies; ++copy) {
            for (std::size_t j = i; j < end; ++j) {
                list[j]->SetCarbonCopyNo(copy);
                PrintBand(*list[j]);
            }
        }
        i = end;
    }
    m_printed[static_cast<std::size_t>(type)] = true;
    return KindResult::Printed;
}

void TRLCustomPager::PrintHeaderBands()
{
    for (TRLBandType type : {btHeader, btTitle, btColumnHeader}) {
        if (!m_printed[type] && PrintBandKind(type) == KindResult::CallerReached)
            break;
    }
    if (m_footerMeasuring == fmAfterHeader)
        measureFooterBands();
}

void TRLCustomPager::PrintFooterBands(bool withSummary)
{
    for (TRLBandType type : {btColumnFooter, btSummary, btFooter}) {
        if (type == btSummary && !withSummary)
            continue;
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
    for (TRLCustomBand* band : SortedBands(btFooter)) {
        if (!band->Visible() || !(band->AutoSize() || band->AutoExpand() || band->OnMeasureHeight))
            continue;
        for (TRLCustomControl* control : band->Controls())
            control->MeasureHeight();
        band->MeasureHeight();
    }
}

bool TRLCustomPager::RequestedBreakSuppressed() const
{
    return !m_dataBandPrinted || (m_forceMinBands && m_minBands > 0 && m_detailsOnPage < m_minBands);
}

void TRLCustomPager::BreakPage(TRLCustomBand* caller, bool suppress)
{
    CallerScope scope(m_newPageCaller, caller);
    if (suppress) {
        PlaceForPrint();
        return;
    }
    CloseSurface();
    OpenSurface();
}

void TRLCustomPager::CompleteDetails()
{
    TRLCustomBand* band = nullptr;
    for (TRLCustomBand* candidate : SortedBands(btDetail)) {
        if (candidate->Computable() && candidate->Completion() != ctNone) {
            band = candidate;
            break;
        }
    }
    if (!band)
        return;
    m_completionMode = true;
    // A band that does not print (its BeforePrint refuses) would never fill
    // the page: stop when a round prints nothing.
    const auto fill = [&](auto wanted) {
        while (wanted()) {
            const int before = m_detailsOnPage;
            const int row = m_currentRow;
            PrintBand(*band);
            if (m_detailsOnPage == before && m_currentRow == row)
                break;
        }
    };
    try {
        switch (band->Completion()) {
        case ctFullPage:
            fill([&] {
                return band->Height() + m_currentRow < ColumnFooterTop() &&
                       !(m_maxBands > 0 && m_detailsOnPage >= m_maxBands);
            });
            break;
        case ctMaxBands:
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
    CompleteDetails();
    PrintFooterBands(true);
    CloseSurface();
}

}  // namespace rl
