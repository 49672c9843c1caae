/*
 * Reads the blobs that records point at, from a file held as a ByteView. The constructor needs at
 * least 3 bytes and a first byte of zero. read splits the pointer into a block offset and a slot
 * and sends slot 0xFF to readSingle and any other slot to readSlot. Each checks the block's type
 * byte, the stored length against the caller's length, and the bounds, then copies the bytes out.
 * Any mismatch is reported through m_file.fail, with `where` in the message.
 */
#include "platform/db/BlobFile.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

constexpr qsizetype mbBlockUnit = 4096;
constexpr int singleBlobBlock = 2;
constexpr int subAllocatedBlock = 3;
constexpr int singleBlobSlot = 0xFF;
constexpr int slotsPerBlock = 64;
constexpr qsizetype singleBlobHeader = 9;
constexpr qsizetype slotTableStart = 12;
constexpr qsizetype slotEntrySize = 5;

}  // namespace

BlobFile::BlobFile(ByteView file) : m_file(std::move(file))
{
    m_file.require(0, 3, u"The blob file header"_s);
    if (m_file.u8(0) != 0)
        m_file.fail(u"does not start with a blob file header: the file is damaged"_s);
}

QByteArray BlobFile::read(std::uint32_t pointer, std::uint32_t length, const QString& where) const
{
    // Clearing the low byte leaves the block offset. For example, 0x000123FF gives block 0x12300
    // and slot 0xFF, so it is read as a single blob.
    const qsizetype block = pointer & 0xFFFFFF00u;
    const int slot = static_cast<int>(pointer & 0xFF);
    // Only the first 3 bytes are checked here; each reader checks the rest of what it touches.
    if (!m_file.contains(block, 3))
        m_file.fail(u"%1 points at offset %2, past the end of the file: the blob pointer is damaged"_s
                        .arg(where).arg(block));
    return slot == singleBlobSlot ? readSingle(block, length, where)
                                  : readSlot(block, slot, length, where);
}

QByteArray BlobFile::readSingle(qsizetype block, std::uint32_t length, const QString& where) const
{
    if (m_file.u8(block) != singleBlobBlock)
        m_file.fail(u"%1 points at offset %2, which holds no blob: the blob pointer or the file is damaged"_s
                        .arg(where).arg(block));
    // The block's size is a count of 4096-byte units. A count of 2 gives 8192 bytes, so a blob of
    // at most 8183 bytes fits after the 9 header bytes.
    const qsizetype blockSize = m_file.u16(block + 1) * mbBlockUnit;
    const std::uint32_t stored = m_file.u32(block + 3);
    // The pointer's length must match the stored length exactly, and the data must end inside the
    // block.
    if (stored != length || singleBlobHeader + qsizetype(length) > blockSize)
        m_file.fail(u"%1 has length %2 but its blob block at offset %3 holds %4: the file is damaged"_s
                        .arg(where).arg(length).arg(block).arg(stored));
    m_file.require(block + singleBlobHeader, length, where);
    return QByteArray(reinterpret_cast<const char*>(m_file.at(block + singleBlobHeader, length)), length);
}

QByteArray BlobFile::readSlot(qsizetype block, int slot, std::uint32_t length, const QString& where) const
{
    // Slots run from 0 to 63. A pointer with low byte 0x40 (slot 64) fails here even when the
    // block is sub-allocated.
    if (m_file.u8(block) != subAllocatedBlock || slot >= slotsPerBlock)
        m_file.fail(u"%1 points at slot %2 of offset %3, which holds no such blob: the blob pointer or the file is damaged"_s
                        .arg(where).arg(slot).arg(block));
    // Each slot has a 5-byte entry in a table 12 bytes into the block, so slot 3's entry starts at
    // block + 27.
    const qsizetype entry = block + slotTableStart + slotEntrySize * slot;
    m_file.require(entry, slotEntrySize, where);
    const int start16 = m_file.u8(entry);
    const int chunks = m_file.u8(entry + 1);
    const int lastChunkBytes = m_file.u8(entry + 4);
    // The blob fills whole 16-byte chunks except the last one. For example, 3 chunks with 5 bytes
    // in the last give (3-1)*16 + 5 = 37 bytes.
    const qsizetype stored = chunks == 0 ? 0 : (chunks - 1) * 16 + lastChunkBytes;
    if (start16 == 0 || chunks == 0 || lastChunkBytes == 0 || lastChunkBytes > 16)
        m_file.fail(u"%1 points at an empty slot %2 of offset %3: the file is damaged"_s
                        .arg(where).arg(slot).arg(block));
    // The first entry byte is the blob's start within the block, in 16-byte units.
    const qsizetype start = 16 * qsizetype(start16);
    if (stored != qsizetype(length) || start + stored > mbBlockUnit)
        m_file.fail(u"%1 has length %2 but its slot at offset %3 holds %4: the file is damaged"_s
                        .arg(where).arg(length).arg(block).arg(stored));
    m_file.require(block + start, stored, where);
    return QByteArray(reinterpret_cast<const char*>(m_file.at(block + start, stored)), stored);
}

}  // namespace rl::platform::paradox
