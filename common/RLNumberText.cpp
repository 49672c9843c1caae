#include "common/RLNumberText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

namespace rl {

namespace {

// Past these the few numbers there are go through Qt itself.
constexpr double kLargestFast = 1e15;
constexpr int kMostDecimalsFast = 15;
constexpr int kSignificandBits = 53;
// 2^52: below it over 10^d, a double's spacing is under 10^-d.
constexpr double kDoubleUnitsBelowOne = 4503599627370496.0;
constexpr double kPowersOfTen[kMostDecimalsFast + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Whether the value lies exactly halfway between two numbers of `decimals`
// decimals. A double is an odd integer over 2^k, whose decimal form has
// exactly k decimals, the last a 5: it is a half at `decimals` exactly when
// k is decimals + 1.
bool isExactHalf(double value, int decimals)
{
    int exponent = 0;
    const double fraction = std::frexp(std::abs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));
    if (significand == 0)
        return false;
    const int lowestBit = exponent - kSignificandBits + std::countr_zero(significand);
    return lowestBit == -(decimals + 1);
}

// Adds one unit of the last digit, carrying to the left ("9.99" -> "10.00").
void roundUpLastDigit(std::string& text)
{
    for (auto at = text.rbegin(); at != text.rend(); ++at) {
        if (*at == '.')
            continue;
        if (*at == '-')
            break;
        if (*at != '9') {
            ++*at;
            return;
        }
        *at = '0';
    }
    text.insert(text.front() == '-' ? 1 : 0, 1, '1');
}

// The shortest decimals that read back as the value, padded with zeros, when
// they are no more than asked and the value is small enough that a double
// lies within half a unit of the last decimal of them: rounding the exact
// value then gives those same digits, and no tie is possible. Several times
// cheaper than converting at a fixed precision.
std::optional<std::string> shortestFixedText(double value, int decimals, std::span<char, 64> buffer)
{
    if (!(std::abs(value) < kDoubleUnitsBelowOne / kPowersOfTen[std::size_t(decimals)]))
        return std::nullopt;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return std::nullopt;
    const std::string_view shortest(buffer.data(), std::size_t(written.ptr - buffer.data()));
    const std::size_t point = shortest.find('.');
    const int present = point == std::string_view::npos ? 0 : int(shortest.size() - point - 1);
    if (present > decimals)
        return std::nullopt;
    std::string text(shortest);
    if (decimals > 0 && present == 0)
        text.push_back('.');
    text.append(std::size_t(decimals - present), '0');
    return text;
}

struct LocaleSeparators {
    QLocale locale;
    QString decimalPoint;
    QString groupSeparator;
};

const LocaleSeparators& separatorsOf(const QLocale& locale)
{
    thread_local LocaleSeparators cached{QLocale::c(), QLocale::c().decimalPoint(),
                                         QLocale::c().groupSeparator()};
    if (!(cached.locale == locale))
        cached = {locale, locale.decimalPoint(), locale.groupSeparator()};
    return cached;
}

}  // namespace

std::string fixedPointText(double value, int decimals)
{
    if (!std::isfinite(value) || std::abs(value) >= kLargestFast || decimals < 0 || decimals > kMostDecimalsFast)
        return QString::number(value, 'f', decimals).toStdString();
    if (value == 0)
        value = 0;  // Qt writes no sign on a negative zero
    char buffer[64];
    if (const std::optional<std::string> text = shortestFixedText(value, decimals, buffer))
        return *text;
    if (!isExactHalf(value, decimals)) {
        const auto written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals);
        return std::string(buffer, written.ptr);
    }
    // One more decimal holds the whole value, its last digit the 5.
    const auto written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals + 1);
    std::string text(buffer, written.ptr - 1);
    if (text.back() == '.')
        text.pop_back();
    roundUpLastDigit(text);
    return text;
}

QString decimalPointOf(const QLocale& locale)
{
    return separatorsOf(locale).decimalPoint;
}

QString groupSeparatorOf(const QLocale& locale)
{
    return separatorsOf(locale).groupSeparator;
}

}  // namespace rl
