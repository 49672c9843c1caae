#pragma once

#include "platform/db/ByteView.h"

#include <cstdint>

namespace rl::platform::paradox {

// The .MB file beside a table: blobs too long for their field's leader, in
// blocks of one big blob each or of up to 64 small ones.
class BlobFile {
public:
    // Raises ParadoxError when the file does not start with a blob header block.
    explicit BlobFile(ByteView file);

    // The blob a record's pointer names: its low byte is the slot (0xFF for a
    // block of its own), the rest the block's offset. `where` says whose blob
    // it is, for the message when the pointer or the block is damaged.
    QByteArray read(std::uint32_t pointer, std::uint32_t length, const QString& where) const;

private:
    QByteArray readSingle(qsizetype block, std::uint32_t length, const QString& where) const;
    QByteArray readSlot(qsizetype block, int slot, std::uint32_t length, const QString& where) const;

    ByteView m_file;
};

}  // namespace rl::platform::paradox
