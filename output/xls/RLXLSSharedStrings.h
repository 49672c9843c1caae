#pragma once

#include "output/xls/RLXLSWorkbook.h"

#include <QStringList>

#include <vector>

namespace rl {

class TRLBiffWriter;

// Every string range's text in range order, worksheet by worksheet; equal
// texts are not merged. index[sheet][range] is the range's place in texts,
// -1 for a number.
struct TRLXLSSharedStrings {
    QStringList texts;
    std::vector<std::vector<int>> index;
};

TRLXLSSharedStrings collectSharedStrings(const TRLXLSWorkbook& workbook);

// The SST record with its CONTINUE records, then EXTSST. The writer's size
// must be the stream offset where they start, since EXTSST holds stream
// offsets. Writes nothing for no strings.
void writeSharedStrings(TRLBiffWriter& out, const QStringList& texts);

}  // namespace rl
