/*
 * Converts field values between the byte encodings records use and Qt types. Integers and doubles
 * are stored big-endian with their order made bytewise (sign bit flipped, or a negative double
 * fully inverted), and all-zero bytes stand for null. Dates and timestamps count from the day
 * numbering anchored at julianDayOfDayZero. BCD values are a head byte with sign and decimal count
 * followed by 32 packed digits, each stored as 15 minus itself when negative.
 */
#include "platform/db/ValueCodec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

// Julian day of day 0 of the table's date numbering (31 December of 1 BC).
constexpr qint64 julianDayOfDayZero = 1721425;
constexpr qint64 millisecondsPerDay = 86400000;
// Digits in a BCD value: two per byte in the 16 bytes after the head byte.
constexpr int bcdDigits = 32;

bool allZero(const unsigned char* bytes, int size)
{
    return std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
}

}  // namespace

// Reads size bytes big-endian and flips the top bit back: for size 2, bytes 80 05 give 0x8005 ^
// 0x8000 = 5, and 7F FB give 0xFFFB, which sign-extends to -5.
std::optional<std::int32_t> decodeSortableInt(const unsigned char* bytes, int size)
{
    if (allZero(bytes, size))
        return std::nullopt;
    std::uint32_t raw = 0;
    for (int i = 0; i < size; ++i)
        raw = (raw << 8) | bytes[i];
    const std::uint32_t signBit = 1u << (size * 8 - 1);
    raw ^= signBit;
    if (size < 4 && (raw & signBit))
        raw |= ~((signBit << 1) - 1);  // sign-extend a short
    return static_cast<std::int32_t>(raw);
}

// Inverse of decodeSortableInt: flips the sign bit of the low size bytes and writes them most
// significant first, so for size 2 only the low 16 bits of value count.
void encodeSortableInt(std::int32_t value, int size, unsigned char* out)
{
    std::uint32_t raw = static_cast<std::uint32_t>(value) ^ (1u << (size * 8 - 1));
    for (int i = size - 1; i >= 0; --i) {
        out[i] = static_cast<unsigned char>(raw & 0xFF);
        raw >>= 8;
    }
}

std::optional<double> decodeSortableDouble(const unsigned char* bytes)
{
    std::uint64_t raw = 0;
    for (int i = 0; i < 8; ++i)
        raw = (raw << 8) | bytes[i];
    // A set top bit marks a stored non-negative value, whose sign bit was only set; otherwise
    // every bit was inverted from a negative one, and all-zero bytes are null.
    if (raw & (std::uint64_t(1) << 63))
        raw &= ~(std::uint64_t(1) << 63);
    else if (raw != 0)
        raw = ~raw;
    else
        return std::nullopt;
    return std::bit_cast<double>(raw);
}

void encodeSortableDouble(double value, unsigned char* out)
{
    // For example 1.0 (3FF0...) is stored as BFF0... and -1.0 (BFF0...) as 400FFF..., which sorts
    // below it bytewise.
    std::uint64_t raw = std::bit_cast<std::uint64_t>(value);
    if (raw & (std::uint64_t(1) << 63))
        raw = ~raw;
    else
        raw |= std::uint64_t(1) << 63;
    for (int i = 7; i >= 0; --i) {
        out[i] = static_cast<unsigned char>(raw & 0xFF);
        raw >>= 8;
    }
}

QDate dateFromDayNumber(std::int32_t day)
{
    // Day 1 maps to Julian day 1721426.
    return QDate::fromJulianDay(julianDayOfDayZero + day);
}

std::int32_t dayNumberFromDate(QDate date)
{
    return static_cast<std::int32_t>(date.toJulianDay() - julianDayOfDayZero);
}

