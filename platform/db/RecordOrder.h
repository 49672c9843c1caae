#pragma once

#include "platform/db/ParadoxTable.h"

#include <vector>

namespace rl::platform {

// Puts records (file offsets, given in record order) in the order of the
// values of columns, comparing the stored bytes; records with equal values
// keep their record order.
void sortByColumns(const paradox::ParadoxTable& table, const std::vector<int>& columns,
                   std::vector<qsizetype>& records);

}  // namespace rl::platform
