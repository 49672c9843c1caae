#pragma once

#include "platform/db/ByteView.h"
#include "platform/db/TableHeader.h"

#include <vector>

namespace rl::platform::paradox {

// A data block begins with its links and its "additional data size".
constexpr qsizetype dataBlockHeaderSize = 6;

// One data block of a table: where it is, how many records it holds and its
// neighbours in the chain (0 for none).
struct DataBlock {
    int number = 0;
    qsizetype offset = 0;
    int count = 0;
    int next = 0;
    int previous = 0;

    qsizetype recordOffset(int index, int recordSize) const { return offset + dataBlockHeaderSize + qsizetype(index) * recordSize; }
};

// The records a block holds by its "additional data size", (count - 1) x
// record size (negative for an empty block); -1 for a count that cannot be.
int recordsFromDataSize(int addDataSize, const TableHeader& header);

// Where block `number` (from 1) begins in the file.
inline qsizetype blockOffset(const TableHeader& header, int number)
{
    return header.headerSize + qsizetype(number - 1) * header.blockSize;
}

// Reads the header of block `number` and checks that its records lie in the
// file. Raises ParadoxError for a number past the table's blocks, a block
// past the end of the file, or a record count that cannot be.
DataBlock readDataBlock(const ByteView& file, const TableHeader& header, int number);

// Whether block `number`, past the blocks the table had when opened, is one
// that the program keeping the table has added since: the header now in
// the file counts it. The table is read with the blocks it had at open; a
// chain leading past them ends there rather than reading a block that may
// still be being written.
bool addedSinceOpen(const ByteView& file, const TableHeader& header, int number);

// Follows the chain of data blocks from the first block, one block at a
// time, raising ParadoxError when the chain loops.
class ChainWalk {
public:
    ChainWalk(const ByteView& file, const TableHeader& header);

    // The next block of the chain; false after the last (see addedSinceOpen).
    bool next(DataBlock& block);

private:
    const ByteView& m_file;
    const TableHeader& m_header;
    std::vector<bool> m_visited;
    int m_next;
};

// The file offset of every record, following the chain of data blocks from
// the first block: the table's record order (key order for a keyed table).
// Raises ParadoxError for a chain that leaves the file, loops, or a block
// whose record count cannot be.
std::vector<qsizetype> readRecordOffsets(const ByteView& file, const TableHeader& header);

}  // namespace rl::platform::paradox
