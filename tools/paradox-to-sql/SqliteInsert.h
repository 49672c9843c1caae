#pragma once

#include "Target.h"

#include <QSqlDatabase>

namespace rl::import {

// Rows into a SQLite table through the sqlite3 handle of a Qt SQL connection:
// one prepared statement, values bound as SQLite's own types with no Qt
// conversion in between (Qt's binding costs more than SQLite's insert).
// Values are stored as Qt SQL would store them: dates as ISO text, Booleans
// as 0 and 1.
std::unique_ptr<RowSink> sqliteInsert(const QSqlDatabase& database, const SourceTable& table);

}  // namespace rl::import
