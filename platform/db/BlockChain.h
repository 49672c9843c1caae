#pragma once

#include "platform/db/ByteView.h"
#include "platform/db/TableHeader.h"

#include <vector>

namespace rl::platform::paradox {

// The file offset of every record, following the chain of data blocks from
// the first block: the table's record order (key order for a keyed table).
// Raises ParadoxError for a chain that leaves the file, loops, or a block
// whose record count cannot be.
std::vector<qsizetype> readRecordOffsets(const ByteView& file, const TableHeader& header);

}  // namespace rl::platform::paradox
