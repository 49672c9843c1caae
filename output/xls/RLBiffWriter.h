#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace rl {

// Appends BIFF8 records to a byte array: a 16-bit type, a 16-bit data length
// and the data, little-endian. A record is opened with begin(), filled field
// by field and closed with end(); data longer than 8224 bytes is split, the
// rest going into CONTINUE records.
class TRLBiffWriter {
public:
    // The most data one record holds.
    static constexpr qsizetype kMaxData = 8224;
    static constexpr std::uint16_t kContinue = 0x003C;
    // The flag byte of a string written as UTF-16LE.
    static constexpr std::uint8_t kUtf16 = 1;

    explicit TRLBiffWriter(QByteArray& target) : m_out(target) {}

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
    // Records given whole, headers included.
    void raw(QByteArrayView records) { m_out.append(records); }

    TRLBiffWriter& u8(std::uint8_t value);
    TRLBiffWriter& u16(std::uint16_t value);
    TRLBiffWriter& u32(std::uint32_t value);
    TRLBiffWriter& f64(double value);
    TRLBiffWriter& zeros(int count);
    // UTF-16LE code units, no length.
    TRLBiffWriter& utf16(const QString& text);

    // Where the next byte goes, from the start of the target.
    qsizetype size() const { return m_out.size(); }
    // Overwrites 32 bits already written.
    void patchU32(qsizetype position, std::uint32_t value);

private:
    // Room for count more bytes at the end, to be filled in.
    char* grow(qsizetype count);
    void splitLongRecord();

    QByteArray& m_out;
    qsizetype m_recordStart = -1;
};

// The text as the file holds it: what Windows-1252 can hold, other
// characters turned into '?'. Its size is the character count written.
QString singleByteText(const QString& text);

}  // namespace rl
