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
    // The columns of the key order the programs read the table in; an index
    // is made over them. Empty when the table has none.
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
