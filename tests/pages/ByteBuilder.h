/*
 * Assembles test byte strings by chaining appends onto one QByteArray, with each call returning
 * the builder so that fields are written in call order. Integers go out least significant byte
 * first. Strings and object bodies carry an int32 length prefix ahead of their bytes.
 */
#pragma once

#include <QByteArray>

#include <cstdint>

namespace rl::test {

// Builds expected little-endian byte strings by hand, field by field.
class ByteBuilder {
public:
    ByteBuilder& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    ByteBuilder& u8(std::uint8_t value)
    {
        m_bytes.append(static_cast<char>(value));
        return *this;
    }
    ByteBuilder& i16(std::int16_t value)
    {
        const auto v = static_cast<std::uint16_t>(value);
        // Two's complement, low byte first: -2 is 0xFFFE and is written FE FF.
        return u8(v & 0xFF).u8(v >> 8);
    }
    ByteBuilder& i32(std::int32_t value)
    {
        const auto v = static_cast<std::uint32_t>(value);
        return u8(v & 0xFF).u8((v >> 8) & 0xFF).u8((v >> 16) & 0xFF).u8(v >> 24);
    }
    ByteBuilder& str(const QByteArray& bytes)
    {
        // The prefix is the byte count, so "abc" becomes 03 00 00 00 61 62 63.
        return i32(static_cast<std::int32_t>(bytes.size())).raw(bytes);
    }
    // One object: type code, body length, body.
    ByteBuilder& object(std::uint8_t code, const QByteArray& body)
    {
        return u8(code).str(body);
    }
    // The six base fields of every object body.
    ByteBuilder& base(int left, int top, int right, int bottom, int group, int reserved = 0)
    {
        return i32(left).i32(top).i32(right).i32(bottom).i32(group).i32(reserved);
    }

    const QByteArray& bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

inline QByteArray surfaceSignature()
{
    // The explicit length keeps exactly 18 bytes, ending with 0x1A, with no terminating zero.
    return QByteArray("RLGraphicSurface3\x1A", 18);
}

}  // namespace rl::test
