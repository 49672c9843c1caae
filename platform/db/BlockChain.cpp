/*
 * Walks a table's chain of data blocks. The walk starts at header.firstBlock and follows each
 * block's next field until it reaches 0. Each block's record count comes from the size field in
 * its header. ChainWalk keeps a visited flag per block number and rejects a chain that loops.
 * readRecordOffsets gathers every record's offset in chain order.
 */
#include "platform/db/BlockChain.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

int recordsInBlock(const ByteView& file, const TableHeader& header, int block, qsizetype offset)
{
    // The size field is the byte offset of the last record, so it is one record short of the data
    // size.
    const int count = recordsFromDataSize(file.i16(offset + 4), header);
    if (count < 0)
        file.fail(u"block %1 claims an impossible record count: the file is damaged"_s.arg(block));
    return count;
}

}  // namespace

int recordsFromDataSize(int addDataSize, const TableHeader& header)
{
    // A negative size means the block holds no records.
    if (addDataSize < 0)
        return 0;
    // With 20-byte records, a size of 40 gives 3 records. A size of 45 is not a multiple of 20 and
    // gives -1, as does a count whose records would overrun the block.
    const int count = addDataSize / header.recordSize + 1;
    if (addDataSize % header.recordSize != 0
        || dataBlockHeaderSize + qsizetype(count) * header.recordSize > header.blockSize)
        return -1;
    return count;
}

DataBlock readDataBlock(const ByteView& file, const TableHeader& header, int number)
{
    if (number < 1 || number > header.fileBlocks)
        file.fail(u"the block chain points to block %1 but the table has %2 blocks: the file is damaged"_s
                      .arg(number).arg(header.fileBlocks));
    DataBlock block;
    block.number = number;
    block.offset = blockOffset(header, number);
    // The block header is required before its count is read, and the count before the records are
    // required.
    file.require(block.offset, dataBlockHeaderSize, [&] { return u"Block %1"_s.arg(number); });
    block.count = recordsInBlock(file, header, number, block.offset);
    file.require(block.offset + dataBlockHeaderSize, qsizetype(block.count) * header.recordSize,
                 [&] { return u"The records of block %1"_s.arg(number); });
    block.next = file.u16(block.offset);
    block.previous = file.u16(block.offset + 2);
    return block;
}

bool addedSinceOpen(const ByteView& file, const TableHeader& header, int number)
{
    if (number <= header.fileBlocks)
        return false;
    // A block beyond the header's count but within the count now read at 0x0C ends the walk
    // quietly. For example, with fileBlocks 10 and 12 now, block 11 stops the walk, while block 13
    // reaches readDataBlock and fails there.
    const auto blocksNow = file.u16Now(0x0C);
    return blocksNow && number <= *blocksNow;
}

// The flags are indexed directly by the 1-based block number, so slot 0 goes unused.
ChainWalk::ChainWalk(const ByteView& file, const TableHeader& header)
    : m_file(file), m_header(header), m_visited(std::size_t(header.fileBlocks) + 1, false),
      m_next(header.firstBlock)
{
}

bool ChainWalk::next(DataBlock& block)
{
    if (m_next == 0 || addedSinceOpen(m_file, m_header, m_next))
        return false;
    // Only numbers within fileBlocks can index the flags; larger numbers are rejected by
    // readDataBlock.
    if (m_next <= m_header.fileBlocks && m_visited[m_next])
        m_file.fail(u"the block chain loops back to block %1: the file is damaged"_s.arg(m_next));
    block = readDataBlock(m_file, m_header, m_next);
    m_visited[m_next] = true;
    m_next = block.next;
    return true;
}

std::vector<qsizetype> readRecordOffsets(const ByteView& file, const TableHeader& header)
{
    std::vector<qsizetype> offsets;
    // Capping the reservation at what the file could hold keeps a damaged recordCount from causing
    // a huge allocation.
    offsets.reserve(std::min<qsizetype>(header.recordCount, file.size() / header.recordSize));
    ChainWalk walk(file, header);
    DataBlock block;
    while (walk.next(block)) {
        for (int i = 0; i < block.count; ++i)
            offsets.push_back(block.recordOffset(i, header.recordSize));
    }
    return offsets;
}

}  // namespace rl::platform::paradox
