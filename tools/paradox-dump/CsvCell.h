#pragma once

#include "platform/db/ParadoxTable.h"

#include <QString>

namespace rl::tools {

// One value of a table as the dump writes it: text as it is, numbers with
// "." and the fewest digits that read back to the same value, dates and
// times in ISO 8601 form, blobs other than text by their length.
QString csvCellText(const platform::paradox::ParadoxTable& table, int record, int field);

// The shortest decimal text that reads back as the same double.
QString shortestNumberText(double value);

}  // namespace rl::tools
