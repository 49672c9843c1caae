#pragma once

#include <QByteArray>
#include <QVariant>

namespace rl::import {

// Appends a value as a field of PostgreSQL's COPY text format: \N for null,
// texts with backslash, tab, newline and carriage return escaped, numbers
// that read back to the same double, ISO dates, bytea in hex.
void appendCopyField(QByteArray& line, const QVariant& value);

}  // namespace rl::import
