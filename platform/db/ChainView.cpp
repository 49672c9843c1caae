/*
 * Walks a table's records one at a time along the chain of data blocks, keeping the current block
 * and an index into it. An index of -1 means there is no position yet. first() resets the step
 * count and starts at the header's first block. next() moves within the block or hands on to
 * firstFrom, which skips empty blocks and stops at a block added since open. Seeks find a record
 * offset, either through the table's key lookup or through a separate walk, and then moveTo reads
 * the block that holds it.
 */
#include "platform/db/ChainView.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

bool ChainView::firstFrom(int number)
{
    const auto& header = m_table.header();
    // The loop stops at block 0, which ends the chain, or at a block counted only by the header
    // now in the file.
    while (number != 0 && !paradox::addedSinceOpen(m_table.bytes(), header, number)) {
        // The chain has no more blocks than the file: more steps mean a loop.
        if (++m_steps > header.fileBlocks)
            m_table.bytes().fail(u"the block chain loops back to block %1: the file is damaged"_s.arg(number));
        const paradox::DataBlock block = paradox::readDataBlock(m_table.bytes(), header, number);
        if (block.count > 0) {
            m_block = block;
            m_index = 0;
            return true;
        }
        // An empty block is passed over by following its next link.
        number = block.next;
    }
    return false;
}

bool ChainView::first()
{
    m_steps = 0;
    return firstFrom(m_table.header().firstBlock);
}

bool ChainView::next()
{
    // There is no position before first(), or after a first() that found no record.
    if (m_index < 0)
        return false;
    if (m_index + 1 < m_block.count) {
        ++m_index;
        return true;
    }
    return firstFrom(m_block.next);  // leaves the position alone when none follows
}

qsizetype ChainView::current() const
{
    // The offset is the block's offset plus its header plus index × record size.
    return m_index < 0 ? -1 : m_block.recordOffset(m_index, m_table.header().recordSize);
}

void ChainView::moveTo(qsizetype record)
{
    const auto& header = m_table.header();
    const qsizetype inBlocks = record - header.headerSize;
    // For headerSize 2048, blockSize 2048 and a record at 4106, inBlocks is 2058, so the block is
    // 2058 / 2048 + 1 = 2. With record size 4, the index is (4106 - 4096 - 6) / 4 = 1.
    m_block = paradox::readDataBlock(m_table.bytes(), header, int(inBlocks / header.blockSize) + 1);
    m_index = int((record - m_block.offset - 6) / header.recordSize);
    // The step count restarts, so a walk onward from a seek gets the full budget of file blocks.
    m_steps = 0;
}

bool ChainView::seekKey(const paradox::KeyValues& key)
{
    const paradox::Matches found = m_table.find(key, true);
    if (found.records.empty())
        return false;
    // The first of the matching records becomes the position.
    moveTo(found.records.front());
    return true;
}

bool ChainView::seek(const std::function<bool(qsizetype)>& matches)
{
    // The search uses its own walk, so this view keeps its position when nothing matches.
    ChainView walk(m_table);
    for (bool more = walk.first(); more; more = walk.next()) {
        if (matches(walk.current())) {
            moveTo(walk.current());
            return true;
        }
    }
    return false;
}

}  // namespace rl::platform
