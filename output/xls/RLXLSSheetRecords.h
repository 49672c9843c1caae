#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace rl {

class TRLXLSWorksheet;
struct TRLXLSPageSetup;

// What a worksheet's records need from the workbook-wide tables: the XF
// index and the shared-string index (-1 for a number) of each of its ranges,
// in range order.
struct TRLXLSSheetCells {
    const std::vector<std::uint16_t>& xf;
    const std::vector<int>& sharedString;
};

enum class TRLXLSSheetPlace { First, Other };

// One worksheet substream, from its BOF to its EOF, for the stream offset
// it will be written at (its INDEX holds stream offsets).
QByteArray worksheetRecords(const TRLXLSWorksheet& sheet, const TRLXLSPageSetup& setup, TRLXLSSheetPlace place,
                            const TRLXLSSheetCells& cells, qint64 streamOffset);

// Moves records that worksheetRecords() gave for one stream offset by
// distance bytes: the stream offsets in their INDEX grow by distance.
void moveWorksheetRecords(QByteArray& records, qint64 distance);

}  // namespace rl
