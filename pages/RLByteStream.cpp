/*
 * Holds the out-of-line part of the little-endian page codec. The writer grows its buffer, writes
 * length-prefixed strings and fills in reserved 32-bit slots. The reader checks counts and lengths
 * and throws RLError through throwCorrupted on damage.
 */
#include "pages/RLByteStream.h"

#include "common/RLError.h"
#include "common/RLWin1252.h"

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
    // Doubles past the need, with at least 256 bytes: at 300 written and 4 asked, the array
    // becomes 608. The pointer and room are taken again because resizing may move the bytes.
    m_bytes.resize(std::max<qsizetype>(2 * (m_size + count), 256));
    m_data = m_bytes.data();
    m_room = m_bytes.size();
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

void TRLByteWriter::writeWin1252String(QStringView text)
{
    // Room for one byte per UTF-16 unit; a surrogate pair takes one.
    char* at = grow(4 + text.size());
    // Writes the byte count into the 4 reserved bytes. It then gives back the unused room: 3 units
    // holding one surrogate pair grow 7 bytes, use 6 and return 1.
    const qsizetype written = writeWin1252(text, at + 4, nullptr);
    qToLittleEndian(static_cast<std::int32_t>(written), at);
    m_size -= text.size() - written;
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
    // Without a grown buffer, nothing has been written, so the position lies in what the target
    // held at construction.
    qToLittleEndian(value, (m_data ? m_data : m_bytes.data()) + position);
}

QByteArrayView TRLByteReader::readBytes(qsizetype count)
{
    // readString passes a length read from the stream, which may be negative.
    if (count < 0)
        throwCorrupted();
    return QByteArrayView(take(count), count);
}

QByteArrayView TRLByteReader::readString()
{
    return readBytes(readInt32());
}

std::int32_t TRLByteReader::readCount(qsizetype itemSize)
{
    const std::int32_t count = readInt32();
    // With 8-byte items and 20 bytes left, a count of 3 is refused before any item is read.
    if (count < 0 || (itemSize > 0 && count > remaining() / itemSize))
        throwCorrupted();
    return count;
}

}  // namespace rl
