/*
 * Collects worksheets one at a time and then writes them out as one stream. addSheet() registers
 * each range's XF and shared string, and writes the sheet's records to a scratch file for an
 * offset counted from the end of the previous sheet. write() emits the globals, which return where
 * each sheet's offset field lies. It then copies the sheets, shifting their INDEX offsets by the
 * size of the globals, and patches each offset field with the sheet's absolute start. So every
 * sheet must be added before write().
 */
#include "output/xls/RLXLSStream.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "common/RLFileErrors.h"
#include "output/xls/RLXLSGlobals.h"
#include "output/xls/RLXLSSheetRecords.h"
#include "output/xls/RLXLSWorkbook.h"

#include <QIODevice>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

[[noreturn]] void streamFailed(const QIODevice& out)
{
    throw RLError(msg().MsgWorkbookStreamNotWritten.arg(writeErrorText(out)));
}

void writeAll(QIODevice& out, QByteArrayView bytes)
{
    if (out.write(bytes.data(), bytes.size()) != bytes.size())
        streamFailed(out);
}

}  // namespace

TRLXLSStreamWriter::TRLXLSStreamWriter(QString userName) : m_userName(std::move(userName)) {}

TRLXLSStreamWriter::TRLXLSStreamWriter(const TRLXLSWorkbook& workbook) : TRLXLSStreamWriter(workbook.userName())
{
    for (int s = 0; s < workbook.sheetCount(); ++s)
        addSheet(workbook.sheet(s), workbook.pageSetup());
}

void TRLXLSStreamWriter::addSheet(const TRLXLSWorksheet& sheet, const TRLXLSPageSetup& setup)
{
    std::vector<std::uint16_t> xf;
    std::vector<int> sharedString;
    xf.reserve(sheet.ranges().size());
    sharedString.reserve(sheet.ranges().size());
    for (const TRLXLSRange& range : sheet.ranges()) {
        xf.push_back(m_styles.xfIndex(range));
        // Numbers get -1 and add nothing to the string table; every other range adds its text,
        // even if the same text was added before.
        sharedString.push_back(range.kind == TRLXLSValueKind::Number ? -1 : m_strings.add(range.value));
    }
    // The first sheet added is marked First, which makes it the selected sheet in its WINDOW2.
    const auto place = m_titles.isEmpty() ? TRLXLSSheetPlace::First : TRLXLSSheetPlace::Other;
    // Written for an offset from the end of the globals, which are not known
    // yet; moved into place by write().
    const qint64 start = m_sheetEnds.empty() ? 0 : m_sheetEnds.back();
    const QByteArray records = worksheetRecords(sheet, setup, place, TRLXLSSheetCells{xf, sharedString}, start);
    if (m_sheets.file().write(records) != records.size())
        m_sheets.writeFailed();
    // Each sheet starts at the previous sheet's recorded end. For example, record sizes of 500 and
    // 400 give ends of 500 and 900.
    m_sheetEnds.push_back(start + records.size());
    m_titles.push_back(sheet.title());
}

void TRLXLSStreamWriter::write(QIODevice& out)
{
    const std::vector<qsizetype> offsetFields = writeWorkbookGlobals(
        TRLXLSGlobalsContent{m_userName, m_titles, m_styles.tables(), m_strings},
        [&out](QByteArrayView records) { writeAll(out, records); });
    // The globals' size is taken from out.pos(), which is why out must start empty.
    const qint64 globalsEnd = out.pos();
    copySheets(out, globalsEnd);
    const qint64 end = out.pos();
    for (std::size_t s = 0; s < offsetFields.size(); ++s) {
        std::uint32_t offset = 0;
        // Sheet s starts at globalsEnd plus the end of sheet s-1, and the first sheet starts at
        // globalsEnd. With globalsEnd 1000 and ends 500 and 900, the offsets are 1000 and 1500.
        qToLittleEndian(static_cast<std::uint32_t>(globalsEnd + (s == 0 ? 0 : m_sheetEnds[s - 1])), &offset);
        if (!out.seek(offsetFields[s]))
            streamFailed(out);
        writeAll(out, QByteArrayView(reinterpret_cast<const char*>(&offset), sizeof offset));
    }
    // Seeking back leaves out positioned after the whole stream, not at the last patched field.
    if (!out.seek(end))
        streamFailed(out);
}

void TRLXLSStreamWriter::copySheets(QIODevice& out, qint64 distance)
{
    QFile& sheets = m_sheets.file();
    if (!sheets.seek(0))
        m_sheets.readFailed();
    qint64 start = 0;
    for (const qint64 end : m_sheetEnds) {
        // Each sheet is read whole, by the length recorded in m_sheetEnds, so that its INDEX can
        // be shifted before it is written.
        QByteArray records = sheets.read(end - start);
        if (records.size() != end - start)
            m_sheets.readFailed();
        moveWorksheetRecords(records, distance);
        writeAll(out, records);
        start = end;
    }
}

void writeWorkbookStream(const TRLXLSWorkbook& workbook, QIODevice& out)
{
    TRLXLSStreamWriter(workbook).write(out);
}

}  // namespace rl
