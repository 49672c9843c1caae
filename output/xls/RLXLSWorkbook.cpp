#include "output/xls/RLXLSWorkbook.h"

#include <algorithm>

namespace rl {

namespace {

// Excel's limit for a worksheet name.
constexpr int kMaxTitleLength = 31;
// Room for the ranges of a row from its first one on: a page row rarely
// holds more texts than this, and growing one by one took an allocation each
// time the count doubled.
constexpr std::size_t kRangesPerRow = 8;

}  // namespace

bool TRLXLSCellRect::overlaps(const TRLXLSCellRect& other) const
{
    return firstCol <= other.lastCol && other.firstCol <= lastCol && firstRow <= other.lastRow
        && other.firstRow <= lastRow;
}

TRLXLSRange& TRLXLSWorksheet::rangeAt(const TRLXLSCellRect& rect)
{
    bool overlapped = false;
    for (int row = std::max(rect.firstRow, 0); row <= rect.lastRow && row < int(m_rangesByRow.size()); ++row) {
        for (const std::size_t position : m_rangesByRow[std::size_t(row)]) {
            TRLXLSRange& range = m_ranges[position];
            if (range.rect == rect)
                return range;
            overlapped = overlapped || range.rect.overlaps(rect);
        }
    }
    if (overlapped) {
        std::erase_if(m_ranges, [&](const TRLXLSRange& range) { return range.rect.overlaps(rect); });
        reindexRanges();
    }
    widenCols(rect.firstCol, rect.lastCol);
    widenRows(rect.firstRow, rect.lastRow);
    TRLXLSRange& range = m_ranges.emplace_back();
    range.rect = rect;
    indexRange(m_ranges.size() - 1);
    return range;
}

const std::vector<std::size_t>& TRLXLSWorksheet::rangesOfRow(int row) const
{
    static const std::vector<std::size_t> none;
    return row >= 0 && row < int(m_rangesByRow.size()) ? m_rangesByRow[std::size_t(row)] : none;
}

void TRLXLSWorksheet::indexRange(std::size_t position)
{
    const TRLXLSCellRect& rect = m_ranges[position].rect;
    if (rect.lastRow >= int(m_rangesByRow.size()))
        m_rangesByRow.resize(std::size_t(rect.lastRow) + 1);
    for (int row = std::max(rect.firstRow, 0); row <= rect.lastRow; ++row) {
        std::vector<std::size_t>& ranges = m_rangesByRow[std::size_t(row)];
        if (ranges.empty())
            ranges.reserve(kRangesPerRow);
        ranges.push_back(position);
    }
}

// Deleting ranges moves the ones after them: rare enough to index anew.
void TRLXLSWorksheet::reindexRanges()
{
    for (std::vector<std::size_t>& row : m_rangesByRow)
        row.clear();
    for (std::size_t position = 0; position < m_ranges.size(); ++position)
        indexRange(position);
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

void TRLXLSWorksheet::releaseCells()
{
    // swap, not clear(): clear() keeps the vectors' room.
    std::vector<TRLXLSRange>().swap(m_ranges);
    std::vector<std::vector<std::size_t>>().swap(m_rangesByRow);
    std::vector<TRLXLSCol>().swap(m_cols);
    std::vector<TRLXLSRow>().swap(m_rows);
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
    m_foldedTitles.insert(title.toCaseFolded());
    return *m_sheets.emplace_back(std::make_unique<TRLXLSWorksheet>(title));
}

// Folding maps each character on its own, as the comparison ignoring case
// does, so equal folded titles are the titles equal but for case.
bool TRLXLSWorkbook::hasTitle(const QString& title) const
{
    return m_foldedTitles.contains(title.toCaseFolded());
}

}  // namespace rl
