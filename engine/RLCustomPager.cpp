// The pager's state: sorted bands, the rows of the page, opening and closing
// a page.

#include "engine/RLCustomPager.h"

#include "engine/RLCustomBand.h"
#include "engine/RLPrintSequence.h"

#include <algorithm>

namespace rl {

const std::vector<TRLCustomBand*>& TRLCustomPager::SortedBands(TRLBandType type) const
{
    return m_sortedBands[static_cast<std::size_t>(type)];
}

void TRLCustomPager::BuildSortedBands()
{
    for (std::vector<TRLCustomBand*>& list : m_sortedBands)
        list.clear();
    for (TRLCustomControl* child : Controls()) {
        if (auto* band = qobject_cast<TRLCustomBand*>(child))
            m_sortedBands[static_cast<std::size_t>(band->BandType())].push_back(band);
    }
    for (std::vector<TRLCustomBand*>& list : m_sortedBands) {
        std::ranges::stable_sort(list, {}, [](const TRLCustomBand* band) { return band->Top(); });
    }
}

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

int TRLCustomPager::bandHeights(TRLBandType type, bool alignedToBottomOnly) const
{
    int sum = 0;
    for (const TRLCustomBand* band : SortedBands(type)) {
        if (band->Visible() && (!alignedToBottomOnly || band->AlignToBottom()))
            sum += band->Height();
    }
    return sum;
}

int TRLCustomPager::FooterTop() const
{
    // The client bottom is the page height less the bottom frame.
    return ClientRect().bottom - bandHeights(btFooter, false);
}

int TRLCustomPager::SummaryTop() const
{
    return FooterTop() - bandHeights(btSummary, true);
}

int TRLCustomPager::ColumnFooterTop() const
{
    return SummaryTop() - bandHeights(btColumnFooter, true);
}

void TRLCustomPager::PlaceForPrint()
{
    SetPrintRect({0, 0, Width(), Height()});
}

void TRLCustomPager::BeforeOpenSurface()
{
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
    PrintPlainControls(*this);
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
    PrintFooterBands(false);
}

void TRLCustomPager::AfterCloseSurface()
{
    RestoreBounds(m_designBounds);
}

void TRLCustomPager::CountBand(const TRLCustomBand& band)
{
    if (band.BandType() == btDetail && band.Computable())
        ++m_detailsOnPage;
    if (band.PageBreaking() == pbAfterPrint)
        m_breakPending = true;
}

void TRLCustomPager::BandPrinted(const TRLCustomBand& band)
{
    const bool data = band.IsDataBand();
    if (data)
        ++m_detailCount;
    if (data || band.BandType() == btSummary)
        m_dataBandPrinted = true;
}

}  // namespace rl
