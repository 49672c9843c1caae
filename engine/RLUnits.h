#pragma once

namespace rl {

// Page pixels are 1/96 inch.
inline constexpr int kPagePixelsPerInch = 96;

// rnd(mm x 96 / 25.4), halves to even: 10 mm -> 38.
int millimetersToPixels(double millimeters);

// A length in printer pixels at pixelsPerInch, in page pixels; 0 when the
// resolution is unknown (0).
int printerToPagePixels(int value, int pixelsPerInch);

}  // namespace rl
