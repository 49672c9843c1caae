#pragma once

#include "output/xls/RLXLSSharedStrings.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace rl {

struct TRLXLSStyleTables;

// What the globals say of the workbook.
struct TRLXLSGlobalsContent {
    QString userName;
    const QStringList& sheetTitles;
    const TRLXLSStyleTables& styles;
    TRLXLSStringSpool& sharedStrings;
};

// The workbook globals substream, from its BOF to its EOF, which starts the
// record stream: its records reach sink in order. Returns where each
// worksheet's BOUNDSHEET holds the stream offset of the worksheet, to be
// filled in once the worksheets are written.
std::vector<qsizetype> writeWorkbookGlobals(const TRLXLSGlobalsContent& content, const TRLRecordSink& sink);

}  // namespace rl
