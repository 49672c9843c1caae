#pragma once

#include "output/RLPDFBytes.h"

#include <QByteArray>

#include <cstdint>

namespace rl::pdf {

// A real as the file writes it: at most four decimals and a point, never the
// locale's separator, trailing zeros and a trailing point dropped (595.5,
// 0.502, 72). Not-a-number and infinities, which PDF cannot hold, become 0.
void appendReal(Bytes& out, double value);
QByteArray realText(double value);

void appendInteger(Bytes& out, long long value);

// A colour component 0..255 as a real 0..1.
void appendColorComponent(Bytes& out, std::uint8_t component);

}  // namespace rl::pdf
