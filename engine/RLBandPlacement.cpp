// Placing a band's recorded surface on the page: requested breaks, the
// reserved areas at the page bottom, and slices across pages.

#include "engine/RLCustomPager.h"

#include "engine/RLCustomBand.h"

#include <algorithm>

namespace rl {

// Three reasons for a break, checked in turn. A pending break is consumed by the first non-blank
// detail or summary band. A band asking to break before printing breaks once the outermost pager
// has printed a data band. A detail band breaks at the per-page limit when that limit is above 0,
// outside completion mode. With m_maxBands 3 and three details on the page, the fourth detail
// breaks.
bool TRLCustomPager::requestedBreak(const TRLCustomBand& band)
{
    const TRLBandType type = band.BandType();
    if ((type == btDetail || type == btSummary) && !band.Blank() && m_breakPending) {
        m_breakPending = false;
        return true;
    }
    if (band.PageBreaking() == pbBeforePrint && OutermostPager().m_dataBandPrinted)
        return true;
    return type == btDetail && m_maxBands > 0 && m_detailsOnPage >= m_maxBands && !m_completionMode;
}

// If the row already reaches the area's top, a new page comes first; either way the row then jumps
// to the area's top.
void TRLCustomPager::placeInBottomArea(TRLCustomBand& band, int (TRLCustomPager::*areaTop)() const)
{
    if (m_currentRow >= (this->*areaTop)())
        BreakPage(&band, RequestedBreakSuppressed());
    m_currentRow = (this->*areaTop)();
}

void TRLCustomPager::PlaceBand(TRLCustomBand& band)
{
    if (requestedBreak(band))
        BreakPage(&band, RequestedBreakSuppressed());
    switch (band.BandType()) {
    case btFooter:
        // A footer only moves down: the row is raised to FooterTop, never lowered.
        m_currentRow = std::max(m_currentRow, FooterTop());
        break;
    case btSummary:
        if (band.AlignToBottom())
            placeInBottomArea(band, &TRLCustomPager::SummaryTop);
        break;
    case btColumnFooter:
        if (band.AlignToBottom())
            placeInBottomArea(band, &TRLCustomPager::ColumnFooterTop);
        break;
    default:
        break;
    }
    band.PlaceForPrint();
    printSlices(band);
}

void TRLCustomPager::printSlices(TRLCustomBand& band)
{
    const int height = band.Height();
    const int minHeight = band.Constraints().minHeight;
    // Column footers and footers are never tested for fit, so they print in one slice.
    const bool tested = band.BandType() != btColumnFooter && band.BandType() != btFooter;
    TRLGraphicSurface& page = *Surface();
    TRLGraphicSurface& source = *band.Surface();
    int done = 0;
    int part = 0;
    while (done < height) {
        part = height - done;
        int available = 0;
        // When the rest does not fit, it is cut at a break row if the band allows partial heights
        // and the space holds minHeight; otherwise the whole rest moves to a new page. With height
        // 300, available 120, minHeight 20 and a break row at 100, slices of 100 and then 200
        // print.
        if (tested && !band.FitsOnPage(part, available)) {
            std::optional<int> row;
            if (!band.IntegralHeight() && available >= minHeight)
                row = source.FindBreakRow(done + available);
            if (row && *row >= minHeight && *row > done)
                part = *row - done;
            else
                band.MoveToNewPage();
        }
        const TRect& at = band.SitePrintRect();
        const int width = rectWidth(at);
        const TRect target{at.left, at.top, at.left + width, at.top + part};
        page.SetClipRect(target);
        // The decoration rectangle is shifted up by done and clipped to the slice, so each page
        // shows its own part of the borders.
        band.DrawDecorations(page, {at.left, at.top - done, at.left + width, at.top - done + height});
        page.ResetClipRect();
        const TRect slice{0, done, width, done + part};
        done += part;
        // The band's surface is recorded again before it prints again: the
        // last slice takes its objects rather than copying them.
        if (done < height) {
            page.AppendSurfaceRect(target, source, slice);
            band.MoveToNewPage();
        } else {
            page.TakeSurfaceRect(target, source, slice);
        }
    }
    // The row advances only by the last slice, the part on the current page.
    band.AdvanceRow(part);
}

}  // namespace rl
