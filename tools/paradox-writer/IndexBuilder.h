#pragma once

#include "platform/db/TableHeader.h"
#include "tools/paradox-writer/WriterTypes.h"

#include <QByteArray>

#include <vector>

namespace rl::paradox_writer {

// The first key of one data block of a keyed table.
struct BlockKey {
    QByteArray key;  // the key fields' stored bytes
    int block = 0;
    int records = 0;
};

// The primary index (.PX) of a keyed table whose data blocks, in chain
// order, begin with these keys: a tree with one entry per data block at its
// lowest level and one per index block of the level below above it.
QByteArray buildPrimaryIndex(const std::vector<platform::paradox::FieldInfo>& keyFields,
                             const WriterOptions& options, const std::vector<BlockKey>& dataBlocks);

}  // namespace rl::paradox_writer
