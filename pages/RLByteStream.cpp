#include "pages/RLByteStream.h"

#include "common/RLError.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace rl {

void throwCorrupted()
{
    throw RLError(u"File is corrupted!"_s);
}

void TRLByteWriter::enlarge(qsizetype count)
{
    m_bytes.resize(std::max<qsizetype>(2 * (m_size + count), 256));
    m_data = m_bytes.data();
    m_room = m_bytes.size();
}

void TRLByteWriter::writeByte(std::uint8_t value)
{
    *grow(1) = static_cast<char>(value);
}

void TRLByteWriter::writeInt16(std::int16_t value)
{
    qToLittleEndian(value, grow(2));
}

void TRLByteWriter::writeInt32(std::int32_t value)
{
    qToLittleEndian(value, grow(4));
}

void TRLByteWriter::writeBytes(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        std::memcpy(grow(bytes.size()), bytes.data(), static_cast<std::size_t>(bytes.size()));
}

void TRLByteWriter::writeString(QByteArrayView bytes)
{
    writeInt32(static_cast<std::int32_t>(bytes.size()));
    writeBytes(bytes);
}

qsizetype TRLByteWriter::reserveInt32()
{
    const qsizetype position = m_size;
    writeInt32(0);
    return position;
}

void TRLByteWriter::patchInt32(qsizetype position, std::int32_t value)
{
    Q_ASSERT(position >= 0 && position + 4 <= m_size);
    qToLittleEndian(value, (m_data ? m_data : m_bytes.data()) + position);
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
    return qFromLittleEndian<std::int16_t>(readBytes(2).data());
}

std::int32_t TRLByteReader::readInt32()
{
    return qFromLittleEndian<std::int32_t>(readBytes(4).data());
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
