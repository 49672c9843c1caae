/*
 * Reads a Paradox folder into SourceTable descriptions. noteTables takes the tables the program
 * declares and first opens each with the program's own checks; allTables takes every .db file in
 * the folder. Both use describe for the columns and setKeys for the primary key and the declared
 * key order, and a declared field name wins over the file's spelling. A table with a blank key
 * value in any record gets no primary key, and the declared order gets an index of its own only
 * when the primary key's index cannot serve it.
 */
#include "SourceTables.h"

#include "ImportTexts.h"
#include "app/OrderTables.h"
#include "common/RLError.h"
#include "platform/db/TTable.h"
#include "platform/db/TableFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

namespace {

using platform::paradox::FieldInfo;
using platform::paradox::FieldKind;
using platform::paradox::ParadoxTable;

// Several Paradox kinds share one SQL type: Money and Number both become Float, and every
// byte-like kind becomes Binary.
ColumnType columnTypeOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Alpha: return ColumnType::Text;
    case FieldKind::Date: return ColumnType::Date;
    case FieldKind::Short: return ColumnType::SmallInt;
    case FieldKind::Long:
    case FieldKind::AutoIncrement: return ColumnType::Integer;
    case FieldKind::Money:
    case FieldKind::Number: return ColumnType::Float;
    case FieldKind::Logical: return ColumnType::Boolean;
    case FieldKind::Memo:
    case FieldKind::FormattedMemo: return ColumnType::Memo;
    case FieldKind::Time: return ColumnType::Time;
    case FieldKind::Timestamp: return ColumnType::Timestamp;
    case FieldKind::Bcd: return ColumnType::Decimal;
    case FieldKind::Binary:
    case FieldKind::Ole:
    case FieldKind::Graphic:
    case FieldKind::Bytes: return ColumnType::Binary;
    }
    // Reached only for a value outside the listed enumerators, which falls back to Binary.
    return ColumnType::Binary;
}

// Every field of the file, named as declared where the declaration names it
// (the file's own spelling may differ in case; SQL names are exact).
SourceTable describe(const QString& name, std::shared_ptr<const ParadoxTable> file,
                     const std::vector<app::FieldDeclaration>& declared)
{
    SourceTable table;
    table.name = name;
    const std::vector<FieldInfo>& fields = file->fields();
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const FieldInfo& field = fields[i];
        // field keeps i, the position in the file's record, whatever name the column ends up with.
        Column column{field.name, columnTypeOf(field.kind), 0, i};
        if (column.type == ColumnType::Text)
            column.size = field.size;
        // For a BCD column, size holds the number of decimal places, not a width.
        if (column.type == ColumnType::Decimal)
            column.size = field.decimals;
        // The match ignores case, and when several declarations match, the last one wins.
        for (const app::FieldDeclaration& declaration : declared) {
            if (declaration.name.compare(field.name, Qt::CaseInsensitive) == 0)
                column.name = declaration.name;
        }
        table.columns.push_back(column);
    }
    table.file = std::move(file);
    table.rows = table.file->recordCount();
    return table;
}

// Maps a name from the declared key order to the column's exact spelling; a name that matches no
// column stops the import.
QString columnNamed(const SourceTable& table, const QString& name)
{
    for (const Column& column : table.columns) {
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return column.name;
    }
    throw RLError(u"Table %1: no field %2 for its key order"_s.arg(table.name, name));
}

// The leading fields of a keyed table.
std::vector<QString> keyFields(const SourceTable& table)
{
    const auto& header = table.file->header();
    // The key is the first keyFieldCount fields, capped at the column count. Example: a keyed
    // table with 2 key fields and 5 columns yields its first 2 column names.
    const int fields = header.keyed ? std::min<int>(header.keyFieldCount, int(table.columns.size())) : 0;
    std::vector<QString> key;
    for (int field = 0; field < fields; ++field)
        key.push_back(table.columns[field].name);
    return key;
}

