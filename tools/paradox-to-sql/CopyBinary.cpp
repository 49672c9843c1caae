/*
 * Encodes rows into PostgreSQL's binary COPY stream. The stream is a fixed header, then for each
 * row a 16-bit field count and each field as a 32-bit big-endian length followed by its bytes, and
 * finally a -1 trailer. Callers must append the header first, then for each row call
 * appendRowStart with the field count followed by exactly that many appendBinaryField calls, and
 * end with the trailer. Dates and timestamps count from 2000-01-01, and decimals are rebuilt from
 * their text into numeric's base-10000 form.
 */
#include "CopyBinary.h"

#include "common/RLError.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtEndian>

#include <bit>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

namespace {

// PostgreSQL counts dates and times from 2000-01-01.
const qint64 postgresEpochDay = QDate(2000, 1, 1).toJulianDay();
constexpr qint64 microsecondsPerDay = 86400LL * 1000000;

template <class Integer>
void appendBigEndian(std::string& out, Integer value)
{
    // Converted to network byte order before its bytes are copied, as every integer in the stream
    // must be.
    const Integer big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), sizeof big);
}

void appendLength(std::string& out, qsizetype length)
{
    appendBigEndian<qint32>(out, static_cast<qint32>(length));
}

void appendBytes(std::string& out, const QByteArray& bytes)
{
    appendLength(out, bytes.size());
    out.append(bytes.constData(), std::size_t(bytes.size()));
}

qint64 microseconds(const QTime& time)
{
    // Times keep millisecond precision, so the last three digits of the microsecond count are
    // always zero.
    return qint64(time.msecsSinceStartOfDay()) * 1000;
}

// numeric's binary form: base-10000 digits with a weight, a sign and the
// number of decimals shown.
void appendNumeric(std::string& out, const QString& text)
{
    QString digits = text.trimmed();
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    const auto isDigits = [](const QString& part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // isDigits is true for an empty part, so "5." and ".5" pass, while "", "-" and "." are
    // refused.
    if ((whole.isEmpty() && fraction.isEmpty()) || !isDigits(whole) || !isDigits(fraction))
        throw RLError(u"%1 is not a decimal number"_s.arg(text));
    const int scale = int(fraction.size());
    // Worked example: "-12345.6" gives scale 1, the whole part padded to 00012345 and the fraction
    // to 6000, groups 0001 2345 6000, weight 1 and sign 0x4000, which reads as 1×10000 + 2345 +
    // 6000/10000. For "0.05" the leading zero group is dropped, so weight becomes -1 with the
    // single digit 500.
    whole = QString((4 - whole.size() % 4) % 4, u'0') + whole;
    fraction += QString((4 - fraction.size() % 4) % 4, u'0');
    const QString all = whole + fraction;
    std::vector<qint16> groups;
    for (qsizetype i = 0; i < all.size(); i += 4)
        groups.push_back(qint16(all.mid(i, 4).toInt()));
    int weight = int(whole.size() / 4) - 1;
    std::size_t first = 0;
    while (first < groups.size() && groups[first] == 0) {
        ++first;
        --weight;
    }
    std::size_t end = groups.size();
    while (end > first && groups[end - 1] == 0)
        --end;
    // When all digits are zero there are no digit groups, weight is 0 and the sign is positive
    // even for "-0.00", while the scale is kept.
    if (first == end)
        weight = 0;
    appendLength(out, 8 + 2 * qsizetype(end - first));
    appendBigEndian<qint16>(out, qint16(end - first));
    appendBigEndian<qint16>(out, qint16(weight));
    appendBigEndian<quint16>(out, negative && first != end ? 0x4000 : 0x0000);
    appendBigEndian<qint16>(out, qint16(scale));
    for (std::size_t i = first; i < end; ++i)
        appendBigEndian<qint16>(out, groups[i]);
}

}  // namespace

void appendCopyHeader(std::string& out)
{
    // This is the 11-byte signature, including its embedded zero byte, which is why the length is
    // given explicitly.
    out.append("PGCOPY\n\377\r\n\0", 11);
    appendBigEndian<qint32>(out, 0);  // flags
    appendBigEndian<qint32>(out, 0);  // header extension length
}

void appendCopyTrailer(std::string& out)
{
    appendBigEndian<qint16>(out, -1);
}

void appendRowStart(std::string& out, int fields)
{
    appendBigEndian<qint16>(out, qint16(fields));
}

void appendBinaryField(std::string& out, const QVariant& value, ColumnType type)
{
    if (value.isNull()) {
        appendLength(out, -1);
        return;
    }
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Memo:
        if (value.typeId() == QMetaType::QString)
            appendBytes(out, static_cast<const QString*>(value.constData())->toUtf8());
        else
            appendBytes(out, value.toString().toUtf8());
        return;
    case ColumnType::Float:
        appendLength(out, 8);
        appendBigEndian<quint64>(out, std::bit_cast<quint64>(value.toDouble()));
        return;
    case ColumnType::SmallInt:
        appendLength(out, 2);
        appendBigEndian<qint16>(out, qint16(value.toInt()));
        return;
    case ColumnType::Integer:
        appendLength(out, 4);
        appendBigEndian<qint32>(out, qint32(value.toLongLong()));
        return;
    case ColumnType::Boolean:
        appendLength(out, 1);
        out.push_back(value.toBool() ? '\1' : '\0');
        return;
    case ColumnType::Date:
        appendLength(out, 4);
        // Days since 2000-01-01: 2000-01-02 gives 1, and earlier dates give negative values.
        appendBigEndian<qint32>(out, qint32(value.toDate().toJulianDay() - postgresEpochDay));
        return;
    case ColumnType::Time:
        appendLength(out, 8);
        appendBigEndian<qint64>(out, microseconds(value.toTime()));
        return;
    case ColumnType::Timestamp: {
        // A timestamp without time zone: the date and time as they read.
        const QDateTime stamp = value.toDateTime();
        appendLength(out, 8);
        // Whole days in microseconds plus the time of day: 2000-01-02 00:00:01 gives 86400000000 +
        // 1000000.
        appendBigEndian<qint64>(out, (stamp.date().toJulianDay() - postgresEpochDay) * microsecondsPerDay
                                         + microseconds(stamp.time()));
        return;
    }
    case ColumnType::Binary: appendBytes(out, value.toByteArray()); return;
    case ColumnType::Decimal: appendNumeric(out, value.toString()); return;
    }
}

}  // namespace rl::import
