#include "output/xls/RLXLSWorkbook.h"

#include <algorithm>

namespace rl {

namespace {

// Excel's limit for a worksheet name.
constexpr int kMaxTitleLength = 31;

}  // namespace

bool TRLXLSCellRect::overlaps(const TRLXLSCellRect& other) const
{
    return firstCol <= other.lastCol && other.firstCol <= lastCol && firstRow <= other.lastRow
        && other.firstRow <= lastRow;
}

TRLXLSRange& TRLXLSWorksheet::rangeAt(const TRLXLSCellRect& rect)
{
    // Mostly a text lands on cells of its own: one pass finds that out.
    const auto overlapping = std::find_if(m_ranges.begin(), m_ranges.end(),
                                          [&](const TRLXLSRange& range) { return range.rect.overlaps(rect); });
    if (overlapping != m_ranges.end()) {
        const auto same = std::find_if(overlapping, m_ranges.end(),
                                       [&](const TRLXLSRange& range) { return range.rect == rect; });
        if (same != m_ranges.end())
            return *same;
        std::erase_if(m_ranges, [&](const TRLXLSRange& range) { return range.rect.overlaps(rect); });
    }
    widenCols(rect.firstCol, rect.lastCol);
    widenRows(rect.firstRow, rect.lastRow);
    TRLXLSRange& range = m_ranges.emplace_back();
    range.rect = rect;
    return range;
}

void TRLXLSWorksheet::addCol(int width)
{
    const int index = static_cast<int>(m_cols.size());
    m_cols.push_back(TRLXLSCol{index, width});
    widenCols(index, index);
}

void TRLXLSWorksheet::addRow(int height)
{
    const int index = static_cast<int>(m_rows.size());
    m_rows.push_back(TRLXLSRow{index, height});
    widenRows(index, index);
}

void TRLXLSWorksheet::widenCols(int first, int last)
{
    m_firstCol = m_firstCol < 0 ? first : std::min(m_firstCol, first);
    m_lastCol = std::max(m_lastCol, last);
}

void TRLXLSWorksheet::widenRows(int first, int last)
{
    m_firstRow = m_firstRow < 0 ? first : std::min(m_firstRow, first);
    m_lastRow = std::max(m_lastRow, last);
}

TRLXLSWorksheet& TRLXLSWorkbook::addSheet(const QString& pageWord)
{
    int number = sheetCount() + 1;
    while (hasTitle(pageWord + QString::number(number)))
        ++number;
    const QString title = (pageWord + QString::number(number)).left(kMaxTitleLength).trimmed();
    return *m_sheets.emplace_back(std::make_unique<TRLXLSWorksheet>(title));
}

bool TRLXLSWorkbook::hasTitle(const QString& title) const
{
    return std::any_of(m_sheets.begin(), m_sheets.end(), [&](const auto& sheet) {
        return sheet->title().compare(title, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace rl