bool someKeyIsBlank(const SourceTable& table, std::size_t fields)
{
    // Returns at the first null in any key field; a table with no blank key costs a full pass over
    // its records.
    for (int record = 0; record < table.file->recordCount(); ++record) {
        const qsizetype offset = table.file->recordOffset(record);
        for (std::size_t field = 0; field < fields; ++field) {
            if (table.file->valueAt(offset, int(field)).isNull())
                return true;
        }
    }
    return false;
}

// The primary key, and the declared key order where it is another.
void setKeys(SourceTable& table, const app::TableDeclaration* declaration)
{
    const std::vector<QString> key = keyFields(table);
    std::vector<QString> declared;
    if (declaration) {
        // indexFieldNames is ';'-separated, so "Code; Date" yields Code and Date, each trimmed and
        // mapped to its column's spelling.
        for (const QString& name : declaration->indexFieldNames.split(u';', Qt::SkipEmptyParts))
            declared.push_back(columnNamed(table, name.trimmed()));
    }
    // With no declared order the key itself is the order, and the primary key then serves it.
    if (declared.empty())
        declared = key;
    if (!key.empty() && !someKeyIsBlank(table, key.size()))
        table.primaryKey = key;
    // The primary key's own index serves an order it begins with.
    const bool served = declared.size() <= table.primaryKey.size()
                        && std::equal(declared.begin(), declared.end(), table.primaryKey.begin());
    // Example: primary key (A, B) serves declared (A) or (A, B) but not (B); with no primary key,
    // any non-empty order gets an index.
    if (!served)
        table.keyColumns = declared;
}

QString baseName(const QString& fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

void requireFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        throw RLError(importTexts().chosen().NoSuchFolder.arg(folder));
}

}  // namespace

std::vector<SourceTable> noteTables(const QString& folder)
{
    requireFolder(folder);
    std::vector<SourceTable> tables;
    for (const app::TableDeclaration& declaration : app::orderTables()) {
        // A declared table missing from the folder stops the whole import.
        if (platform::paradox::findFileInFolder(folder, declaration.fileName).isEmpty())
            throw RLError(importTexts().chosen().MissingTable.arg(declaration.fileName, folder));
        // Opened as the program opens it, without its key order (which would
        // sort an unkeyed table for nothing): the same checks, the same words.
        platform::TTable check;
        check.setObjectName(declaration.component);
        check.setDatabaseName(folder);
        check.setTableName(declaration.fileName);
        for (const app::FieldDeclaration& field : declaration.fields)
            check.addField(field.name, field.type, field.size);
        // The check object serves only to be opened; an error it raises stops the import before
        // the file is described.
        check.open();
        // The file is then opened again on its own, for describe and for the row reads.
        std::shared_ptr<const ParadoxTable> file = ParadoxTable::open(
            platform::paradox::findFileInFolder(folder, declaration.fileName));
        SourceTable table = describe(baseName(declaration.fileName), std::move(file), declaration.fields);
        setKeys(table, &declaration);
        tables.push_back(std::move(table));
    }
    return tables;
}

std::vector<SourceTable> allTables(const QString& folder)
{
    requireFolder(folder);
    std::vector<SourceTable> tables;
    const QDir dir(folder);
    // Sorted by name with case ignored, so the tables come in name order.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& fileName : files) {
        // Only .db files count, with the extension in any case.
        if (!fileName.endsWith(u".db"_s, Qt::CaseInsensitive))
            continue;
        // The note's own tables keep their declared names.
        const app::TableDeclaration* declaration = nullptr;
        for (const app::TableDeclaration& candidate : app::orderTables()) {
            // A file the program declares takes the declaration's spelling and field names; any
            // other file keeps the folder's own.
            if (candidate.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
                declaration = &candidate;
        }
        SourceTable table = describe(baseName(declaration ? declaration->fileName : fileName),
                                     ParadoxTable::open(dir.filePath(fileName)),
                                     declaration ? declaration->fields : std::vector<app::FieldDeclaration>{});
        setKeys(table, declaration);
        tables.push_back(std::move(table));
    }
    // A folder without any .db file is an error rather than an empty copy.
    if (tables.empty())
        throw RLError(importTexts().chosen().NoTables.arg(folder));
    return tables;
}

}  // namespace rl::import
