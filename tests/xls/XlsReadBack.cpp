/*
 * Runs tests/xls/xls_dump.py under kPython on a workbook file and turns the JSON it prints into
 * ReadBook and ReadSheet values, or into a StreamDigest when called with --stream. runDump is the
 * one path to the process: on any failure it fills the caller's error field and returns an empty
 * object, so callers then see no sheets or a length of -1. ReadSheet's at and texts only scan the
 * cells already parsed.
 */
#include "XlsReadBack.h"

#include "TestPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// Debian's interpreter, which has python3-xlrd; another one first on PATH
// may not.
const QString kPython = u"/usr/bin/python3"_s;

QJsonObject runDump(const QStringList& arguments, QString& error)
{
    QProcess process;
    process.start(kPython, QStringList{sourceDir() + u"/tests/xls/xls_dump.py"_s} + arguments);
    // A two-minute timeout, a crash and a non-zero exit all count as failure, and each records the
    // script's stderr followed by QProcess's own error string.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QString::fromUtf8(process.readAllStandardError()) + process.errorString();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

ReadSheet readSheet(const QJsonObject& json)
{
    // Cells and merged areas start empty and are filled from the JSON arrays below; a missing key
    // reads as an empty string or 0.
    ReadSheet sheet{json[u"name"].toString(), json[u"rows"].toInt(), json[u"cols"].toInt(), {}, {}};
    for (const QJsonValue& value : json[u"cells"].toArray()) {
        const QJsonObject cell = value.toObject();
        // A number cell keeps an empty text and a text cell a number of 0, so isNumber alone tells
        // texts() which cells to take.
        const bool isNumber = cell[u"number"].toBool();
        sheet.cells.push_back(ReadCell{cell[u"row"].toInt(), cell[u"col"].toInt(),
                                       isNumber ? QString() : cell[u"value"].toString(),
                                       isNumber ? cell[u"value"].toDouble() : 0, isNumber});
    }
    for (const QJsonValue& value : json[u"merged"].toArray()) {
        const QJsonArray area = value.toArray();
        sheet.merged.push_back({area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt()});
    }
    return sheet;
}

}  // namespace

// A linear scan that returns the first match; the pointer stays valid only while cells is left
// unchanged.
const ReadCell* ReadSheet::at(int row, int col) const
{
    for (const ReadCell& cell : cells)
        if (cell.row == row && cell.col == col)
            return &cell;
    return nullptr;
}

QStringList ReadSheet::texts() const
{
    QStringList result;
    for (const ReadCell& cell : cells)
        if (!cell.isNumber)
            result.push_back(cell.text);
    return result;
}

ReadBook readWithXlrd(const QString& fileName)
{
    ReadBook book;
    const QJsonObject json = runDump({fileName}, book.error);
    for (const QJsonValue& sheet : json[u"sheets"].toArray())
        book.sheets.push_back(readSheet(sheet.toObject()));
    return book;
}

StreamDigest workbookStreamDigest(const QString& fileName)
{
    StreamDigest digest;
    const QJsonObject json = runDump({u"--stream"_s, fileName}, digest.error);
    // An empty object means the dump failed, so length stays -1 as the header promises.
    if (json.isEmpty())
        return digest;
    digest.length = json[u"length"].toInteger();
    digest.sha256 = json[u"sha256"].toString();
    return digest;
}

}  // namespace rl::test
