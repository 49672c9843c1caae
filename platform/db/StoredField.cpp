/*
 * Gives a field's stored value, which a subclass supplies through storedValue, as a value, display
 * text, number or picture, with each conversion chosen by the field's declared type. BCD values
 * arrive as text and become doubles before anything else uses them. The last decoded picture is
 * kept with its bytes, so the same bytes are decoded only once.
 */
#include "platform/db/StoredField.h"

#include "platform/db/FieldText.h"
#include "platform/RLPicture.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

constexpr int defaultTextSize = 20;
// Day numbers of dates as numbers count from 30 December 1899.
constexpr qint64 julianDayOfNumberZero = 2415019;
// In dayFraction, noon gives 43200000 / 86400000 = 0.5.
constexpr double millisecondsPerDay = 86400000.0;

double dayFraction(QTime time)
{
    return time.msecsSinceStartOfDay() / millisecondsPerDay;
}

double numberOfDate(QDate date)
{
    // The day right after day number zero gives 1, and earlier days give negative numbers.
    return static_cast<double>(date.toJulianDay() - julianDayOfNumberZero);
}

}  // namespace

TStoredField::TStoredField(QString fieldName, TFieldType type, int size)
    : m_fieldName(std::move(fieldName)), m_type(type),
      m_size(type == TFieldType::ftString && size == 0 ? defaultTextSize : size)
{
}

bool TStoredField::isNull() const
{
    return storedValue().isNull();
}

QVariant TStoredField::value() const
{
    const QVariant stored = storedValue();
    // BCD is kept as exact text by the file reader; as a value it is a number.
    if (m_type == TFieldType::ftBCD && !stored.isNull())
        return stored.toString().toDouble();
    return stored;
}

QString TStoredField::displayText() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    const QLocale locale;
    switch (m_type) {
    case TFieldType::ftFloat:
    case TFieldType::ftBCD: return generalNumberText(v.toDouble(), locale);
    // Integers are shown without locale grouping, unlike floats and BCD.
    case TFieldType::ftInteger: return QString::number(v.toInt());
    case TFieldType::ftBoolean: return v.toBool() ? u"True"_s : u"False"_s;
    case TFieldType::ftDate: return shortDateText(v.toDate(), locale);
    case TFieldType::ftTime: return longTimeText(v.toTime(), locale);
    case TFieldType::ftDateTime: return dateTimeText(v.toDateTime(), locale);
    case TFieldType::ftGraphic: return u"(GRAPHIC)"_s;
    case TFieldType::ftBlob: return u"(BLOB)"_s;
    // Bytes show as lowercase hex, two digits each: the bytes 0x0A 0xFF become "0aff".
    case TFieldType::ftBytes: return QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
    }
}

QString TStoredField::asString() const
{
    return displayText();
}

double TStoredField::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    switch (m_type) {
    case TFieldType::ftString:
    // Text is trimmed and read with the current locale; text that does not parse gives 0.
    case TFieldType::ftMemo: return QLocale().toDouble(v.toString().trimmed());
    case TFieldType::ftDate: return numberOfDate(v.toDate());
    case TFieldType::ftTime: return dayFraction(v.toTime());
    case TFieldType::ftDateTime:
        // The date number and the day fraction add up: the day after day number zero at noon gives
        // 1.5.
        return numberOfDate(v.toDateTime().date()) + dayFraction(v.toDateTime().time());
    case TFieldType::ftBoolean: return v.toBool() ? 1 : 0;
    case TFieldType::ftGraphic:
    case TFieldType::ftBlob:
    case TFieldType::ftBytes: return 0;
    default: return v.toDouble();
    }
}

QString TStoredField::displayLabel() const
{
    return m_displayLabel.isEmpty() ? m_fieldName : m_displayLabel;
}

QImage TStoredField::asPicture() const
{
    if (m_type != TFieldType::ftGraphic)
        return {};
    const QVariant v = value();
    if (v.isNull())
        return {};
    // A letterhead prints the same logo on every page: decode it once.
    const QByteArray bytes = v.toByteArray();
    // Bytes are compared by content, so equal bytes from another record reuse the decoded image.
    if (bytes != m_pictureBytes) {
        m_picture = readPictureFile(bytes);
        m_pictureBytes = bytes;
    }
    return m_picture;
}

}  // namespace rl::platform
