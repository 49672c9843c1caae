/*
 * Converts millimetres and printer pixels to page pixels, rounding to the nearest integer; a
 * printer resolution of zero gives 0.
 */
#include "engine/RLUnits.h"

#include "common/RLRound.h"

namespace rl {

int millimetersToPixels(double millimeters)
{
    constexpr double kMillimetersPerInch = 25.4;
    return roundToInt(millimeters * kPagePixelsPerInch / kMillimetersPerInch);
}

int printerToPagePixels(int value, int pixelsPerInch)
{
    if (pixelsPerInch == 0)
        return 0;
    return roundToInt(static_cast<double>(value) * kPagePixelsPerInch / pixelsPerInch);
}

}  // namespace rl
