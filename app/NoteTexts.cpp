#include "app/NoteTexts.h"

#include "common/RLNumberText.h"
#include "engine/controls/RLTextFormat.h"

#include <charconv>
#include <optional>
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

}  // namespace

QString regionalNumberText(const QString& text, const QString& pattern, const QLocale& locale)
{
    std::optional<double> value = plainNumber(text, decimalPointOf(locale));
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
