/*
 * Builds the whole CSV in memory and encodes it to UTF-8 once at the end: first a header row of
 * field names, then one row per record. Each cell is converted by csvCellText and quoted only
 * where needed.
 */
#include "CsvTable.h"

#include "CsvCell.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::tools {

namespace {

QString quoted(const QString& cell)
{
    // Quoting is needed only for a comma, quote, CR or LF. Inner quotes are doubled, so a"b
    // becomes "a""b".
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    QString escaped = cell;
    escaped.replace(u"\""_s, u"\"\""_s);
    return u'"' + escaped + u'"';
}

void appendRow(QString& csv, const QStringList& cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            csv += u',';
        csv += quoted(cells[i]);
    }
    csv += u'\n';
}

}  // namespace

QByteArray tableAsCsv(const platform::paradox::ParadoxTable& table)
{
    QString csv;
    QStringList names;
    for (const auto& field : table.fields())
        names << field.name;
    appendRow(csv, names);
    const int fieldCount = static_cast<int>(table.fields().size());
    for (int record = 0; record < table.recordCount(); ++record) {
        QStringList cells;
        for (int field = 0; field < fieldCount; ++field)
            cells << csvCellText(table, record, field);
        appendRow(csv, cells);
    }
    return csv.toUtf8();
}

}  // namespace rl::tools
