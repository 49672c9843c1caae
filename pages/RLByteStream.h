#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace rl {

// Little-endian encoder of the page formats (surface stream, page records,
// report file). It appends to a byte array that the caller writes out in one
// go, so a page costs one file write.
class TRLByteWriter {
public:
    explicit TRLByteWriter(QByteArray& target) : m_bytes(target) {}

    void writeByte(std::uint8_t value);
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    void writeBytes(QByteArrayView bytes);
    // A signed 32-bit byte length followed by the bytes, no terminator.
    void writeString(QByteArrayView bytes);

    // A 32-bit place holder to be filled in once what follows it is known.
    qsizetype reserveInt32();
    void patchInt32(qsizetype position, std::int32_t value);

    qsizetype size() const { return m_bytes.size(); }

private:
    char* grow(qsizetype count);

    QByteArray& m_bytes;
};

// Little-endian decoder over bytes that came from outside. Every read is
// checked against what remains; running short raises "File is corrupted!".
class TRLByteReader {
public:
    explicit TRLByteReader(QByteArrayView bytes) : m_bytes(bytes) {}

    std::uint8_t readByte();
    std::int16_t readInt16();
    std::int32_t readInt32();
    QByteArrayView readBytes(qsizetype count);
    QByteArrayView readString();
    // A count of items that each take at least itemSize bytes: a negative
    // count or one that cannot fit in what remains is damage.
    std::int32_t readCount(qsizetype itemSize);

    qsizetype position() const { return m_position; }
    qsizetype remaining() const { return m_bytes.size() - m_position; }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

// The error every damaged page stream or record raises.
[[noreturn]] void throwCorrupted();

}  // namespace rl
