/*
 * Builds the bytes of a .MB blob file in memory. The constructor writes a 4 KiB header block, and
 * each add appends the blob and returns the pointer a record stores. A blob over 2048 bytes gets
 * blocks of its own, while a shorter one takes the next slot of the current shared block.
 * m_slotBlock, m_nextSlot and m_nextChunk track that shared block, and a new one is started when
 * its slots or its chunks run out. m_bytes only ever grows by whole 4 KiB blocks, so every block
 * offset is a multiple of 4096.
 */
#include "tools/paradox-writer/BlobFileBuilder.h"

#include "tools/paradox-writer/LittleEndian.h"

#include <cstring>

namespace rl::paradox_writer {

namespace {

constexpr qsizetype blockUnit = 4096;
constexpr qsizetype largeBlobThreshold = 2048;
constexpr int slotsPerBlock = 64;
constexpr int chunkSize = 16;
// 0x150 / 16 = 21. The slot table (12 + 5 × 64 = 332 bytes) ends below 0x150.
constexpr int firstDataChunk = 0x150 / chunkSize;
// 4096 / 16 = 256 chunks.
constexpr int chunksPerBlock = blockUnit / chunkSize;
constexpr unsigned modification = 1;

}  // namespace

BlobFileBuilder::BlobFileBuilder() : m_bytes(blockUnit, '\0')
{
    putU8(m_bytes, 0x00, 0);              // header block
    putU16(m_bytes, 0x01, 1);             // size in 4 KiB units
    putU16(m_bytes, 0x03, modification);  // modification count
    const unsigned char mark[] = {0x82, 0x73, 0x02, 0x00, 0x29, 0x00};
    std::memcpy(m_bytes.data() + 5, mark, sizeof mark);
    putU16(m_bytes, 0x0B, blockUnit);     // base block size
    putU16(m_bytes, 0x0D, blockUnit);     // sub-allocated block size
    putU8(m_bytes, 0x10, chunkSize);      // sub-allocation chunk
    putU16(m_bytes, 0x11, slotsPerBlock); // slots per sub-allocated block
    putU16(m_bytes, 0x13, largeBlobThreshold);
    putU16(m_bytes, 0x29, 0x02A1);
}

std::uint32_t BlobFileBuilder::add(const QByteArray& blob)
{
    // A blob of exactly 2048 bytes still goes to a slot.
    return blob.size() > largeBlobThreshold ? addSingle(blob) : addToSlot(blob);
}

std::uint32_t BlobFileBuilder::addSingle(const QByteArray& blob)
{
    const qsizetype offset = m_bytes.size();
    // Nine header bytes precede the data. A 5000-byte blob needs (9 + 5000 + 4095) / 4096 = 2
    // units, 8192 bytes.
    const qsizetype units = (9 + blob.size() + blockUnit - 1) / blockUnit;
    m_bytes.resize(offset + units * blockUnit, '\0');
    putU8(m_bytes, offset, 2);                   // single-blob block
    putU16(m_bytes, offset + 1, units);          // size in 4 KiB units
    putU32(m_bytes, offset + 3, blob.size());    // blob length
    putU16(m_bytes, offset + 7, modification);   // modification number
    std::memcpy(m_bytes.data() + offset + 9, blob.constData(), blob.size());
    // The offset's low byte is zero, so 0xFF there marks a block of its own.
    return static_cast<std::uint32_t>(offset) | 0xFF;
}

void BlobFileBuilder::startSlotBlock()
{
    m_slotBlock = m_bytes.size();
    m_bytes.resize(m_slotBlock + blockUnit, '\0');
    putU8(m_bytes, m_slotBlock, 3);     // sub-allocated block
    putU16(m_bytes, m_slotBlock + 1, 1);
    m_nextSlot = 0;
    m_nextChunk = firstDataChunk;
}

std::uint32_t BlobFileBuilder::addToSlot(const QByteArray& blob)
{
    const int chunks = static_cast<int>((blob.size() + chunkSize - 1) / chunkSize);
    // A fresh block always fits: at most 128 chunks from chunk 21 stays within 256.
    if (m_slotBlock < 0 || m_nextSlot == slotsPerBlock || m_nextChunk + chunks > chunksPerBlock)
        startSlotBlock();
    const int slot = m_nextSlot++;
    const qsizetype entry = m_slotBlock + 12 + 5 * slot;
    putU8(m_bytes, entry, m_nextChunk);                          // data offset / 16
    putU8(m_bytes, entry + 1, chunks);                           // length in chunks
    putU16(m_bytes, entry + 2, modification);                    // modification number
    // A 40-byte blob takes 3 chunks, with 40 − 32 = 8 bytes in the last.
    putU8(m_bytes, entry + 4, blob.size() - (chunks - 1) * chunkSize);  // bytes in the last chunk
    std::memcpy(m_bytes.data() + m_slotBlock + m_nextChunk * chunkSize, blob.constData(), blob.size());
    m_nextChunk += chunks;
    // The slot number, 0 to 63, fills the low byte left zero by the block offset.
    return static_cast<std::uint32_t>(m_slotBlock) | static_cast<std::uint32_t>(slot);
}

}  // namespace rl::paradox_writer
