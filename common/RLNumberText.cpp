#include "common/RLNumberText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

namespace rl {

namespace {

// Past these the few numbers there are go through Qt itself.
constexpr double kLargestFast = 1e15;
constexpr int kMostDecimalsFast = 15;
constexpr int kSignificandBits = 53;
// Scaled values below 2^50 keep a whole part and an exact fraction; twice
// 2^-52 of a value bounds its unit in the last place.
constexpr double kScaledBelow = 1125899906842624.0;
constexpr double kUnitsInLastPlace = 0x1p-51;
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

// The value rounded at `decimals` decimals through its scaled double, when
// that cannot differ from rounding the exact value: the scaled double lies
// within a unit of its last place of the exact product, so a fraction
// farther than that from one half rounds the same way. Several times cheaper
// than converting at a fixed precision; other values take that path.
std::optional<std::string> scaledFixedText(double value, int decimals)
{
    const double scaled = std::abs(value) * kPowersOfTen[std::size_t(decimals)];
    if (!(scaled < kScaledBelow))
        return std::nullopt;
    auto whole = static_cast<unsigned long long>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::abs(fraction - 0.5) <= scaled * kUnitsInLastPlace)
        return std::nullopt;
    whole += fraction > 0.5;
    char digits[24];
    char* const end = std::end(digits);
    char* first = end;
    for (int written = 0; whole > 0 || written <= decimals; ++written) {
        if (written == decimals && decimals > 0)
            *--first = '.';
        *--first = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    if (value < 0)
        *--first = '-';
    return std::string(first, end);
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
    if (std::optional<std::string> text = scaledFixedText(value, decimals))
        return *std::move(text);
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
