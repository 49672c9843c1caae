#pragma once

#include "SourceTables.h"

#include <QByteArray>
#include <QVariant>

namespace rl::import {

// PostgreSQL's binary COPY format: the server stores these bytes as they are,
// where the text format would make it parse every number and date again.

// The signature and header that open the stream.
void appendCopyHeader(QByteArray& out);
// The trailer that ends it.
void appendCopyTrailer(QByteArray& out);
// A row's field count, before its fields.
void appendRowStart(QByteArray& out, int fields);
// One field as the column's type takes it. Raises RLError for a decimal text
// that is not a number.
void appendBinaryField(QByteArray& out, const QVariant& value, ColumnType type);

}  // namespace rl::import
