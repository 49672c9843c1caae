/*
 * Checks how a printer's resolution and unprintable edges in device dots become margins in page
 * pixels, how landscape turns those margins, how the current-metrics source can be replaced, and
 * how report margins widen to the printer's.
 */
#include "engine/RLPrinterMetrics.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

TEST(PrinterMetrics, MarginsInPagePixelsUseEachAxisResolution)
{
    const TRLPrinterMetrics metrics{600, 300, TRect{100, 100, 300, 200}};
    // Left and right use the first resolution, top and bottom the second. 100 dots at 600 per inch
    // gives 16 pixels, 100 at 300 gives 32, 300 at 600 gives 48 and 200 at 300 gives 64.
    EXPECT_EQ(printerMarginsInPagePixels(metrics, poPortrait), (TRect{16, 32, 48, 64}));
}

TEST(PrinterMetrics, LandscapeTurnsTheMargins)
{
    const TRLPrinterMetrics metrics{600, 600, TRect{100, 200, 300, 400}};
    // page left = printer top, top = right, right = bottom, bottom = left
    EXPECT_EQ(printerMarginsInPagePixels(metrics, poLandscape), (TRect{32, 48, 64, 16}));
}

TEST(PrinterMetrics, UnknownResolutionGivesNoMargins)
{
    // A zero in either resolution gives an empty rect, in either orientation.
    EXPECT_EQ(printerMarginsInPagePixels({0, 600, TRect{10, 10, 10, 10}}, poPortrait), (TRect{}));
    EXPECT_EQ(printerMarginsInPagePixels({600, 0, TRect{10, 10, 10, 10}}, poLandscape), (TRect{}));
}

TEST(PrinterMetrics, SourceHookAndWidening)
{
    EXPECT_EQ(currentPrinterMetrics(), TRLPrinterMetrics{});
    setPrinterMetricsSource([] { return TRLPrinterMetrics{300, 300, TRect{50, 0, 0, 0}}; });
    EXPECT_EQ(currentPrinterMetrics().pixelsPerInchX, 300);
    // Passing an empty function puts back the default-built metrics.
    setPrinterMetricsSource({});
    EXPECT_EQ(currentPrinterMetrics(), TRLPrinterMetrics{});

    // Widening takes the larger value side by side, so only the top grows, from 38 to 50.
    EXPECT_EQ(widenToPrinterMargins(TRect{38, 38, 38, 38}, TRect{16, 50, 0, 38}),
              (TRect{38, 50, 38, 38}));
}

}  // namespace
}  // namespace rl
