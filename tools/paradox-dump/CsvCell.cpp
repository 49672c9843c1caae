/*
 * Turns one stored value of a Paradox table into the text of a CSV cell. The form is chosen by the
 * field's declared kind rather than by the value's runtime type, and the helpers give ISO dates
 * and times and numbers that read back exactly.
 */
#include "CsvCell.h"

#include <QDateTime>

#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace rl::tools {

using platform::paradox::FieldKind;

namespace {

QString isoDate(QDate date)
{
    const int year = date.year();
    // Negative years get their sign before the padded magnitude: year 987 gives "0987", and year
    // -44 gives "-0044".
    return u"%1%2-%3-%4"_s.arg(year < 0 ? u"-"_s : QString())
        .arg(std::abs(year), 4, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.day(), 2, 10, QChar(u'0'));
}

QString isoTime(QTime time)
{
    // Milliseconds always take three digits: 7:05:09 plus 40 ms gives "07:05:09.040".
    return time.toString(u"HH:mm:ss.zzz"_s);
}

QString blobLength(const QVariant& value)
{
    return u"<%1 bytes>"_s.arg(value.toByteArray().size());
}

}  // namespace

QString shortestNumberText(double value)
{
    const double magnitude = std::abs(value);
    // The fixed form is used only where it stays short. to_chars without a precision writes the
    // fewest digits that read back exactly: 0.1 gives "0.1" and 1e20 gives "1e+20". NaN fails both
    // comparisons and takes the scientific branch, while -0.0 compares equal to 0 and prints "-0".
    const bool plain = value == 0 || (magnitude >= 1e-5 && magnitude < 1e16);
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    return QString::fromLatin1(text, result.ptr - text);
}

QString csvCellText(const platform::paradox::ParadoxTable& table, int record, int field)
{
    const QVariant value = table.value(record, field);
    // A null value and an empty text both give an empty cell.
    if (value.isNull())
        return {};
    switch (table.fields()[field].kind) {
    case FieldKind::Short:
    case FieldKind::Long:
    case FieldKind::AutoIncrement: return QString::number(value.toInt());
    case FieldKind::Number:
    case FieldKind::Money: return shortestNumberText(value.toDouble());
    case FieldKind::Date: return isoDate(value.toDate());
    case FieldKind::Time: return isoTime(value.toTime());
    case FieldKind::Timestamp:
        return isoDate(value.toDateTime().date()) + u'T' + isoTime(value.toDateTime().time());
    case FieldKind::Logical: return value.toBool() ? u"true"_s : u"false"_s;
    case FieldKind::Bytes: return QString::fromLatin1(value.toByteArray().toHex());
    case FieldKind::Binary:
    case FieldKind::Ole:
    case FieldKind::Graphic: return blobLength(value);
    default: return value.toString();
    }
}

}  // namespace rl::tools
