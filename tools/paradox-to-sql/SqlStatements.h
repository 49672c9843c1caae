#pragma once

#include "SourceTables.h"
#include "TargetAddress.h"

#include <QString>
#include <QStringList>

namespace rl::import {

// An identifier in double quotes, as every one of the three databases reads
// it: exact case, any character, a quote doubled.
QString quoted(const QString& identifier);

// The column's SQL type on this database. Text compares bytewise, as the
// Paradox index orders it: COLLATE "C" on PostgreSQL, BINARY on SQLite, the
// code-point order of UTF-8 (UCS_BASIC) on Firebird.
QString columnDefinition(const Column& column, DatabaseKind kind, bool notNull);

// Primary key columns are NOT NULL; SQLite, which cannot add a primary key
// later, gets it here.
QString createTableStatement(const SourceTable& table, DatabaseKind kind);
// What follows the rows: the primary key (but on SQLite) and the index of the
// key order, each built once over the rows rather than kept up row by row.
QStringList keyStatements(const SourceTable& table, DatabaseKind kind);
// "INSERT INTO t (a, b) VALUES (?, ?)"
QString insertStatement(const SourceTable& table);
QString columnList(const SourceTable& table);

}  // namespace rl::import
