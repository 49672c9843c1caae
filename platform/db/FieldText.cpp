#include "platform/db/FieldText.h"

#include "common/RLNumberText.h"

#include <charconv>
#include <cmath>
#include <QVarLengthArray>

#include <iterator>
#include <optional>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

constexpr int significantDigits = 15;
constexpr double smallestFixed = 0.00001;

std::string_view withoutTrailingZeros(std::string_view digits)
{
    if (digits.find('.') == std::string_view::npos)
        return digits;
    while (digits.back() == '0')
        digits.remove_suffix(1);
    if (digits.back() == '.')
        digits.remove_suffix(1);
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

// The text of an amount of whole cents below 10^13 (quantities, prices and
// totals): when the nearest double to hundredths n / 100 is the value, that
// decimal is the value's shortest form, as no other of two decimals lies
// within the value's rounding, and it has at most 15 digits. None otherwise.
std::optional<QString> centsText(double value, QChar decimalPoint)
{
    constexpr double kLargestCents = 1e15;
    const double scaled = value * 100.0;
    if (!(std::abs(scaled) < kLargestCents) || std::abs(value) < 0.01)
        return std::nullopt;
    const auto cents = static_cast<long long>(std::llround(scaled));
    if (static_cast<double>(cents) / 100.0 != value)
        return std::nullopt;
    unsigned long long magnitude = static_cast<unsigned long long>(std::abs(cents));
    char16_t buffer[24];
    char16_t* const end = std::end(buffer);
    char16_t* first = end;
    int fraction = static_cast<int>(magnitude % 100);
    magnitude /= 100;
    if (fraction != 0) {
        const bool tenths = fraction % 10 == 0;
        if (!tenths)
            *--first = char16_t(u'0' + fraction % 10);
        *--first = char16_t(u'0' + fraction / 10);
        *--first = decimalPoint.unicode();
    }
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0)
        *--first = u'-';
    return QString(reinterpret_cast<const QChar*>(first), end - first);
}

// The text of a value whose shortest round-trip form has at most 15
// significant digits. Those are the digits of the value rounded to 15 (a
// double lies nearer to them than half a unit of the 15th digit), so the
// text is the one of the rounding below, at a fraction of its cost; none for
// values that need the rounding.
std::optional<QString> shortestGeneralText(double value, QChar decimalPoint)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific);
    const std::string_view shortest(buffer, std::size_t(written.ptr - buffer));
    const std::size_t e = shortest.find('e');
    const bool negative = shortest.front() == '-';
    const std::string_view mantissa = shortest.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    char digits[significantDigits];
    int count = 0;
    for (const char c : mantissa) {
        if (c == '.')
            continue;
        if (count == significantDigits)
            return std::nullopt;
        digits[count++] = c;
    }
    int exponent = 0;
    std::string_view exponentText = shortest.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Built in one buffer: every amount of every row comes through here.
    QVarLengthArray<char16_t, 48> out;
    if (negative)
        out.append(u'-');
    const auto appendDigits = [&out](const char* from, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i)
            out.append(char16_t(from[i]));
    };
    if (exponent >= significantDigits || std::abs(value) < smallestFixed) {
        out.append(char16_t(digits[0]));
        if (count > 1) {
            out.append(decimalPoint.unicode());
            appendDigits(digits + 1, count - 1);
        }
        out.append(u'E');
        char exponentDigits[8];
        const auto end = std::to_chars(exponentDigits, std::end(exponentDigits), exponent).ptr;
        appendDigits(exponentDigits, end - exponentDigits);
    } else if (exponent < 0) {
        out.append(u'0');
        out.append(decimalPoint.unicode());
        for (int i = 0; i < -exponent - 1; ++i)
            out.append(u'0');
        appendDigits(digits, count);
    } else {
        const int integerDigits = exponent + 1;
        appendDigits(digits, std::min(count, integerDigits));
        for (int i = count; i < integerDigits; ++i)
            out.append(u'0');
        if (count > integerDigits) {
            out.append(decimalPoint.unicode());
            appendDigits(digits + integerDigits, count - integerDigits);
        }
    }
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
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
    if (const QString point = decimalPointOf(locale); point.size() == 1) {
        if (std::optional<QString> text = centsText(value, point.front()))
            return *std::move(text);
        if (std::optional<QString> text = shortestGeneralText(value, point.front()))
            return *std::move(text);
    }
    // Rounded to 15 digits first, so that the exponent is the rounded one.
    // std::to_chars: several times faster than QString::number, and amounts
    // are converted for every row of a report.
    char buffer[64];
    const auto scientific = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific,
                                          significantDigits - 1);
    const std::string_view digits(buffer, std::size_t(scientific.ptr - buffer));
    const std::size_t e = digits.find('e');
    std::string_view exponentText = digits.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    QString text;
    if (exponent < significantDigits && std::abs(value) >= smallestFixed) {
        const auto fixed = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed,
                                         significantDigits - 1 - exponent);
        text = QLatin1StringView(withoutTrailingZeros(std::string_view(buffer, std::size_t(fixed.ptr - buffer))));
    } else {
        text = QLatin1StringView(withoutTrailingZeros(digits.substr(0, e))) + u'E' + QString::number(exponent);
    }
    return text.replace(u'.', decimalPointOf(locale));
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
