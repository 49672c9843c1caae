#include "app/NoteTexts.h"

#include "common/RLNumberText.h"
#include "engine/controls/RLTextFormat.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace rl::app {

namespace {

// The texts the number handlers get are the fields' own display texts: an
// optional minus, digits and the locale's decimal point. Those are read
// directly, which is many times faster than the locale's parser on every
// row; anything else (grouping, exponents, other signs) goes to the parser.
std::optional<double> plainNumber(const QString& text, const QString& decimalPoint)
{
    constexpr qsizetype longest = 40;
    if (text.isEmpty() || text.size() > longest || decimalPoint.size() != 1)
        return std::nullopt;
    char ascii[longest];
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 0x80)
            ascii[i] = char(c.unicode());
        else if (c == u'-' && i == 0)
            ascii[i] = '-';
        else if (c == decimalPoint.front())
            ascii[i] = '.';
        else
            return std::nullopt;
    }
    double value = 0;
    const char* end = ascii + text.size();
    const auto [stop, error] = std::from_chars(ascii, end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The parts of a text that is an optional minus, digits, and the decimal
// point followed by digits, in ASCII within `ascii`.
struct DecimalParts {
    bool negative = false;
    std::string_view integer;
    std::string_view fraction;
};

constexpr qsizetype longestDecimal = 40;

std::optional<DecimalParts> decimalParts(const QString& text, QChar decimalPoint, char (&ascii)[longestDecimal])
{
    if (text.size() > longestDecimal)
        return std::nullopt;
    DecimalParts parts;
    parts.negative = text.startsWith(u'-');
    qsizetype point = -1;
    for (qsizetype i = parts.negative ? 1 : 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            ascii[i] = char(c);
        else if (c == decimalPoint && point < 0)
            point = i;
        else
            return std::nullopt;
    }
    const qsizetype first = parts.negative ? 1 : 0;
    const qsizetype integerEnd = point < 0 ? text.size() : point;
    if (integerEnd == first || point == text.size() - 1)
        return std::nullopt;
    parts.integer = std::string_view(ascii + first, std::size_t(integerEnd - first));
    if (point >= 0)
        parts.fraction = std::string_view(ascii + point + 1, std::size_t(text.size() - point - 1));
    return parts;
}

}  // namespace

QString regionalNumberText(const QString& text, const QString& pattern, const QLocale& locale)
{
    const QString point = decimalPointOf(locale);
    // Most amounts need no rounding at the pattern's decimals: their digits
    // are written as they stand.
    char ascii[longestDecimal];
    if (point.size() == 1) {
        if (const std::optional<DecimalParts> parts = decimalParts(text, point.front(), ascii)) {
            if (std::optional<QString> written
                = formatDecimalText(pattern, parts->negative, parts->integer, parts->fraction, locale))
                return *std::move(written);
        }
    }
    std::optional<double> value = plainNumber(text, point);
    if (!value) {
        bool ok = false;
        const double parsed = locale.toDouble(text, &ok);
        value = ok ? parsed : 0.0;
    }
    return formatFloat(pattern, *value, locale);
}

QString customerDocument(const QString& cgc, const QString& cpf)
{
    return !cgc.isEmpty() && cgc.front() != u' ' ? cgc : cpf;
}

}  // namespace rl::app
