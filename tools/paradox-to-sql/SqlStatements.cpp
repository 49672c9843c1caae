#include "SqlStatements.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

QString quoted(const QString& identifier)
{
    QString inner = identifier;
    inner.replace(u'"', u"\"\""_s);
    return u'"' + inner + u'"';
}

namespace {

QString textType(const Column& column, DatabaseKind kind)
{
    const QString size = QString::number(column.size);
    switch (kind) {
    case DatabaseKind::PostgreSQL: return u"varchar(%1) COLLATE \"C\""_s.arg(size);
    case DatabaseKind::SQLite: return u"varchar(%1) COLLATE BINARY"_s.arg(size);
    case DatabaseKind::Firebird: return u"varchar(%1) CHARACTER SET UTF8 COLLATE UCS_BASIC"_s.arg(size);
    }
    return {};
}

QString typeName(const Column& column, DatabaseKind kind)
{
    const bool postgres = kind == DatabaseKind::PostgreSQL;
    const bool firebird = kind == DatabaseKind::Firebird;
    switch (column.type) {
    case ColumnType::Text: return textType(column, kind);
    case ColumnType::Float: return u"double precision"_s;
    case ColumnType::SmallInt: return u"smallint"_s;
    case ColumnType::Integer: return u"integer"_s;
    case ColumnType::Boolean: return u"boolean"_s;
    case ColumnType::Date: return u"date"_s;
    case ColumnType::Time: return u"time"_s;
    case ColumnType::Timestamp: return u"timestamp"_s;
    case ColumnType::Memo:
        return firebird ? u"blob sub_type text character set UTF8"_s : u"text"_s;
    case ColumnType::Binary:
        return postgres ? u"bytea"_s : firebird ? u"blob sub_type binary"_s : u"blob"_s;
    case ColumnType::Decimal:
        // A Paradox BCD holds 32 digits; Firebird's decimals stop at 18.
        return u"numeric(%1, %2)"_s.arg(firebird ? 18 : 32).arg(column.size);
    }
    return {};
}

}  // namespace

QString columnDefinition(const Column& column, DatabaseKind kind)
{
    return quoted(column.name) + u' ' + typeName(column, kind);
}

QString createTableStatement(const SourceTable& table, DatabaseKind kind)
{
    QStringList columns;
    for (const Column& column : table.columns)
        columns << columnDefinition(column, kind);
    return u"CREATE TABLE %1 (%2)"_s.arg(quoted(table.name), columns.join(u", "_s));
}

QString createIndexStatement(const SourceTable& table)
{
    if (table.keyColumns.empty())
        return {};
    QStringList columns;
    for (const QString& column : table.keyColumns)
        columns << quoted(column);
    return u"CREATE INDEX %1 ON %2 (%3)"_s.arg(quoted(table.name + u"_key"_s), quoted(table.name),
                                                columns.join(u", "_s));
}

QString columnList(const SourceTable& table)
{
    QStringList columns;
    for (const Column& column : table.columns)
        columns << quoted(column.name);
    return columns.join(u", "_s);
}

QString insertStatement(const SourceTable& table)
{
    QStringList marks;
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        marks << u"?"_s;
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(quoted(table.name), columnList(table), marks.join(u", "_s));
}

}  // namespace rl::import
