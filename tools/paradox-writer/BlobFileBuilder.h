#pragma once

#include <QByteArray>

#include <cstdint>

namespace rl::paradox_writer {

// Builds the .MB file of a table: blobs up to 2048 bytes share 4 KiB blocks
// of 64 slots, longer ones get blocks of their own.
class BlobFileBuilder {
public:
    BlobFileBuilder();

    // Stores a blob and returns the pointer a record keeps for it.
    std::uint32_t add(const QByteArray& blob);
    const QByteArray& bytes() const { return m_bytes; }

private:
    std::uint32_t addSingle(const QByteArray& blob);
    std::uint32_t addToSlot(const QByteArray& blob);
    void startSlotBlock();

    QByteArray m_bytes;
    qsizetype m_slotBlock = -1;  // offset of the block being filled
    int m_nextSlot = 0;
    int m_nextChunk = 0;         // in 16-byte chunks from the block start
};

}  // namespace rl::paradox_writer
