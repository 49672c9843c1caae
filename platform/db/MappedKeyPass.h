#pragma once

#include "platform/db/KeyValues.h"
#include "platform/db/ReadOnlyFile.h"
#include "platform/db/TableHeader.h"

#include <optional>
#include <vector>

namespace rl::platform::paradox {

// Files larger than this are scanned in two halves at once.
constexpr qsizetype twoThreadsAbove = 24 * 1024 * 1024;
// Bytes of blocks scanned per mapping: few enough pages resident at once that
// the pass does not raise the process's peak memory by much more than this,
// few enough calls to map and unmap.
constexpr qsizetype mappedWindowSize = 2 * 1024 * 1024;

// The records that matcher accepts, in record order (only the first when
// firstOnly), found by one pass over the table's blocks in file order
// through read-only mappings of a few megabytes, so that only the key bytes
// of each record are touched and nothing is copied; a file larger than
// splitAbove is scanned in two halves, the second on a thread of its own.
// windowSize is the span of the file whose blocks one mapping scans; tests
// take a kilobyte or a few pages so that a small table spans many mappings.
// None when the pass cannot answer alone: a block on the chain is damaged,
// the chain leads past the blocks the table had at open, or the system
// refuses a mapping; the checked pass along the chain then gives the answer
// or the error. Raises ParadoxError, as ReadOnlyFile does, when the file has
// been cut short under the pass.
std::optional<std::vector<qsizetype>> mappedKeyPass(const ReadOnlyFile& file, const TableHeader& header,
                                                    const KeyMatcher& matcher, bool firstOnly,
                                                    qsizetype splitAbove = twoThreadsAbove,
                                                    qsizetype windowSize = mappedWindowSize);

}  // namespace rl::platform::paradox
