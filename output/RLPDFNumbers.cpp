#include "output/RLPDFNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rl::pdf {

namespace {

constexpr double kScale = 10000.0;
// Beyond this a real no longer fits the integer the digits are made from.
constexpr double kLargest = 9.0e14;
// Room for a sign, fifteen whole digits, a point and four decimals.
constexpr std::size_t kRealRoom = 24;

// Writes value's digits backwards, ending just before end; returns the first.
char* digitsBefore(char* end, unsigned long long value)
{
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

// To the nearest integer, halves away from zero, as llround does. The
// argument's whole part converts exactly, so is the rest.
long long roundHalfAway(double value)
{
    long long whole = static_cast<long long>(value);
    const double rest = value - static_cast<double>(whole);
    if (rest >= 0.5)
        ++whole;
    else if (rest <= -0.5)
        --whole;
    return whole;
}

// The texts of the 256 colour components, made once by appendReal.
struct ComponentTexts {
    ComponentTexts()
    {
        for (int component = 0; component < 256; ++component) {
            Bytes out;
            appendReal(out, component / 255.0);
            Text& text = texts[std::size_t(component)];
            text.size = out.size();
            std::copy_n(out.data(), out.size(), text.bytes.begin());
        }
    }
    struct Text {
        std::array<char, 8> bytes{};
        qsizetype size = 0;
    };
    std::array<Text, 256> texts;
};

}  // namespace

void appendInteger(Bytes& out, long long value)
{
    std::array<char, kRealRoom> text;
    char* const end = text.data() + text.size();
    const bool negative = value < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    char* first = digitsBefore(end, magnitude);
    if (negative)
        *--first = '-';
    out.append(first, end - first);
}

void appendReal(Bytes& out, double value)
{
    if (!std::isfinite(value))
        value = 0;
    value = std::clamp(value, -kLargest, kLargest);
    // Four decimals, halves away from zero.
    const long long scaled = roundHalfAway(value * kScale);
    if (scaled == 0) {
        out.append('0');
        return;
    }
    const unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                                                    : static_cast<unsigned long long>(scaled);
    std::array<char, kRealRoom> text;
    char* const end = text.data() + text.size();
    char* first = end;
    if (unsigned fraction = static_cast<unsigned>(magnitude % 10000); fraction != 0) {
        int width = 4;
        for (; fraction % 10 == 0; fraction /= 10)
            --width;
        for (; width > 0; --width, fraction /= 10)
            *--first = static_cast<char>('0' + fraction % 10);
        *--first = '.';
    }
    first = digitsBefore(first, magnitude / 10000);
    if (scaled < 0)
        *--first = '-';
    out.append(first, end - first);
}

void appendPixelsAsPoints(Bytes& out, int pixels)
{
    // Three quarters of a whole number: the fraction is one of four.
    static constexpr std::array<QByteArrayView, 4> kQuarters = {"", ".25", ".5", ".75"};
    const unsigned long long magnitude =
        3 * (pixels < 0 ? 0ULL - static_cast<unsigned long long>(pixels) : static_cast<unsigned long long>(pixels));
    std::array<char, kRealRoom> text;
    char* const end = text.data() + text.size();
    const QByteArrayView quarter = kQuarters[magnitude % 4];
    char* first = end - quarter.size();
    std::copy_n(quarter.data(), quarter.size(), first);
    first = digitsBefore(first, magnitude / 4);
    if (pixels < 0)
        *--first = '-';
    out.append(first, end - first);
}

QByteArray realText(double value)
{
    Bytes out;
    appendReal(out, value);
    return out.toByteArray();
}

void appendColor(Bytes& out, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    static const ComponentTexts table;
    for (const std::uint8_t component : {red, green, blue}) {
        const ComponentTexts::Text& text = table.texts[component];
        out.append(text.bytes.data(), text.size);
        out.append(' ');
    }
}

}  // namespace rl::pdf
