/*
 * Builds the SQL text for each target kind from a SourceTable: quoted identifiers, column
 * definitions with per-database types and collations, CREATE TABLE, the key statements run once
 * the rows are in, and the column and INSERT lists the row sinks use. SQLite gets its primary key
 * inside CREATE TABLE; the other kinds get it afterwards through ALTER TABLE.
 */
#include "SqlStatements.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

QString quoted(const QString& identifier)
{
    QString inner = identifier;
    // Double quotes inside the name are doubled, so a"b becomes "a""b".
    inner.replace(u'"', u"\"\""_s);
    return u'"' + inner + u'"';
}

namespace {

// Firebird wants a collation after NOT NULL; the others take either order.
QString collation(DatabaseKind kind)
{
    // Each kind's binary collation for text columns, so text compares by bytes or code points
    // instead of by a locale's rules.
    switch (kind) {
    case DatabaseKind::PostgreSQL: return u" COLLATE \"C\""_s;
    case DatabaseKind::SQLite: return u" COLLATE BINARY"_s;
    case DatabaseKind::Firebird: return u" COLLATE UCS_BASIC"_s;
    }
    return {};
}

QString typeName(const Column& column, DatabaseKind kind)
{
    const bool postgres = kind == DatabaseKind::PostgreSQL;
    const bool firebird = kind == DatabaseKind::Firebird;
    switch (column.type) {
    case ColumnType::Text:
        // Example: a 20-character Alpha field becomes varchar(20), with CHARACTER SET UTF8 added
        // on Firebird.
        return u"varchar(%1)%2"_s.arg(column.size).arg(firebird ? u" CHARACTER SET UTF8"_s : QString());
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

QString columnDefinition(const Column& column, DatabaseKind kind, bool notNull)
{
    // The collation comes last, after NOT NULL, in the order Firebird needs, and only text columns
    // get one.
    return quoted(column.name) + u' ' + typeName(column, kind) + (notNull ? u" NOT NULL"_s : QString())
           + (column.type == ColumnType::Text ? collation(kind) : QString());
}

namespace {

QString quotedList(const std::vector<QString>& names)
{
    QStringList list;
    for (const QString& name : names)
        list << quoted(name);
    return list.join(u", "_s);
}

}  // namespace

QString createTableStatement(const SourceTable& table, DatabaseKind kind)
{
    QStringList columns;
    for (const Column& column : table.columns) {
        // Key columns are matched by exact name; this works because setKeys took the key names
        // from the columns themselves.
        const bool key = std::find(table.primaryKey.begin(), table.primaryKey.end(), column.name)
                         != table.primaryKey.end();
        columns << columnDefinition(column, kind, key);
    }
    // SQLite has no ALTER TABLE ADD PRIMARY KEY, so the key goes into the CREATE statement and the
    // rows then go in with it already in place.
    if (kind == DatabaseKind::SQLite && !table.primaryKey.empty())
        columns << u"PRIMARY KEY (%1)"_s.arg(quotedList(table.primaryKey));
    return u"CREATE TABLE %1 (%2)"_s.arg(quoted(table.name), columns.join(u", "_s));
}

QStringList keyStatements(const SourceTable& table, DatabaseKind kind)
{
    QStringList statements;
    // On the other kinds the primary key is added by a separate statement, run through
    // createIndex.
    if (kind != DatabaseKind::SQLite && !table.primaryKey.empty())
        statements << u"ALTER TABLE %1 ADD PRIMARY KEY (%2)"_s.arg(quoted(table.name), quotedList(table.primaryKey));
    // The index is named after the table plus _key, for example "Acadpedd_key", so each table gets
    // at most one.
    if (!table.keyColumns.empty())
        statements << u"CREATE INDEX %1 ON %2 (%3)"_s.arg(quoted(table.name + u"_key"_s), quoted(table.name),
                                                          quotedList(table.keyColumns));
    return statements;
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
    // One ? per column, in the same order as columnList, which is also the order the sinks bind
    // values in.
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        marks << u"?"_s;
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(quoted(table.name), columnList(table), marks.join(u", "_s));
}

}  // namespace rl::import
