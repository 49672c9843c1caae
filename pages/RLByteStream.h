#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QtEndian>

#include <cstdint>

namespace rl {

// The error every damaged page stream or record raises.
[[noreturn]] void throwCorrupted();

// Little-endian encoder of the page formats (surface stream, page records,
// report file). It appends to a byte array that the caller writes out in one
// go, so a page costs one file write. While writing, the array may hold spare
// room past what was written (resizing it for every field was a tenth of the
// time of storing a page); finish(), or the writer's end, cuts it to size.
class TRLByteWriter {
public:
    explicit TRLByteWriter(QByteArray& target) : m_bytes(target), m_size(target.size()) {}
    ~TRLByteWriter() { finish(); }
    TRLByteWriter(const TRLByteWriter&) = delete;
    TRLByteWriter& operator=(const TRLByteWriter&) = delete;

    // Cuts the target to what was written, for reading it while the writer
    // still exists.
    void finish() { m_bytes.resize(m_size); }

    // Inline: a page writes some forty of these for each of its objects.
    void writeByte(std::uint8_t value) { *grow(1) = static_cast<char>(value); }
    void writeInt16(std::int16_t value) { qToLittleEndian(value, grow(2)); }
    void writeInt32(std::int32_t value) { qToLittleEndian(value, grow(4)); }
    void writeBytes(QByteArrayView bytes);
    // A signed 32-bit byte length followed by the bytes, no terminator.
    void writeString(QByteArrayView bytes);
    // The same for text, in its Windows-1252 form.
    void writeWin1252String(QStringView text);

    // A 32-bit place holder to be filled in once what follows it is known.
    qsizetype reserveInt32();
    void patchInt32(qsizetype position, std::int32_t value);

    qsizetype size() const { return m_size; }

private:
    // Room for count more bytes at the end of what was written.
    char* grow(qsizetype count)
    {
        if (m_size + count > m_room)
            enlarge(count);
        char* at = m_data + m_size;
        m_size += count;
        return at;
    }
    void enlarge(qsizetype count);

    QByteArray& m_bytes;
    qsizetype m_size;
    char* m_data = nullptr;  // m_bytes' own bytes once the writer has made room
    qsizetype m_room = 0;  // bytes usable from m_data
};

// Little-endian decoder over bytes that came from outside. Every read is
// checked against what remains; running short raises "File is corrupted!".
class TRLByteReader {
public:
    explicit TRLByteReader(QByteArrayView bytes) : m_bytes(bytes) {}

    std::uint8_t readByte() { return static_cast<std::uint8_t>(*take(1)); }
    std::int16_t readInt16() { return qFromLittleEndian<std::int16_t>(take(2)); }
    std::int32_t readInt32() { return qFromLittleEndian<std::int32_t>(take(4)); }
    QByteArrayView readBytes(qsizetype count);
    QByteArrayView readString();
    // A count of items that each take at least itemSize bytes: a negative
    // count or one that cannot fit in what remains is damage.
    std::int32_t readCount(qsizetype itemSize);

    qsizetype position() const { return m_position; }
    qsizetype remaining() const { return m_bytes.size() - m_position; }

private:
    // The next count bytes, checked against what remains.
    const char* take(qsizetype count)
    {
        if (count > remaining())
            throwCorrupted();
        const char* at = m_bytes.data() + m_position;
        m_position += count;
        return at;
    }

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

}  // namespace rl
