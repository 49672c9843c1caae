#pragma once

#include <QByteArray>

#include <cstdint>

namespace rl::paradox_writer {

// Stores little-endian numbers at fixed offsets of a buffer already sized.
inline void putU8(QByteArray& bytes, qsizetype offset, unsigned value)
{
    bytes[offset] = static_cast<char>(value & 0xFF);
}

inline void putU16(QByteArray& bytes, qsizetype offset, unsigned value)
{
    putU8(bytes, offset, value);
    putU8(bytes, offset + 1, value >> 8);
}

inline void putU32(QByteArray& bytes, qsizetype offset, std::uint32_t value)
{
    putU16(bytes, offset, value & 0xFFFF);
    putU16(bytes, offset + 2, value >> 16);
}

}  // namespace rl::paradox_writer
