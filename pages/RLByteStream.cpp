#include "pages/RLByteStream.h"

#include "common/RLError.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace rl {

void throwCorrupted()
{
    throw RLError(u"File is corrupted!"_s);
}

void TRLByteWriter::writeByte(std::uint8_t value)
{
    m_bytes.append(static_cast<char>(value));
}

void TRLByteWriter::writeInt16(std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    const char bytes[2] = {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
    m_bytes.append(bytes, 2);
}

void TRLByteWriter::writeInt32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF), static_cast<char>(bits >> 24)};
    m_bytes.append(bytes, 4);
}

void TRLByteWriter::writeBytes(QByteArrayView bytes)
{
    m_bytes.append(bytes.data(), bytes.size());
}

void TRLByteWriter::writeString(QByteArrayView bytes)
{
    writeInt32(static_cast<std::int32_t>(bytes.size()));
    writeBytes(bytes);
}

qsizetype TRLByteWriter::reserveInt32()
{
    const qsizetype position = m_bytes.size();
    writeInt32(0);
    return position;
}

void TRLByteWriter::patchInt32(qsizetype position, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        m_bytes[position + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

QByteArrayView TRLByteReader::readBytes(qsizetype count)
{
    if (count < 0 || count > remaining())
        throwCorrupted();
    const QByteArrayView bytes = m_bytes.sliced(m_position, count);
    m_position += count;
    return bytes;
}

std::uint8_t TRLByteReader::readByte()
{
    return static_cast<std::uint8_t>(readBytes(1)[0]);
}

std::int16_t TRLByteReader::readInt16()
{
    const QByteArrayView b = readBytes(2);
    const auto bits = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[0])
                                                 | (static_cast<std::uint8_t>(b[1]) << 8));
    return static_cast<std::int16_t>(bits);
}

std::int32_t TRLByteReader::readInt32()
{
    const QByteArrayView b = readBytes(4);
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<std::uint8_t>(b[i]);
    return static_cast<std::int32_t>(bits);
}

QByteArrayView TRLByteReader::readString()
{
    return readBytes(readInt32());
}

std::int32_t TRLByteReader::readCount(qsizetype itemSize)
{
    const std::int32_t count = readInt32();
    if (count < 0 || (itemSize > 0 && count > remaining() / itemSize))
        throwCorrupted();
    return count;
}

}  // namespace rl
