#include "output/RLPDFNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rl::pdf {

namespace {

constexpr double kScale = 10000.0;
// Beyond this a real no longer fits the integer the digits are made from.
constexpr double kLargest = 9.0e14;

void appendDigits(Bytes& out, unsigned long long value)
{
    std::array<char, 24> digits{};
    std::size_t first = digits.size();
    do {
        digits[--first] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    out.append(digits.data() + first, qsizetype(digits.size() - first));
}

}  // namespace

void appendInteger(Bytes& out, long long value)
{
    if (value < 0) {
        out.append('-');
        appendDigits(out, 0ULL - static_cast<unsigned long long>(value));
        return;
    }
    appendDigits(out, static_cast<unsigned long long>(value));
}

void appendReal(Bytes& out, double value)
{
    if (!std::isfinite(value))
        value = 0;
    value = std::clamp(value, -kLargest, kLargest);
    // Four decimals, halves away from zero.
    const long long scaled = std::llround(value * kScale);
    if (scaled == 0) {
        out.append('0');
        return;
    }
    if (scaled < 0)
        out.append('-');
    const unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                                                    : static_cast<unsigned long long>(scaled);
    appendDigits(out, magnitude / 10000);
    unsigned long long fraction = magnitude % 10000;
    if (fraction == 0)
        return;
    int width = 4;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --width;
    }
    out.append('.');
    for (unsigned long long unit = 1; --width > 0;) {
        unit *= 10;
        if (fraction < unit)
            out.append('0');
    }
    appendDigits(out, fraction);
}

QByteArray realText(double value)
{
    Bytes out;
    appendReal(out, value);
    return out.toByteArray();
}

void appendColorComponent(Bytes& out, int component)
{
    appendReal(out, component / 255.0);
}

}  // namespace rl::pdf
