/*
 * Builds the bytes of a primary index (.PX) from the first key of each data block.
 * buildPrimaryIndex sizes an entry as the key bytes plus three 2-byte shorts and works out how
 * many entries fit in a block. It then calls storeLevel repeatedly: each call packs one level's
 * entries into new blocks and returns one entry per stored block for the level above, until a
 * single block, the root, is left. Blocks are numbered from 1 in the order they are stored, so the
 * lowest level comes first and the root last. indexHeader then writes a 2048-byte header, and
 * every block follows it, padded to the block size.
 */
#include "tools/paradox-writer/IndexBuilder.h"

#include "tools/paradox-writer/LittleEndian.h"

#include <algorithm>

namespace rl::paradox_writer {

namespace {

using platform::paradox::FieldInfo;

constexpr int indexHeaderSize = 2048;

// Index entries end in three sortable shorts: the block below, the records
// under the entry and one the engine leaves 0.
void appendSortableShort(QByteArray& bytes, int value)
{
    // The value is capped at 0xFFFF, its high bit is flipped and it is stored high byte first, so
    // comparing bytes orders the values. For example, 3 becomes 0x8003 and is stored as 0x80 0x03.
    const unsigned stored = unsigned(std::min(value, 0xFFFF)) ^ 0x8000;
    bytes.append(static_cast<char>(stored >> 8));
    bytes.append(static_cast<char>(stored & 0xFF));
}

struct IndexBlocks {
    int entrySize = 0;
    int perBlock = 0;
    // The entries stored on all levels together, which the header records.
    int entries = 0;
    std::vector<QByteArray> blocks;  // entries of each block, numbered from 1
};

// Stores one level's entries in new blocks; returns the entries of the
// level above, one per block stored.
std::vector<BlockKey> storeLevel(IndexBlocks& index, const std::vector<BlockKey>& level)
{
    std::vector<BlockKey> above;
    // An empty level stores no block and returns an empty level above.
    for (std::size_t first = 0; first < level.size(); first += std::size_t(index.perBlock)) {
        const std::size_t end = std::min(level.size(), first + std::size_t(index.perBlock));
        QByteArray entries;
        int records = 0;
        for (std::size_t i = first; i < end; ++i) {
            entries += level[i].key;
            appendSortableShort(entries, level[i].block);
            appendSortableShort(entries, level[i].records);
            appendSortableShort(entries, 0);
            records += level[i].records;
        }
        index.blocks.push_back(entries);
        index.entries += int(end - first);
        // The entry above takes the group's first key, the number of the block just stored (the
        // vector's size after the push, since numbering starts at 1) and the total records under
        // that block.
        above.push_back({level[first].key, int(index.blocks.size()), records});
    }
    return above;
}

QByteArray indexHeader(const std::vector<FieldInfo>& keyFields, const WriterOptions& options,
                       const IndexBlocks& index, int root, int levels)
{
    QByteArray h(indexHeaderSize, '\0');
    const int blocks = int(index.blocks.size());
    putU16(h, 0x00, index.entrySize);
    putU16(h, 0x02, indexHeaderSize);
    putU8(h, 0x04, 1);  // primary index
    putU8(h, 0x05, options.blockSizeKiB);
    putU32(h, 0x06, index.entries);
    putU16(h, 0x0A, blocks);
    putU16(h, 0x0C, blocks);
    putU16(h, 0x0E, blocks > 0 ? 1 : 0);
    putU16(h, 0x10, blocks);
    putU16(h, 0x1E, root);
    putU8(h, 0x20, levels);
    putU16(h, 0x21, unsigned(keyFields.size()));
    putU8(h, 0x39, options.version);
    for (std::size_t i = 0; i < keyFields.size(); ++i) {
        const FieldInfo& field = keyFields[i];
        // Each key field takes two header bytes from 0x58: its kind, then its size, or its
        // decimals for a BCD field.
        putU8(h, 0x58 + 2 * qsizetype(i), unsigned(field.kind));
        putU8(h, 0x59 + 2 * qsizetype(i), unsigned(field.kind == FieldKind::Bcd ? field.decimals : field.size));
    }
    return h;
}

}  // namespace

QByteArray buildPrimaryIndex(const std::vector<FieldInfo>& keyFields, const WriterOptions& options,
                             const std::vector<BlockKey>& dataBlocks)
{
    const int blockSize = options.blockSizeKiB * 1024;
    IndexBlocks index;
    // Key fields are the leading fields, laid out from offset 0, so the last one's end is the
    // key's length. Six bytes are added for the three shorts. For example, a 4-byte and a 10-byte
    // key field give 20-byte entries, and a 4 KiB block then holds (4096 - 6) / 20 = 204 of them.
    index.entrySize = keyFields.back().offset + keyFields.back().size + 6;
    index.perBlock = (blockSize - 6) / index.entrySize;
    std::vector<BlockKey> level = dataBlocks;
    int levels = 0;
    // The loop runs at least once, so an empty list of data blocks still counts one level. For
    // example, 500 data blocks at 204 per block give 3 lowest blocks and then 1 root: 2 levels,
    // with the root in block 4.
    do {
        level = storeLevel(index, level);
        ++levels;
    } while (level.size() > 1);
    // With no data blocks, nothing is stored and the root is 0.
    const int root = level.empty() ? 0 : level.front().block;

    QByteArray file = indexHeader(keyFields, options, index, root, levels);
    for (std::size_t i = 0; i < index.blocks.size(); ++i) {
        QByteArray block(blockSize, '\0');
        const int count = int(index.blocks[i].size() / index.entrySize);
        // storeLevel never stores an empty block, so the count here is at least 1.
        putU16(block, 4, (count - 1) * index.entrySize);  // additional data size
        block.replace(6, index.blocks[i].size(), index.blocks[i]);
        file += block;
    }
    return file;
}

}  // namespace rl::paradox_writer
