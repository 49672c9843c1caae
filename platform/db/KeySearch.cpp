#include "platform/db/KeySearch.h"

#include "platform/db/BlockChain.h"
#include "platform/db/MappedKeyPass.h"
#include "platform/db/ParadoxError.h"

#include <algorithm>

namespace rl::platform::paradox {

namespace {

// A block found by a lookup may hold only records below the key when the
// key begins in the block after it; more than this says the lookup was wrong.
constexpr int blocksBelowAllowed = 2;

class Search {
public:
    Search(const ByteView& file, const TableHeader& header, const KeyValues& key, bool firstOnly)
        : m_file(file), m_header(header), m_key(key), m_firstOnly(firstOnly) {}

    std::optional<std::vector<qsizetype>> fromBlock(int start) const;
    int bisectFileOrder() const;
    int bisectChainOrder() const;
    std::vector<qsizetype> keyPass() const;

private:
    int compareRecord(qsizetype offset) const
    {
        return compareToKey(m_header.fields, m_file.at(offset, m_header.recordSize), m_key);
    }
    int compareFirst(const DataBlock& block) const { return compareRecord(block.recordOffset(0, m_header.recordSize)); }
    bool precededByLower(const DataBlock& block) const;

    const ByteView& m_file;
    const TableHeader& m_header;
    const KeyValues& m_key;
    bool m_firstOnly;
};

// Whether the chain before block holds only records below the key: the
// last record before it is below, or block is the first of the chain.
bool Search::precededByLower(const DataBlock& block) const
{
    DataBlock current = block;
    for (int steps = 0; steps < m_header.fileBlocks; ++steps) {
        if (current.previous == 0)
            return current.number == m_header.firstBlock;
        const DataBlock previous = readDataBlock(m_file, m_header, current.previous);
        if (previous.next != current.number)
            return false;
        if (previous.count > 0)
            return compareRecord(previous.recordOffset(previous.count - 1, m_header.recordSize)) < 0;
        current = previous;
    }
    return false;
}

// The records holding the key from block start on, checked against the
// chain: every record before them is below the key, the record after them
// above it, and each block reached names the one before it. None when the
// records contradict the assumption that the key begins at start.
std::optional<std::vector<qsizetype>> Search::fromBlock(int start) const
{
    DataBlock block = readDataBlock(m_file, m_header, start);
    if (!precededByLower(block))
        return std::nullopt;
    std::vector<qsizetype> found;
    int blocksBelow = 0;
    for (int steps = 0; steps < m_header.fileBlocks; ++steps) {
        for (int i = 0; i < block.count; ++i) {
            const qsizetype offset = block.recordOffset(i, m_header.recordSize);
            const int c = compareRecord(offset);
            if (c < 0 && !found.empty())
                return std::nullopt;  // not in key order
            if (c > 0)
                return found;
            if (c == 0)
                found.push_back(offset);
            if (c == 0 && m_firstOnly)
                return found;
        }
        if (block.next == 0)
            return block.number == m_header.lastBlock ? std::optional(found) : std::nullopt;
        const DataBlock next = readDataBlock(m_file, m_header, block.next);
        if (next.previous != block.number || (found.empty() && ++blocksBelow > blocksBelowAllowed))
            return std::nullopt;
        block = next;
    }
    return std::nullopt;
}

// The last block whose first record is below the key, if the blocks lie in
// the file in chain order (as in a table written in key order and not split
// since); 0 when a block probed is empty.
int Search::bisectFileOrder() const
{
    int low = 1;
    int high = m_header.fileBlocks + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const DataBlock block = readDataBlock(m_file, m_header, middle);
        if (block.count == 0)
            return 0;
        if (compareFirst(block) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low > 1 ? low - 1 : m_header.firstBlock;
}

// The same over the blocks in chain order, which takes a walk along the
// chain reading each block's first record.
int Search::bisectChainOrder() const
{
    std::vector<DataBlock> blocks;
    {
        ChainWalk walk(m_file, m_header);
        DataBlock block;
        while (walk.next(block)) {
            if (block.count > 0)
                blocks.push_back(block);
        }
    }
    const auto below = std::partition_point(blocks.begin(), blocks.end(),
                                            [&](const DataBlock& b) { return compareFirst(b) < 0; });
    return below == blocks.begin() ? m_header.firstBlock : std::prev(below)->number;
}

// Reads each block once and compares only the key fields of its records:
// through mappings where it can, else along the chain with every check.
std::vector<qsizetype> Search::keyPass() const
{
    const int size = m_header.recordSize;
    const KeyMatcher matcher(m_header.fields, m_key);
    if (const ReadOnlyFile* source = m_file.source()) {
        if (auto found = mappedKeyPass(*source, m_header, matcher, m_firstOnly))
            return std::move(*found);
    }
    std::vector<qsizetype> found;
    ChainWalk walk(m_file, m_header);
    DataBlock block;
    while (walk.next(block)) {
        const qsizetype first = block.recordOffset(0, size);
        const unsigned char* records = m_file.at(first, qsizetype(block.count) * size);
        for (int i = 0; i < block.count; ++i) {
            if (!matcher.matches(records + qsizetype(i) * size))
                continue;
            found.push_back(first + qsizetype(i) * size);
            if (m_firstOnly)
                return found;
        }
    }
    return found;
}

// A lookup that finds the index or the file layout wrong gives way to the
// next one; damage met on the way is left for the pass to report.
template <typename Lookup>
std::optional<std::vector<qsizetype>> tryLookup(const Search& search, Lookup lookup)
{
    try {
        const int start = lookup();
        return start > 0 ? search.fromBlock(start) : std::nullopt;
    } catch (const ParadoxError&) {
        return std::nullopt;
    }
}

}  // namespace

Matches findMatches(const ByteView& file, const TableHeader& header, const PrimaryIndex* index,
                    const KeyValues& key, bool firstOnly)
{
    const Search search(file, header, key, firstOnly);
    if (isPrimaryKeyPrefix(header, key.columns)) {
        if (index) {
            if (auto found = tryLookup(search, [&] { return index->blockFor(key); }))
                return {std::move(*found), SearchRoute::PrimaryIndex};
        }
        if (auto found = tryLookup(search, [&] { return search.bisectFileOrder(); }))
            return {std::move(*found), SearchRoute::FileOrder};
        if (auto found = tryLookup(search, [&] { return search.bisectChainOrder(); }))
            return {std::move(*found), SearchRoute::ChainOrder};
    }
    return {search.keyPass(), SearchRoute::KeyPass};
}

}  // namespace rl::platform::paradox
