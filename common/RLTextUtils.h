#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace rl {

// Two upper-case hexadecimal digits, high nibble first.
constexpr std::array<char, 2> byteToHex(std::uint8_t value)
{
    constexpr char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4], digits[value & 0x0F]};
}

// "pdf" -> ".pdf"; ".pdf" and "" stay as they are.
QString normalizeExtension(const QString& extension);

// The n-th (1-based) piece of the text cut at the separator; empty when there
// are fewer pieces or n < 1.
QString nthToken(const QString& text, int n, QChar separator);

// Justification widens one gap of a line by one blank per call, from the
// right end towards the left and round again. The caller starts with
// position = text.size() and calls again while the text plus one blank still
// fits. Inserts a blank right after the word that ends the next gap left of
// position and leaves position at that word's end; returns false, changing
// nothing, when the line has no gap between words (blank, tab, CR, LF).
bool widenForJustification(QString& text, qsizetype& position);

}  // namespace rl
