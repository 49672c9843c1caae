/*
 * Writes a worksheet's cell table in blocks of up to 32 rows. Each block holds the ROW records of
 * its rows, then all of their cell records, then a DBCELL that points back into both. Cells are
 * gathered in a second writer so that they can follow every ROW record of their block.
 * writeRowBlocks returns the stream position of each DBCELL, computed as sheetStart plus the
 * DBCELL's offset in out.
 */
#include "output/xls/RLXLSRowBlocks.h"

#include "output/xls/RLBiffWriter.h"
#include "output/xls/RLXLSSheetRecords.h"
#include "output/xls/RLXLSWorkbook.h"

#include <algorithm>

namespace rl {

namespace {

enum : std::uint16_t {
    kRow = 0x0208, kNumber = 0x0203, kLabelSst = 0x00FD, kMulBlank = 0x00BE, kBlank = 0x0201, kDbCell = 0x00D7,
};

constexpr int kRowsPerBlock = 32;
// A 4-byte header plus the eight u16 fields that writeRowRecord writes.
constexpr int kRowRecordSize = 4 + 16;
constexpr std::uint16_t kDefaultRowHeight = 255;
constexpr std::uint16_t kHeightSet = 0x0040;
// Excel's tallest row, 409 points, in twips.
constexpr int kMaxRowHeight = 8180;

// The ranges a row crosses, by first column, in range order where they
// start together.
void rangesByColumn(const TRLXLSWorksheet& sheet, int row, std::vector<const TRLXLSRange*>& result)
{
    result.clear();
    for (const std::size_t position : sheet.rangesOfRow(row))
        result.push_back(&sheet.ranges()[position]);
    // A stable sort, so ranges with the same first column keep their order.
    std::stable_sort(result.begin(), result.end(), [](const TRLXLSRange* a, const TRLXLSRange* b) {
        return a->rect.firstCol < b->rect.firstCol;
    });
}

void writeRowRecord(TRLBiffWriter& out, const TRLXLSWorksheet& sheet, int row,
                    const std::vector<const TRLXLSRange*>& ranges)
{
    const bool known = row < static_cast<int>(sheet.rows().size());
    // Points become twips, capped at 8180: a height of 15 gives 300, and one of 500 gives 8180.
    // Rows past sheet.rows() get 255 and no height-set flag.
    const int height = known ? std::min(sheet.rows()[static_cast<std::size_t>(row)].height * 20, kMaxRowHeight)
                             : kDefaultRowHeight;
    out.begin(kRow);
    out.u16(static_cast<std::uint16_t>(row))
        .u16(static_cast<std::uint16_t>(ranges.empty() ? 0 : ranges.front()->rect.firstCol))
        .u16(static_cast<std::uint16_t>(ranges.empty() ? 0 : ranges.back()->rect.lastCol + 1))
        .u16(static_cast<std::uint16_t>(height))
        .u16(0)
        .u16(0)
        .u16(known ? kHeightSet : 0)
        .u16(0);
    out.end();
}

void writeBlanks(TRLBiffWriter& out, int row, int firstCol, int lastCol, std::uint16_t xf)
{
    // Nothing to write, as happens for a one-column range on its first row.
    if (firstCol > lastCol)
        return;
    if (firstCol == lastCol) {
        out.begin(kBlank);
        out.u16(static_cast<std::uint16_t>(row)).u16(static_cast<std::uint16_t>(firstCol)).u16(xf);
        out.end();
        return;
    }
    // MULBLANK holds the row and the first column, then one XF per column, then the last column.
    // Columns 2 to 4 give three XFs.
    out.begin(kMulBlank);
    out.u16(static_cast<std::uint16_t>(row)).u16(static_cast<std::uint16_t>(firstCol));
    for (int col = firstCol; col <= lastCol; ++col)
        out.u16(xf);
    out.u16(static_cast<std::uint16_t>(lastCol));
    out.end();
}

// The value on the range's first row, blanks over the rest of it, so that the
// merged area has a cell everywhere.
void writeRangeCells(TRLBiffWriter& out, const TRLXLSRange& range, int row, std::uint16_t xf, int sharedString)
{
    int blankFrom = range.rect.firstCol;
    if (row == range.rect.firstRow) {
        const bool number = range.kind == TRLXLSValueKind::Number;
        out.begin(number ? kNumber : kLabelSst);
        out.u16(static_cast<std::uint16_t>(row)).u16(static_cast<std::uint16_t>(range.rect.firstCol)).u16(xf);
        if (number)
            out.f64(range.number);
        else
            out.u32(static_cast<std::uint32_t>(sharedString));
        out.end();
        ++blankFrom;
    }
    writeBlanks(out, row, blankFrom, range.rect.lastCol, xf);
}

// [MS-XLS] 2.4.78: the distance back to the block's first ROW record, then
// for each row the distance to its first cell record, the first from the end
// of the first ROW record, each further one from the previous row's. A row
// without cells counts from where its cells would have been.
void writeDbCell(TRLBiffWriter& out, qsizetype firstRowRecord, qsizetype cellsStart,
                 const std::vector<qsizetype>& rowCellStarts)
{
    // Taken before begin, so it is the DBCELL's own position in out.
    const qsizetype dbCell = out.size();
    out.begin(kDbCell);
    out.u32(static_cast<std::uint32_t>(dbCell - firstRowRecord));
    // The first row's distance is counted from the end of the first ROW record.
    qsizetype previous = firstRowRecord + kRowRecordSize;
    for (const qsizetype start : rowCellStarts) {
        // Say two ROW records sit at 0 and 20, so the cells start at 40. Cells at cellOut offsets
        // 0 and 30 then give 40 - 20 = 20, then 70 - 40 = 30.
        out.u16(static_cast<std::uint16_t>(cellsStart + start - previous));
        previous = cellsStart + start;
    }
    out.end();
}

}  // namespace

int rowBlockCount(const TRLXLSWorksheet& sheet)
{
    if (!sheet.hasBounds())
        return 0;
    // Rounds up: rows 0 to 32 are 33 rows, and (33 + 31) / 32 = 2 blocks.
    return (sheet.lastRow() - sheet.firstRow() + 1 + kRowsPerBlock - 1) / kRowsPerBlock;
}

std::vector<std::uint32_t> writeRowBlocks(TRLBiffWriter& out, const TRLXLSWorksheet& sheet,
                                          const TRLXLSSheetCells& cells, qint64 sheetStart)
{
    // Pointers from rangesByColumn point into sheet.ranges(), so their distance from its start
    // indexes cells.xf and cells.sharedString.
    const auto rangeIndex = [&](const TRLXLSRange* range) { return std::size_t(range - sheet.ranges().data()); };

    std::vector<std::uint32_t> dbCells;
    if (!sheet.hasBounds())
        return dbCells;
    TRLBiffWriter cellOut;
    std::vector<qsizetype> rowCellStarts;
    std::vector<const TRLXLSRange*> ranges;
    for (int blockStart = sheet.firstRow(); blockStart <= sheet.lastRow(); blockStart += kRowsPerBlock) {
        const int blockEnd = std::min(blockStart + kRowsPerBlock - 1, sheet.lastRow());
        const qsizetype firstRowRecord = out.size();
        // Reused for each block, so it only ever holds the current block's cells.
        cellOut.clear();
        rowCellStarts.clear();
        for (int row = blockStart; row <= blockEnd; ++row) {
            rangesByColumn(sheet, row, ranges);
            writeRowRecord(out, sheet, row, ranges);
            // Taken before the row's cells, so a row without cells gets the same offset as the row
            // after it.
            rowCellStarts.push_back(cellOut.size());
            for (const TRLXLSRange* range : ranges)
                writeRangeCells(cellOut, *range, row, cells.xf[rangeIndex(range)],
                                cells.sharedString[rangeIndex(range)]);
        }
        const qsizetype cellsStart = out.size();
        out.raw(cellOut.bytes());
        // Recorded before writeDbCell appends the record, so out.size() here is the DBCELL's own
        // offset.
        dbCells.push_back(static_cast<std::uint32_t>(sheetStart + out.size()));
        writeDbCell(out, firstRowRecord, cellsStart, rowCellStarts);
    }
    return dbCells;
}

}  // namespace rl
