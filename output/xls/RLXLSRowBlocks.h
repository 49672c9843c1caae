#pragma once

#include <cstdint>
#include <vector>

#include <QtGlobal>

namespace rl {

class TRLBiffWriter;
class TRLXLSWorksheet;
struct TRLXLSSheetCells;

// Rows in blocks of 32 ROW records, each block followed by its cell records
// and a DBCELL. Returns the stream offset of each DBCELL, for the INDEX;
// sheetStart is the stream offset of the writer's first byte.
std::vector<std::uint32_t> writeRowBlocks(TRLBiffWriter& out, const TRLXLSWorksheet& sheet,
                                          const TRLXLSSheetCells& cells, qint64 sheetStart);

// The number of row blocks of a worksheet.
int rowBlockCount(const TRLXLSWorksheet& sheet);

}  // namespace rl
