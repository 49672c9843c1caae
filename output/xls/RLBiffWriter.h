#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtEndian>

#include <cstdint>

namespace rl {

// Builds BIFF8 records in a buffer of its own: a 16-bit type, a 16-bit data
// length and the data, little-endian. A record is opened with begin(),
// filled field by field and closed with end(); data longer than 8224 bytes
// is split, the rest going into CONTINUE records.
class TRLBiffWriter {
public:
    // The most data one record holds.
    static constexpr qsizetype kMaxData = 8224;
    static constexpr std::uint16_t kContinue = 0x003C;
    // The flag byte of a string written as UTF-16LE.
    static constexpr std::uint8_t kUtf16 = 1;

    TRLBiffWriter() = default;
    // Not copied: the writer writes through a pointer into its buffer.
    TRLBiffWriter(const TRLBiffWriter&) = delete;
    TRLBiffWriter& operator=(const TRLBiffWriter&) = delete;

    void begin(std::uint16_t type);
    void end();
    // A record without data.
    void empty(std::uint16_t type)
    {
        begin(type);
        end();
    }
    // A record whose data is one 16-bit value.
    void shortRecord(std::uint16_t type, std::uint16_t value)
    {
        begin(type);
        u16(value);
        end();
    }
    // Bytes given whole: records with their headers, or record data.
    void raw(QByteArrayView bytes);

    // Inline: a large workbook writes millions of fields.
    TRLBiffWriter& u8(std::uint8_t value)
    {
        *grow(1) = static_cast<char>(value);
        return *this;
    }
    TRLBiffWriter& u16(std::uint16_t value)
    {
        qToLittleEndian(value, grow(2));
        return *this;
    }
    TRLBiffWriter& u32(std::uint32_t value)
    {
        qToLittleEndian(value, grow(4));
        return *this;
    }
    TRLBiffWriter& f64(double value);
    TRLBiffWriter& zeros(int count);
    // UTF-16LE code units, no length.
    TRLBiffWriter& utf16(QStringView text);

    // Where the next byte goes, from the start of the buffer.
    qsizetype size() const { return m_size; }
    // Overwrites 32 bits already written.
    void patchU32(qsizetype position, std::uint32_t value);

    // What was written so far, valid until the next write.
    QByteArrayView bytes() const { return QByteArrayView(m_data, m_size); }
    // Empties the buffer, keeping its room for what comes next.
    void clear()
    {
        m_size = 0;
        m_recordStart = -1;
    }
    // Hands over what was written; the writer starts empty.
    QByteArray take();

private:
    // Room for count more bytes at the end, to be filled in. Fields are
    // written straight into the buffer: growing a QByteArray field by field
    // cost most of the time of writing a large workbook.
    char* grow(qsizetype count)
    {
        if (m_size + count > m_buffer.size())
            enlarge(m_size + count);
        char* at = m_data + m_size;
        m_size += count;
        return at;
    }
    void enlarge(qsizetype needed);
    void splitLongRecord();

    QByteArray m_buffer;  // its whole size is room; m_size bytes are written
    char* m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_recordStart = -1;
};

// The text as the file holds it: what Windows-1252 can hold, other
// characters turned into '?'. Its size is the character count written.
QString singleByteText(const QString& text);

}  // namespace rl
