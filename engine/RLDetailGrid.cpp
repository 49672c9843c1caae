/*
 * Lays a detail band's records into the cells of a grid on the page. The column and row indexes
 * name the current cell. m_topRow is where the grid's rows start on the page and m_bottomRow the
 * lowest printed edge so far. PlaceForPrint sets each record's rect from these, and AdvanceRow
 * steps to the next cell. MoveToNewPage moves to the next column or breaks the page, and
 * AfterCloseSurface hands m_bottomRow back to the pager.
 */
#include "engine/RLDetailGrid.h"

#include "common/RLRound.h"
#include "engine/RLCustomPager.h"
#include "engine/RLUnits.h"

#include <algorithm>

namespace rl {

TRLCustomDetailGrid::TRLCustomDetailGrid(QObject* owner) : TRLCustomBand(owner)
{
    LockBandType();
}

void TRLCustomDetailGrid::SetColCount(int value)
{
    // Values below 1 are stored as 1.
    m_colCount = std::max(1, value);
    rearrangeParent();
}

void TRLCustomDetailGrid::SetColSpacing(double value)
{
    m_colSpacing = value;
    rearrangeParent();
}

void TRLCustomDetailGrid::SetColWidth(double value)
{
    m_colWidth = value;
    rearrangeParent();
}

void TRLCustomDetailGrid::rearrangeParent()
{
    // While loading, the parent is not rearranged after each property.
    if (TRLCustomControl* parent = ParentControl(); parent && !Loading())
        parent->ArrangeChildren();
}

TRect TRLCustomDetailGrid::CellRect(int col, int row) const
{
    const int spacing = millimetersToPixels(m_colSpacing);
    int width = Width();
    // A fixed ColWidth wins; otherwise the band's width minus the gaps is shared. Width 300, 3
    // columns and spacing 15 give (300 - 30) / 3 = 90 pixels per cell.
    if (m_colWidth > 0)
        width = millimetersToPixels(m_colWidth);
    else if (m_colCount >= 1)
        width = roundToInt(double(Width() - (m_colCount - 1) * spacing) / m_colCount);
    // Column 2 then starts at 2 * (90 + 15) = 210; rows stack at the band's height.
    const int left = col * (width + spacing);
    return {left, row * Height(), left + width, (row + 1) * Height()};
}

int TRLCustomDetailGrid::cellTop() const
{
    // The first cell of a section starts at the pager's row.
    const bool first = m_colIndex == 0 && m_rowIndex == 0;
    return (first ? Pager().CurrentRow() : m_topRow) + CellRect(m_colIndex, m_rowIndex).top;
}

void TRLCustomDetailGrid::BeforeOpenSurface()
{
    // Only the first cell sets top and bottom; later cells keep them.
    if (m_colIndex == 0 && m_rowIndex == 0)
        m_topRow = m_bottomRow = Pager().CurrentRow();
}

void TRLCustomDetailGrid::PlaceForPrint()
{
    const TRect cell = CellRect(m_colIndex, m_rowIndex);
    SetPrintRect({Left() + cell.left, m_topRow + cell.top, Left() + cell.right, m_topRow + cell.bottom});
    int available = 0;
    // A fitting cell pushes the bottom to its lower edge. Otherwise, when IntegralHeight is false,
    // the bottom only grows by the room that is left.
    if (FitsOnPage(Height(), available))
        m_bottomRow = std::max(m_bottomRow, m_topRow + cell.bottom);
    else if (!IntegralHeight())
        m_bottomRow = std::max(m_bottomRow, m_topRow + cell.top + available);
}

bool TRLCustomDetailGrid::FitsOnPage(int height, int& available)
{
    // The room is measured from the current cell's top down to the pager's footer.
    available = Pager().FooterTop() - cellTop();
    return height <= available;
}

void TRLCustomDetailGrid::MoveToNewPage()
{
    // In column order, a full column continues at the top of the next column on the same page.
    if (m_organization == goInColumns && m_colIndex + 1 < m_colCount) {
        ++m_colIndex;
        m_rowIndex = 0;
    } else {
        // The new page starts the grid again below its headers.
        Pager().BreakPage(this, false);
    }
    // The record is placed again in its new cell.
    PlaceForPrint();
}

void TRLCustomDetailGrid::PageStarted()
{
    m_topRow = m_bottomRow = Pager().CurrentRow();
    m_rowIndex = 0;
    // In row order the column index is kept across the page start.
    if (m_organization == goInColumns)
        m_colIndex = 0;
}

void TRLCustomDetailGrid::AdvanceRow(int /*height*/)
{
    if (m_organization == goInColumns) {
        ++m_rowIndex;
        return;
    }
    // Row order fills across: with 3 columns the cells go (0,0), (1,0), (2,0), then (0,1).
    if (++m_colIndex >= m_colCount) {
        m_colIndex = 0;
        ++m_rowIndex;
    }
}

void TRLCustomDetailGrid::AfterCloseSurface()
{
    TRLCustomBand::AfterCloseSurface();
    // The pager continues below the lowest cell printed, not just below the last record's cell.
    Pager().SetCurrentRow(m_bottomRow);
}

void TRLCustomDetailGrid::ResetPrint()
{
    m_colIndex = 0;
    m_rowIndex = 0;
}

}  // namespace rl
