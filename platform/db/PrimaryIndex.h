#pragma once

#include "platform/db/ByteView.h"
#include "platform/db/KeyValues.h"
#include "platform/db/TableHeader.h"

#include <optional>

namespace rl::platform::paradox {

// The primary index (.PX) of a keyed table: a tree whose lowest level holds
// the first key of every data block, in chain order.
class PrimaryIndex {
public:
    // The index beside the table at tablePath; none when there is no .PX or
    // its header does not describe the table's key (another table's index,
    // or a damaged one).
    static std::optional<PrimaryIndex> open(const QString& tablePath, const TableHeader& table);

    // Raises ParadoxError unless the header describes the table's key.
    PrimaryIndex(ByteView file, const TableHeader& table);

    // The data block where the records holding key should begin: the block of
    // the last entry whose key sorts below it, or the first one. Only a hint:
    // the index may be older than the table. Raises ParadoxError for an index
    // whose tree leaves the file.
    int blockFor(const KeyValues& key) const;

private:
    int childOf(qsizetype block, const KeyValues& key) const;

    ByteView m_file;
    std::vector<FieldInfo> m_keyFields;
    int m_entrySize = 0;
    int m_keySize = 0;
    int m_headerSize = 0;
    int m_blockSize = 0;
    int m_blocks = 0;
    int m_root = 0;
    int m_levels = 0;
};

}  // namespace rl::platform::paradox
