// The pager's state: sorted bands, the rows of the page, opening and closing
// a page.

#include "engine/RLCustomPager.h"

#include "engine/RLCustomBand.h"

#include <algorithm>

namespace rl {

namespace {

template <class Lists>
void sortByTop(Lists& lists)
{
    for (auto& list : lists)
        std::ranges::stable_sort(list, {}, [](const TRLCustomControl* control) { return control->Top(); });
}

}  // namespace

TRLCustomPager* TRLCustomPager::EnclosingPager() const
{
    return qobject_cast<TRLCustomPager*>(ParentControl());
}

const TRLCustomPager& TRLCustomPager::OutermostPager() const
{
    const TRLCustomPager* pager = this;
    while (const TRLCustomPager* enclosing = pager->EnclosingPager())
        pager = enclosing;
    return *pager;
}

const std::vector<TRLCustomBand*>& TRLCustomPager::SortedBands(TRLBandType type) const
{
    return m_sortedBands[static_cast<std::size_t>(type)];
}

const std::vector<TRLCustomBandSet*>& TRLCustomPager::PrintOrder(TRLBandType type) const
{
    return m_printOrder[static_cast<std::size_t>(type)];
}

void TRLCustomPager::BuildSortedBands()
{
    for (std::size_t type = 0; type < m_sortedBands.size(); ++type) {
        m_sortedBands[type].clear();
        m_printOrder[type].clear();
    }
    // Only direct children are collected; each nested pager builds its own tables first, then
    // joins this pager's print order among the bands whose type equals its Positioning. Band types
    // index arrays of btFooter + 1 entries.
    for (TRLCustomControl* child : Controls()) {
        if (auto* band = qobject_cast<TRLCustomBand*>(child)) {
            m_sortedBands[static_cast<std::size_t>(band->BandType())].push_back(band);
            m_printOrder[static_cast<std::size_t>(band->BandType())].push_back(band);
        } else if (auto* pager = qobject_cast<TRLCustomPager*>(child)) {
            pager->BuildSortedBands();
            m_printOrder[static_cast<std::size_t>(pager->Positioning())].push_back(pager);
        }
    }
    // Both tables are sorted by design top; the stable sort keeps child order for entries with the
    // same top.
    sortByTop(m_sortedBands);
    sortByTop(m_printOrder);
}

// Unlike BeforeOpenSurface, this also clears the title flag, the run's detail count, completion
// mode and the saved bounds, and resets every sorted band's print state.
void TRLCustomPager::ResetPager()
{
    m_printed.fill(false);
    m_detailCount = 0;
    m_completionMode = false;
    m_newPageCaller = nullptr;
    m_savedBounds.clear();
    for (const std::vector<TRLCustomBand*>& list : m_sortedBands) {
        for (TRLCustomBand* band : list)
            band->ResetPrint();
    }
    m_currentRow = ClientRect().top;
    m_detailsOnPage = 0;
    m_dataBandPrinted = false;
    m_breakPending = false;
}

// Sums the heights of the visible bands of a type; with alignedToBottomOnly, only those aligned to
// the bottom count. For example, visible summaries of 40 and 60 with only the second aligned give
// 60.
int TRLCustomPager::bandHeights(TRLBandType type, bool alignedToBottomOnly) const
{
    int sum = 0;
    for (const TRLCustomBand* band : SortedBands(type)) {
        if (band->Visible() && (!alignedToBottomOnly || band->AlignToBottom()))
            sum += band->Height();
    }
    return sum;
}

int TRLCustomPager::bottomReserve() const
{
    // Bottom frame plus footers: height 1000, client bottom 960 and footers of 50 give 90.
    return Height() - ClientRect().bottom + bandHeights(btFooter, false);
}

// Adds up the print-rect tops of this pager and every enclosing pager except the outermost, which
// sits at 0. It relies on PlaceForPrint having run for this print.
int TRLCustomPager::topOnPage() const
{
    const TRLCustomPager* enclosing = EnclosingPager();
    return enclosing ? enclosing->topOnPage() + SitePrintRect().top : 0;
}

int TRLCustomPager::FooterTop() const
{
    // The page height less this pager's top on the page, and less the frames
    // and footers of this pager and of every pager it is nested in.
    int row = OutermostPager().Height() - topOnPage();
    // For example, page 1000, this pager at 300, its reserve 20 and its enclosing reserve 90 give
    // 1000 - 300 - 20 - 90 = 590.
    for (const TRLCustomPager* pager = this; pager; pager = pager->EnclosingPager())
        row -= pager->bottomReserve();
    return row;
}

int TRLCustomPager::SummaryTop() const
{
    // Only bottom-aligned summaries take room above the footers, and only bottom-aligned column
    // footers take room above that.
    return FooterTop() - bandHeights(btSummary, true);
}

int TRLCustomPager::ColumnFooterTop() const
{
    return SummaryTop() - bandHeights(btColumnFooter, true);
}

void TRLCustomPager::PlaceForPrint()
{
    // A nested pager starts at the enclosing pager's current row and keeps its own left and design
    // size. The outermost pager fills its surface from the origin.
    if (const TRLCustomPager* enclosing = EnclosingPager()) {
        const int row = enclosing->CurrentRow();
        SetPrintRect({Left(), row, Left() + Width(), row + Height()});
    } else {
        SetPrintRect({0, 0, Width(), Height()});
    }
}

bool TRLCustomPager::WillPrint()
{
    // When the pager is disabled, the && skips the base check and whatever it runs.
    return m_enabled && TRLCustomBandSet::WillPrint();
}

void TRLCustomPager::BeforeOpenSurface()
{
    // The design bounds are saved so AfterCloseSurface can undo the growth of this page. The title
    // flag is kept, so a title prints once per run.
    m_designBounds = BoundsRect();
    m_dataBandPrinted = false;
    m_detailsOnPage = 0;
    m_breakPending = false;
    m_currentRow = ClientRect().top;
    for (std::size_t type = 0; type < m_printed.size(); ++type) {
        if (type != btTitle)
            m_printed[type] = false;
    }
}

void TRLCustomPager::PrintContents()
{
    // Plain controls first, then header bands; detail bands hear of the new page before the
    // OnPageStarting handler runs.
    PrintControls();
    PrintHeaderBands();
    for (TRLCustomBand* band : SortedBands(btDetail))
        band->PageStarted();
    if (OnPageStarting)
        OnPageStarting(this);
}

void TRLCustomPager::BeforeCloseSurface()
{
    if (OnPageEnding)
        OnPageEnding(this);
    // The handler runs before the footers print. The summary is not included here.
    PrintFooterBands(false);
}

void TRLCustomPager::TransferSurface()
{
    TRLCustomPager* enclosing = EnclosingPager();
    if (!enclosing) {
        TRLCustomBandSet::TransferSurface();
        return;
    }
    // A nested pager takes the enclosing pager's rows down to its own last
    // row and its bottom frame.
    const TRect& at = SitePrintRect();
    // The height used is the last row plus the bottom frame. Row 200, height 300 and client bottom
    // 290 give 210 rows from at.top.
    const TRect used{at.left, at.top, at.right, at.top + m_currentRow + Height() - ClientRect().bottom};
    TRLGraphicSurface& target = *enclosing->Surface();
    DrawDecorations(target, used);
    target.TakeSurface(at.left, at.top, *Surface());
    // The enclosing pager goes on printing below the nested part and its frame.
    enclosing->SetCurrentRow(used.bottom);
}

void TRLCustomPager::AfterCloseSurface()
{
    RestoreBounds(m_designBounds);
}

void TRLCustomPager::CountBand(const TRLCustomBand& band)
{
    // Only computable detail bands count toward the page's details.
    if (band.BandType() == btDetail && band.Computable())
        ++m_detailsOnPage;
    if (band.PageBreaking() == pbAfterPrint)
        m_breakPending = true;
}

void TRLCustomPager::BandPrinted(const TRLCustomBand& band)
{
    const bool data = band.IsDataBand();
    if (data) {
        ++m_detailCount;
        // Every other child hears of the new record; the band that printed it does not.
        for (TRLCustomControl* child : Controls()) {
            if (child != &band)
                child->NewDetail(band);
        }
    }
    // A data band or a summary marks this pager and every enclosing pager as having data on the
    // page.
    if (data || band.BandType() == btSummary) {
        for (TRLCustomPager* pager = this; pager; pager = pager->EnclosingPager())
            pager->m_dataBandPrinted = true;
    }
}

}  // namespace rl
