#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

namespace rl::platform::paradox {

// Field values as records store them: big-endian "sortable" encodings in
// which all-zero bytes mean null and a byte-wise comparison of two values
// gives their numeric order.

// Short (size 2) and long, autoincrement, date and time (size 4) integers.
std::optional<std::int32_t> decodeSortableInt(const unsigned char* bytes, int size);
void encodeSortableInt(std::int32_t value, int size, unsigned char* out);

// Number, money and timestamp doubles.
std::optional<double> decodeSortableDouble(const unsigned char* bytes);
void encodeSortableDouble(double value, unsigned char* out);

// Day 1 is 1 January of year 1 in the proleptic Gregorian calendar.
QDate dateFromDayNumber(std::int32_t day);
std::int32_t dayNumberFromDate(QDate date);

// Milliseconds since midnight; none when out of a day's range.
std::optional<QTime> timeFromMilliseconds(std::int64_t ms);
// Milliseconds since the start of day 0 of the date numbering; none when the
// time of day or the date is out of range. The result carries no time zone.
std::optional<QDateTime> timestampFromMilliseconds(double ms);
double millisecondsFromTimestamp(const QDateTime& value);

// Logical: 0x80 false, 0x81 true, 0 null; none for null or a damaged byte.
std::optional<bool> decodeLogical(unsigned char byte);

// BCD in 17 bytes: the number as decimal text with the stored number of
// decimals ("-12.30"); none for null. Digits beyond 9 (written by some
// engines in the lowest places) read as 9.
std::optional<QString> decodeBcd(const unsigned char* bytes);
// Writes decimal text ("-12.3") with the given decimals; false when the text
// is not a number or needs more than 32 digits.
bool encodeBcd(const QString& text, int decimals, unsigned char* out);

}  // namespace rl::platform::paradox
