#pragma once

#include "platform/db/ParadoxTable.h"

#include <QString>

#include <memory>
#include <vector>

namespace rl::import {

// The SQL type a column gets, by what the Paradox field holds.
enum class ColumnType { Text, Float, SmallInt, Integer, Boolean, Date, Time, Timestamp, Memo, Binary, Decimal };

struct Column {
    QString name;      // as declared for the note's tables, else as the file names it
    ColumnType type = ColumnType::Text;
    int size = 0;      // characters of a text column; decimals of a decimal one
    int field = 0;     // the field's place in the Paradox record
};

// One Paradox table to copy and the SQL table it becomes.
struct SourceTable {
    QString name;  // the SQL table: the file name without ".DB" ("Acadpedd")
    std::shared_ptr<const platform::paradox::ParadoxTable> file;
    std::vector<Column> columns;
    // The Paradox table's primary key, which becomes the SQL table's: its
    // columns are NOT NULL. Empty for an unkeyed table, and for a keyed one
    // with a blank key (Paradox allows one, SQL keys do not).
    std::vector<QString> primaryKey;
    // The declared key order the program reads the table in, when it is not
    // the primary key: an index is made over it.
    std::vector<QString> keyColumns;
    qint64 rows = 0;
};

// The eight tables of the note as the program declares them, each checked as
// the program opens it (every declared field present with its type). Raises
// RLError naming the table that is missing, damaged or not as declared.
std::vector<SourceTable> noteTables(const QString& folder);

// Every .DB table of the folder, in name order, each keyed on its primary key.
std::vector<SourceTable> allTables(const QString& folder);

}  // namespace rl::import
