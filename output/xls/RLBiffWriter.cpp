#include "output/xls/RLBiffWriter.h"

#include "common/RLWin1252.h"

#include <QtEndian>

#include <cstring>

namespace rl {

namespace {

constexpr qsizetype kHeaderSize = 4;

void putU16(char* at, std::uint16_t value)
{
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
}

QByteArray recordHeader(std::uint16_t type, qsizetype length)
{
    QByteArray header(kHeaderSize, '\0');
    putU16(header.data(), type);
    putU16(header.data() + 2, static_cast<std::uint16_t>(length));
    return header;
}

}  // namespace

void TRLBiffWriter::begin(std::uint16_t type)
{
    m_recordStart = m_out.size();
    m_out.append(recordHeader(type, 0));
}

void TRLBiffWriter::end()
{
    const qsizetype length = m_out.size() - m_recordStart - kHeaderSize;
    if (length > kMaxData)
        splitLongRecord();
    else
        putU16(m_out.data() + m_recordStart + 2, static_cast<std::uint16_t>(length));
    m_recordStart = -1;
}

void TRLBiffWriter::splitLongRecord()
{
    const QByteArray data = m_out.mid(m_recordStart + kHeaderSize);
    m_out.truncate(m_recordStart + kHeaderSize + kMaxData);
    putU16(m_out.data() + m_recordStart + 2, static_cast<std::uint16_t>(kMaxData));
    for (qsizetype from = kMaxData; from < data.size(); from += kMaxData) {
        const QByteArray piece = data.mid(from, kMaxData);
        m_out.append(recordHeader(kContinue, piece.size()));
        m_out.append(piece);
    }
}

char* TRLBiffWriter::grow(qsizetype count)
{
    // Resizing in place: appending went through the array's general insert,
    // which cost most of the time of writing a large workbook.
    const qsizetype at = m_out.size();
    m_out.resize(at + count);
    return m_out.data() + at;
}

TRLBiffWriter& TRLBiffWriter::u8(std::uint8_t value)
{
    *grow(1) = static_cast<char>(value);
    return *this;
}

TRLBiffWriter& TRLBiffWriter::u16(std::uint16_t value)
{
    qToLittleEndian(value, grow(2));
    return *this;
}

TRLBiffWriter& TRLBiffWriter::u32(std::uint32_t value)
{
    qToLittleEndian(value, grow(4));
    return *this;
}

TRLBiffWriter& TRLBiffWriter::f64(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, grow(8));
    return *this;
}

TRLBiffWriter& TRLBiffWriter::zeros(int count)
{
    std::memset(grow(count), 0, std::size_t(count));
    return *this;
}

TRLBiffWriter& TRLBiffWriter::utf16(const QString& text)
{
    char* at = grow(2 * text.size());
    for (const QChar c : text) {
        putU16(at, c.unicode());
        at += 2;
    }
    return *this;
}

void TRLBiffWriter::patchU32(qsizetype position, std::uint32_t value)
{
    putU16(m_out.data() + position, static_cast<std::uint16_t>(value & 0xFFFF));
    putU16(m_out.data() + position + 2, static_cast<std::uint16_t>(value >> 16));
}

QString singleByteText(const QString& text)
{
    return fromWin1252(toWin1252(text));
}

}  // namespace rl
