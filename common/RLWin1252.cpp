/*
 * Converts between QString and Windows-1252 bytes. Encoding passes ASCII and 0xA0..0xFF straight
 * through, looks other characters up in kHigh and writes '?' for anything else. Decoding maps
 * 0x80..0x9F through the same table and every other byte to the equal code point, so text that
 * encodes without '?' decodes back unchanged. Both toWin1252 overloads go through encoded and
 * writeWin1252.
 */
#include "common/RLWin1252.h"

#include <array>

namespace rl {
namespace {

// Code points of 0x80..0x9F; the five holes of the code page map to
// themselves, as the platform's conversion does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isLatin1Like(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

char encodeHigh(char16_t c)
{
    // A linear search over the 32 entries; index i gives byte 0x80 + i, so U+20AC at index 0
    // becomes 0x80.
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

void noteUnmapped(QStringView character, QString* unmapped)
{
    // contains keeps each character listed once, however often it occurs.
    if (unmapped && !unmapped->contains(character))
        unmapped->append(character);
}

}  // namespace

qsizetype writeWin1252(QStringView text, char* out, QString* unmapped)
{
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (isLatin1Like(c)) {
            out[written++] = static_cast<char>(c);
            continue;
        }
        // A valid surrogate pair is one character: both units are consumed for a single '?'. A
        // lone surrogate falls through to the lookup and becomes its own '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            noteUnmapped(text.mid(i, 2), unmapped);  // one character outside the code page, one '?'
            out[written++] = '?';
            ++i;
            continue;
        }
        const char byte = encodeHigh(c);
        // A real '?' already took the Latin-1 branch, so '?' here can only mean the lookup failed.
        if (byte == '?')
            noteUnmapped(text.mid(i, 1), unmapped);
        out[written++] = byte;
    }
    return written;
}

namespace {

QByteArray encoded(const QString& text, QString* unmapped)
{
    // Each UTF-16 unit yields at most one byte, so text.size() bytes always suffice; truncate
    // drops what surrogate pairs saved.
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(writeWin1252(text, out.data(), unmapped));
    return out;
}

}  // namespace

QByteArray toWin1252(const QString& text, QString& unmapped)
{
    return encoded(text, &unmapped);
}

QByteArray toWin1252(const QString& text)
{
    return encoded(text, nullptr);
}

QString fromWin1252(const char* data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        dst[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

QString fromWin1252(const QByteArray& bytes)
{
    return fromWin1252(bytes.constData(), bytes.size());
}

}  // namespace rl
