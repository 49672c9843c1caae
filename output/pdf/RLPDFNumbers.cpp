#include "output/pdf/RLPDFNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace rl::pdf {

namespace {

constexpr double kScale = 10000.0;
// Beyond this a real no longer fits the integer the digits are made from.
constexpr double kLargest = 9.0e14;

// "00" to "99", for writing two digits a step.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes value's digits backwards, ending just before end; returns the first.
char* digitsBefore(char* end, unsigned long long value)
{
    for (; value >= 100; value /= 100) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * (value % 100)], 2);
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * value], 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

qsizetype digitCount(unsigned long long value)
{
    qsizetype count = 1;
    for (; value >= 10000; value /= 10000)
        count += 4;
    return count + (value >= 10) + (value >= 100) + (value >= 1000);
}

// Room for length bytes at the end of out; returns the end of that room, for
// the text to be written backwards, straight into the file's bytes.
char* roomEndingAt(Bytes& out, qsizetype length)
{
    return out.extend(length) + length;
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

}  // namespace

void appendAnyInteger(Bytes& out, long long value)
{
    const bool negative = value < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    char* first = digitsBefore(roomEndingAt(out, negative + digitCount(magnitude)), magnitude);
    if (negative)
        first[-1] = '-';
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
    const unsigned long long whole = magnitude / 10000;
    // The decimals without their trailing zeros.
    unsigned fraction = static_cast<unsigned>(magnitude % 10000);
    qsizetype decimals = fraction == 0 ? 0 : 4;
    for (; decimals > 0 && fraction % 10 == 0; fraction /= 10)
        --decimals;
    const qsizetype pointAndDecimals = decimals == 0 ? 0 : decimals + 1;
    char* first = roomEndingAt(out, (scaled < 0) + digitCount(whole) + pointAndDecimals);
    if (decimals > 0) {
        first = digitsBefore(first, fraction);
        for (qsizetype zeros = decimals - digitCount(fraction); zeros > 0; --zeros)
            *--first = '0';
        *--first = '.';
    }
    first = digitsBefore(first, whole);
    if (scaled < 0)
        first[-1] = '-';
}

void detail::appendAnyPixelsAsPoints(Bytes& out, long long pixels)
{
    // Three quarters of a whole number: the fraction is one of four.
    static constexpr std::array<QByteArrayView, 4> kQuarters = {"", ".25", ".5", ".75"};
    const bool negative = pixels < 0;
    const unsigned long long magnitude =
        3 * (negative ? 0ULL - static_cast<unsigned long long>(pixels) : static_cast<unsigned long long>(pixels));
    const unsigned long long whole = magnitude / 4;
    const QByteArrayView quarter = kQuarters[magnitude % 4];
    char* first = roomEndingAt(out, negative + digitCount(whole) + quarter.size()) - quarter.size();
    for (qsizetype i = 0; i < quarter.size(); ++i)
        first[i] = quarter[i];
    first = digitsBefore(first, whole);
    if (negative)
        first[-1] = '-';
}


QByteArray realText(double value)
{
    Bytes out;
    appendReal(out, value);
    return out.toByteArray();
}

const std::array<detail::ComponentText, 256> detail::kComponentTexts = [] {
    std::array<ComponentText, 256> texts;
    for (std::size_t component = 0; component < texts.size(); ++component) {
        Bytes out;
        appendReal(out, double(component) / 255.0);
        out.append(' ');
        texts[component].size = out.size();
        std::copy_n(out.data(), out.size(), texts[component].bytes.begin());
    }
    return texts;
}();

}  // namespace rl::pdf
