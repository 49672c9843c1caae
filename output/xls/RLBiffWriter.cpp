/*
 * Writes BIFF8 records into one growing buffer through m_data, a raw pointer that is refreshed
 * whenever the buffer is resized. begin remembers where the record starts and writes its header
 * with a zero length. Fields then go in through grow, and end fills in the length or, past
 * kMaxData, cuts the data into CONTINUE records. take hands the buffer over and leaves the writer
 * empty.
 */
#include "output/xls/RLBiffWriter.h"

#include "common/RLWin1252.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rl {

namespace {

constexpr qsizetype kHeaderSize = 4;
constexpr qsizetype kFirstRoom = 256;

void putU16(char* at, std::uint16_t value)
{
    qToLittleEndian(value, at);
}

// Characters that Windows-1252 holds at the same code: the text keeps them
// as they are.
bool isLatin1Kept(QChar c)
{
    return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
}

}  // namespace

void TRLBiffWriter::enlarge(qsizetype needed)
{
    // At least doubling: needing 300 bytes in a 256-byte buffer gives 512, so writing field by
    // field stays cheap. m_data is refreshed because resize may move the bytes.
    m_buffer.resize(std::max({needed, 2 * m_buffer.size(), kFirstRoom}));
    m_data = m_buffer.data();
}

QByteArray TRLBiffWriter::take()
{
    // Only the written bytes are handed over; the rest was spare room.
    m_buffer.truncate(m_size);
    m_data = nullptr;
    m_size = 0;
    m_recordStart = -1;
    return std::exchange(m_buffer, QByteArray());
}

void TRLBiffWriter::begin(std::uint16_t type)
{
    m_recordStart = m_size;
    char* header = grow(kHeaderSize);
    putU16(header, type);
    putU16(header + 2, 0);
}

void TRLBiffWriter::end()
{
    // The length counts data only, not the four header bytes.
    const qsizetype length = m_size - m_recordStart - kHeaderSize;
    if (length > kMaxData)
        splitLongRecord();
    else
        putU16(m_data + m_recordStart + 2, static_cast<std::uint16_t>(length));
    m_recordStart = -1;
}

void TRLBiffWriter::splitLongRecord()
{
    const qsizetype dataStart = m_recordStart + kHeaderSize;
    // The data past the first kMaxData bytes is copied out because the CONTINUE headers are
    // written where it lay: 10000 bytes become a record of 8224 and a CONTINUE of 1776.
    const QByteArray data(m_data + dataStart, m_size - dataStart);
    m_size = dataStart + kMaxData;
    putU16(m_data + m_recordStart + 2, static_cast<std::uint16_t>(kMaxData));
    for (qsizetype from = kMaxData; from < data.size(); from += kMaxData) {
        const QByteArrayView piece = QByteArrayView(data).sliced(from, std::min(kMaxData, data.size() - from));
        char* header = grow(kHeaderSize);
        putU16(header, kContinue);
        putU16(header + 2, static_cast<std::uint16_t>(piece.size()));
        raw(piece);
    }
}

void TRLBiffWriter::raw(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        std::memcpy(grow(bytes.size()), bytes.data(), std::size_t(bytes.size()));
}

TRLBiffWriter& TRLBiffWriter::f64(double value)
{
    std::uint64_t bits = 0;
    // memcpy takes the double's bits as they are, written as eight little-endian bytes.
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, grow(8));
    return *this;
}

TRLBiffWriter& TRLBiffWriter::zeros(int count)
{
    if (count > 0)
        std::memset(grow(count), 0, std::size_t(count));
    return *this;
}

TRLBiffWriter& TRLBiffWriter::utf16(QStringView text)
{
    // One unit per QChar, so a character outside the Basic Multilingual Plane takes two units,
    // four bytes.
    char* at = grow(2 * text.size());
    for (const QChar c : text) {
        putU16(at, c.unicode());
        at += 2;
    }
    return *this;
}

void TRLBiffWriter::patchU32(qsizetype position, std::uint32_t value)
{
    qToLittleEndian(value, m_data + position);
}

QString singleByteText(const QString& text)
{
    // Most texts are kept whole: no conversion and no copy for them.
    if (std::all_of(text.begin(), text.end(), isLatin1Kept))
        return text;
    return fromWin1252(toWin1252(text));
}

}  // namespace rl
