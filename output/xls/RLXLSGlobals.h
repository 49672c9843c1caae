#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace rl {

class TRLXLSWorkbook;
struct TRLXLSStyleTables;

struct TRLXLSGlobals {
    QByteArray bytes;
    // Where each worksheet's BOUNDSHEET holds the stream offset of the
    // worksheet, to be filled in once the worksheets are written.
    std::vector<qsizetype> sheetOffsetFields;
};

// The workbook globals substream, from its BOF to its EOF; it starts the
// record stream.
TRLXLSGlobals workbookGlobals(const TRLXLSWorkbook& workbook, const TRLXLSStyleTables& styles,
                              const QStringList& sharedStrings);

}  // namespace rl
