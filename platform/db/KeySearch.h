#pragma once

#include "platform/db/ByteView.h"
#include "platform/db/KeyValues.h"
#include "platform/db/PrimaryIndex.h"
#include "platform/db/TableHeader.h"

#include <optional>
#include <vector>

namespace rl::platform::paradox {

// How the records holding a key were found.
enum class SearchRoute {
    PrimaryIndex,  // the .PX named the block where they begin
    FileOrder,     // bisection over the blocks in file order
    ChainOrder,    // bisection over the first keys of the blocks along the chain
    KeyPass,       // one pass over the key fields of every record
};

struct Matches {
    std::vector<qsizetype> records;  // file offsets, in record order
    SearchRoute route = SearchRoute::KeyPass;
};

// The records holding a key, in record order (only the first when
// firstOnly). When the key's fields lead the primary key, the block where
// they begin is looked up (through the index when there is one) and the
// records found are checked against the chain around them; an index or a
// guess the records contradict falls back to the next way, down to the pass
// over every record, so a stale or damaged index never changes the answer.
// Raises ParadoxError for a damaged table.
Matches findMatches(const ByteView& file, const TableHeader& header, const PrimaryIndex* index,
                    const KeyValues& key, bool firstOnly = false);

}  // namespace rl::platform::paradox