std::optional<QTime> timeFromMilliseconds(std::int64_t ms)
{
    if (ms < 0 || ms >= millisecondsPerDay)
        return std::nullopt;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

std::optional<QDateTime> timestampFromMilliseconds(double ms)
{
    // Beyond this the day number no longer fits the date numbering.
    if (!std::isfinite(ms) || std::abs(ms) > 1e17)
        return std::nullopt;
    const auto whole = static_cast<std::int64_t>(std::llround(ms));
    // Floor division keeps the time of day in range: ms = -1 gives day -1 and 86399999 ms, which
    // is 23:59:59.999.
    const std::int64_t day = whole >= 0 ? whole / millisecondsPerDay
                                        : -((-whole + millisecondsPerDay - 1) / millisecondsPerDay);
    const QDate date = dateFromDayNumber(static_cast<std::int32_t>(day));
    const auto time = timeFromMilliseconds(whole - day * millisecondsPerDay);
    if (!date.isValid() || !time)
        return std::nullopt;
    return QDateTime(date, *time, Qt::UTC);
}

double millisecondsFromTimestamp(const QDateTime& value)
{
    return double(dayNumberFromDate(value.date())) * millisecondsPerDay
           + value.time().msecsSinceStartOfDay();
}

std::optional<bool> decodeLogical(unsigned char byte)
{
    if (byte == 0x80)
        return false;
    if (byte == 0x81)
        return true;
    return std::nullopt;
}

std::optional<QString> decodeBcd(const unsigned char* bytes)
{
    const unsigned char head = bytes[0];
    // Without bit 0x40 the value is null; with bit 0x80 it is positive; the low six bits give the
    // decimals.
    if (!(head & 0x40))
        return std::nullopt;
    const bool negative = !(head & 0x80);
    const int decimals = std::min(head & 0x3F, bcdDigits);
    QString digits;
    digits.reserve(bcdDigits);
    for (int i = 0; i < bcdDigits; ++i) {
        const unsigned char byte = bytes[1 + i / 2];
        int nibble = (i % 2 == 0) ? byte >> 4 : byte & 0x0F;
        if (negative)
            nibble = 15 - nibble;
        digits.append(QChar(u'0' + std::min(nibble, 9)));
    }
    QString whole = digits.left(bcdDigits - decimals);
    // Leading zeros are dropped but one is kept, so head C2 with digits ending in 1230 reads as
    // "12.30"; a negative zero gets no minus sign.
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = u"0"_s;
    QString text = whole;
    if (decimals > 0)
        text += u'.' + digits.right(decimals);
    const bool zero = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; });
    return negative && !zero ? u'-' + text : text;
}

bool encodeBcd(const QString& text, int decimals, unsigned char* out)
{
    QString body = text.trimmed();
    const bool negative = body.startsWith(u'-');
    if (negative || body.startsWith(u'+'))
        body.remove(0, 1);
    const qsizetype point = body.indexOf(u'.');
    QString whole = point < 0 ? body : body.left(point);
    QString fraction = point < 0 ? QString() : body.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    // Extra fractional digits are refused rather than rounded, and missing ones are padded with
    // zeros.
    if (fraction.size() > decimals)
        return false;
    fraction = fraction.leftJustified(decimals, u'0');
    const QString digits = whole + fraction;
    if (digits.size() > bcdDigits || decimals > bcdDigits)
        return false;
    const QString padded = digits.rightJustified(bcdDigits, u'0');
    std::memset(out, 0, 17);
    // For "-12.3" with 2 decimals the head is 0x42 and the digits 1230, padded to 32, are each
    // stored as 15 minus the digit.
    out[0] = static_cast<unsigned char>((negative ? 0x40 : 0xC0) | decimals);
    for (int i = 0; i < bcdDigits; ++i) {
        const QChar c = padded.at(i);
        // A non-digit, such as a second '.', returns false after out has been partly written.
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
        int nibble = c.unicode() - u'0';
        if (negative)
            nibble = 15 - nibble;
        out[1 + i / 2] |= static_cast<unsigned char>(i % 2 == 0 ? nibble << 4 : nibble);
    }
    return true;
}

}  // namespace rl::platform::paradox
