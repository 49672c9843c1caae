#include "platform/db/FieldText.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

constexpr int significantDigits = 15;
constexpr double smallestFixed = 0.00001;

QString withoutTrailingZeros(QString digits)
{
    if (!digits.contains(u'.'))
        return digits;
    while (digits.endsWith(u'0'))
        digits.chop(1);
    if (digits.endsWith(u'.'))
        digits.chop(1);
    return digits;
}

// Removes the time-zone letters of a time format, leaving quoted text alone.
QString withoutTimeZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            result.append(c);
    }
    return result.trimmed();
}

}  // namespace

QString generalNumberText(double value, const QLocale& locale)
{
    if (std::isnan(value))
        return u"NAN"_s;
    if (std::isinf(value))
        return value > 0 ? u"INF"_s : u"-INF"_s;
    if (value == 0)
        return u"0"_s;
    // Rounded to 15 digits first, so that the exponent is the rounded one.
    const QString scientific = QString::number(value, 'e', significantDigits - 1);
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();
    QString text;
    if (exponent < significantDigits && std::abs(value) >= smallestFixed)
        text = withoutTrailingZeros(QString::number(value, 'f', significantDigits - 1 - exponent));
    else
        text = withoutTrailingZeros(scientific.left(e)) + u'E' + QString::number(exponent);
    return text.replace(u'.', locale.decimalPoint());
}

QString longTimeText(QTime time, const QLocale& locale)
{
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString shortDateText(QDate date, const QLocale& locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString dateTimeText(const QDateTime& value, const QLocale& locale)
{
    const QString date = shortDateText(value.date(), locale);
    return value.time() == QTime(0, 0) ? date : date + u' ' + longTimeText(value.time(), locale);
}

}  // namespace rl::platform
