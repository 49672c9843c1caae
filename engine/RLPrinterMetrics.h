#pragma once

#include "common/RLGeometry.h"
#include "engine/RLTypes.h"

#include <functional>

namespace rl {

// What the report needs to know of the current printer: its resolution and
// its unprintable margins, in its own pixels. All zero when there is none.
struct TRLPrinterMetrics {
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
    TRect unprintable;  // left, top, right, bottom margins

    bool operator==(const TRLPrinterMetrics&) const = default;
};

// The printer lives in the output layer, above the engine: it installs the
// source of the metrics at start-up. Without one the metrics are all zero.
using TRLPrinterMetricsSource = std::function<TRLPrinterMetrics()>;
void setPrinterMetricsSource(TRLPrinterMetricsSource source);
TRLPrinterMetrics currentPrinterMetrics();

// The printer's unprintable margins in page pixels, turned with the page in
// landscape (the page's left is the printer's top, and so on round).
TRect printerMarginsInPagePixels(const TRLPrinterMetrics& metrics,
                                    TRLPageOrientation orientation);

// Page margins widened, side by side, to the printer's unprintable ones.
TRect widenToPrinterMargins(const TRect& page, const TRect& printer);

}  // namespace rl
