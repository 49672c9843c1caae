#pragma once

// The workbook-wide font and cell-format tables, and where each range finds
// its entry in them.

#include "output/xls/RLXLSWorkbook.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace rl {

struct TRLXLSStyleTables {
    // Four defaults, then each distinct range font in order of first use.
    std::vector<TRLXLSFont> fonts;
    // The 20 data bytes of each cell XF record, the default one first.
    std::vector<QByteArray> cellXfs;
    // The XF index of each range, worksheet by worksheet in range order.
    std::vector<std::vector<std::uint16_t>> rangeXf;
};

// File indexes: fonts count from 0 but skip 4; cell XFs follow the 15 style
// XFs.
constexpr int kFirstRangeFontIndex = 5;
constexpr int kStyleXfCount = 15;

TRLXLSStyleTables buildStyleTables(const TRLXLSWorkbook& workbook);

// The 20 data bytes of a range's XF record.
QByteArray rangeXfData(std::uint16_t fontIndex, const TRLXLSRange& range);

}  // namespace rl
