#pragma once

#include "platform/db/ParadoxTable.h"

#include <QByteArray>

namespace rl::tools {

// The table as CSV (RFC 4180) in UTF-8 with LF line ends: a row of field
// names, then one row per record in record order. Raises ParadoxError when
// a value cannot be read.
QByteArray tableAsCsv(const platform::paradox::ParadoxTable& table);

}  // namespace rl::tools
