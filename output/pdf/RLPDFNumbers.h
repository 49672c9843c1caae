#pragma once

#include "output/pdf/RLPDFBytes.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace rl::pdf {

// A real as the file writes it: at most four decimals and a point, never the
// locale's separator, trailing zeros and a trailing point dropped (595.5,
// 0.502, 72). Not-a-number and infinities, which PDF cannot hold, become 0.
void appendReal(Bytes& out, double value);
QByteArray realText(double value);

// Small ones (font numbers and sizes, mostly) are written inline.
void appendAnyInteger(Bytes& out, long long value);
inline void appendInteger(Bytes& out, long long value)
{
    if (value >= 0 && value < 10) {
        out.append(static_cast<char>('0' + value));
    } else if (value >= 10 && value < 100) {
        char* const at = out.extend(2);
        at[0] = static_cast<char>('0' + value / 10);
        at[1] = static_cast<char>('0' + value % 10);
    } else {
        appendAnyInteger(out, value);
    }
}

namespace detail {

// The texts of pixels x 0.75 for the pixels of a page (an A4 page is 794 by
// 1123): every text placed on a page writes four or six of them, so the
// look-up is inline.
struct PixelText {
    std::array<char, 8> bytes{};
    qsizetype size = 0;
};
inline constexpr int kPagePixels = 2048;

constexpr std::array<PixelText, kPagePixels> makePixelTexts()
{
    std::array<PixelText, kPagePixels> texts{};
    for (int pixels = 0; pixels < kPagePixels; ++pixels) {
        // Three quarters of a whole number: the fraction is one of four.
        const int whole = 3 * pixels / 4;
        const int quarter = 3 * pixels % 4;
        PixelText& text = texts[std::size_t(pixels)];
        char digits[8]{};
        int count = 0;
        for (int rest = whole; count == 0 || rest > 0; rest /= 10)
            digits[count++] = static_cast<char>('0' + rest % 10);
        while (count > 0)
            text.bytes[std::size_t(text.size++)] = digits[--count];
        const char* const fraction = quarter == 1 ? ".25" : quarter == 2 ? ".5" : quarter == 3 ? ".75" : "";
        for (const char* c = fraction; *c; ++c)
            text.bytes[std::size_t(text.size++)] = *c;
    }
    return texts;
}

inline constexpr std::array<PixelText, kPagePixels> kPixelTexts = makePixelTexts();

// pixels x 0.75 written out, for any pixels.
void appendAnyPixelsAsPoints(Bytes& out, long long pixels);

}  // namespace detail

// A length in page pixels (1/96 inch) as points (1/72 inch), written as
// appendReal writes pixels * 0.75, without the rounding. Wide enough for the
// difference of any two page positions.
inline void appendPixelsAsPoints(Bytes& out, long long pixels)
{
    if (pixels >= 0 && pixels < detail::kPagePixels) {
        const detail::PixelText& text = detail::kPixelTexts[std::size_t(pixels)];
        out.appendFromBlock(text.bytes, text.size);
        return;
    }
    detail::appendAnyPixelsAsPoints(out, pixels);
}

namespace detail {

// The texts of the 256 colour components, each with the blank that follows
// it, made by appendReal when the program starts.
struct ComponentText {
    std::array<char, 8> bytes{};
    qsizetype size = 0;
};
extern const std::array<ComponentText, 256> kComponentTexts;

}  // namespace detail

// Colour components 0..255 as reals 0..1, each followed by a blank.
inline void appendColor(Bytes& out, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    for (const std::uint8_t component : {red, green, blue}) {
        const detail::ComponentText& text = detail::kComponentTexts[component];
        out.appendFromBlock(text.bytes, text.size);
    }
}

}  // namespace rl::pdf
