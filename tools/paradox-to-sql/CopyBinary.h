#pragma once

#include "SourceTables.h"

#include <QVariant>

#include <string>

namespace rl::import {

// PostgreSQL's binary COPY format: the server stores these bytes as they are,
// where the text format would make it parse every number and date again.
// The stream is a std::string: its append is a bounds check and a copy,
// which matters at a few dozen fields per row.

// The signature and header that open the stream.
void appendCopyHeader(std::string& out);
// The trailer that ends it.
void appendCopyTrailer(std::string& out);
// A row's field count, before its fields.
void appendRowStart(std::string& out, int fields);
// One field as the column's type takes it. Raises RLError for a decimal text
// that is not a number.
void appendBinaryField(std::string& out, const QVariant& value, ColumnType type);

}  // namespace rl::import
