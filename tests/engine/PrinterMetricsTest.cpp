#include "engine/RLPrinterMetrics.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

TEST(PrinterMetrics, MarginsInPagePixelsUseEachAxisResolution)
{
    const TRLPrinterMetrics metrics{600, 300, QMargins(100, 100, 300, 200)};
    EXPECT_EQ(printerMarginsInPagePixels(metrics, poPortrait), QMargins(16, 32, 48, 64));
}

TEST(PrinterMetrics, LandscapeTurnsTheMargins)
{
    const TRLPrinterMetrics metrics{600, 600, QMargins(100, 200, 300, 400)};
    // page left = printer top, top = right, right = bottom, bottom = left
    EXPECT_EQ(printerMarginsInPagePixels(metrics, poLandscape), QMargins(32, 48, 64, 16));
}

TEST(PrinterMetrics, UnknownResolutionGivesNoMargins)
{
    EXPECT_EQ(printerMarginsInPagePixels({0, 600, QMargins(10, 10, 10, 10)}, poPortrait), QMargins());
    EXPECT_EQ(printerMarginsInPagePixels({600, 0, QMargins(10, 10, 10, 10)}, poLandscape), QMargins());
}

TEST(PrinterMetrics, SourceHookAndWidening)
{
    EXPECT_EQ(currentPrinterMetrics(), TRLPrinterMetrics{});
    setPrinterMetricsSource([] { return TRLPrinterMetrics{300, 300, QMargins(50, 0, 0, 0)}; });
    EXPECT_EQ(currentPrinterMetrics().pixelsPerInchX, 300);
    setPrinterMetricsSource({});
    EXPECT_EQ(currentPrinterMetrics(), TRLPrinterMetrics{});

    EXPECT_EQ(widenToPrinterMargins(QMargins(38, 38, 38, 38), QMargins(16, 50, 0, 38)),
              QMargins(38, 50, 38, 38));
}

}  // namespace
}  // namespace rl
