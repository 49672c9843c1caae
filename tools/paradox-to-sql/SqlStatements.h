#pragma once

#include "SourceTables.h"
#include "TargetAddress.h"

#include <QString>

namespace rl::import {

// An identifier in double quotes, as every one of the three databases reads
// it: exact case, any character, a quote doubled.
QString quoted(const QString& identifier);

// The column's SQL type on this database. Text compares bytewise, as the
// Paradox index orders it: COLLATE "C" on PostgreSQL, BINARY on SQLite, the
// code-point order of UTF-8 (UCS_BASIC) on Firebird.
QString columnDefinition(const Column& column, DatabaseKind kind);

QString createTableStatement(const SourceTable& table, DatabaseKind kind);
// Empty when the table has no key order.
QString createIndexStatement(const SourceTable& table);
// "INSERT INTO t (a, b) VALUES (?, ?)"
QString insertStatement(const SourceTable& table);
QString columnList(const SourceTable& table);

}  // namespace rl::import
