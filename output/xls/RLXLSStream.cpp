#include "output/xls/RLXLSStream.h"

#include "common/RLError.h"
#include "output/xls/RLXLSGlobals.h"
#include "output/xls/RLXLSSharedStrings.h"
#include "output/xls/RLXLSSheetRecords.h"
#include "output/xls/RLXLSStyles.h"
#include "output/xls/RLXLSWorkbook.h"

#include <QIODevice>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

void writeAll(QIODevice& out, const QByteArray& bytes)
{
    if (out.write(bytes) != bytes.size())
        throw RLError(u"Cannot write the workbook's record stream: %1"_s.arg(out.errorString()));
}

QByteArray littleEndian32(qint64 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

}  // namespace

void writeWorkbookStream(const TRLXLSWorkbook& workbook, QIODevice& out)
{
    const TRLXLSStyleTables styles = buildStyleTables(workbook);
    const TRLXLSSharedStrings strings = collectSharedStrings(workbook);
    const TRLXLSGlobals globals = workbookGlobals(workbook, styles, strings.texts);
    writeAll(out, globals.bytes);

    std::vector<qint64> sheetOffsets;
    for (int s = 0; s < workbook.sheetCount(); ++s) {
        const auto place = s == 0 ? TRLXLSSheetPlace::First : TRLXLSSheetPlace::Other;
        const TRLXLSSheetCells cells{styles.rangeXf[std::size_t(s)], strings.index[std::size_t(s)]};
        sheetOffsets.push_back(out.pos());
        writeAll(out, worksheetRecords(workbook.sheet(s), workbook.pageSetup(), place, cells, out.pos()));
    }
    const qint64 end = out.pos();
    for (std::size_t s = 0; s < sheetOffsets.size(); ++s) {
        if (!out.seek(globals.sheetOffsetFields[s]))
            throw RLError(u"Cannot write the workbook's record stream: %1"_s.arg(out.errorString()));
        writeAll(out, littleEndian32(sheetOffsets[s]));
    }
    if (!out.seek(end))
        throw RLError(u"Cannot write the workbook's record stream: %1"_s.arg(out.errorString()));
}

}  // namespace rl
