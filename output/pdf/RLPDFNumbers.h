#pragma once

#include "output/pdf/RLPDFBytes.h"

#include <QByteArray>

#include <cstdint>

namespace rl::pdf {

// A real as the file writes it: at most four decimals and a point, never the
// locale's separator, trailing zeros and a trailing point dropped (595.5,
// 0.502, 72). Not-a-number and infinities, which PDF cannot hold, become 0.
void appendReal(Bytes& out, double value);
QByteArray realText(double value);

void appendInteger(Bytes& out, long long value);

// A length in page pixels (1/96 inch) as points (1/72 inch), written as
// appendReal writes pixels * 0.75, without the rounding. Wide enough for the
// difference of any two page positions.
void appendPixelsAsPoints(Bytes& out, long long pixels);

// Colour components 0..255 as reals 0..1, each followed by a blank.
void appendColor(Bytes& out, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace rl::pdf
