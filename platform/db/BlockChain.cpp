#include "platform/db/BlockChain.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

constexpr qsizetype blockHeaderSize = 6;

// Records in a block from its "additional data size": (count - 1) x record
// size, negative for an empty block.
int recordsInBlock(const ByteView& file, const TableHeader& header, int block, qsizetype offset)
{
    const int addDataSize = file.i16(offset + 4);
    if (addDataSize < 0)
        return 0;
    const int count = addDataSize / header.recordSize + 1;
    if (addDataSize % header.recordSize != 0
        || blockHeaderSize + qsizetype(count) * header.recordSize > header.blockSize)
        file.fail(u"block %1 claims an impossible record count: the file is damaged"_s.arg(block));
    return count;
}

}  // namespace

std::vector<qsizetype> readRecordOffsets(const ByteView& file, const TableHeader& header)
{
    std::vector<qsizetype> offsets;
    offsets.reserve(std::min<qsizetype>(header.recordCount, file.size() / header.recordSize));
    std::vector<bool> visited(std::size_t(header.fileBlocks) + 1, false);
    int block = header.firstBlock;
    while (block != 0) {
        if (block > header.fileBlocks)
            file.fail(u"the block chain points to block %1 but the table has %2 blocks: the file is damaged"_s
                          .arg(block).arg(header.fileBlocks));
        if (visited[block])
            file.fail(u"the block chain loops back to block %1: the file is damaged"_s.arg(block));
        visited[block] = true;
        const qsizetype offset = header.headerSize + qsizetype(block - 1) * header.blockSize;
        file.require(offset, blockHeaderSize, u"Block %1"_s.arg(block));
        const int count = recordsInBlock(file, header, block, offset);
        file.require(offset + blockHeaderSize, qsizetype(count) * header.recordSize,
                     u"The records of block %1"_s.arg(block));
        for (int i = 0; i < count; ++i)
            offsets.push_back(offset + blockHeaderSize + qsizetype(i) * header.recordSize);
        block = file.u16(offset);
    }
    return offsets;
}

}  // namespace rl::platform::paradox
