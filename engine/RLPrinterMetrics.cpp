/*
 * Keeps one process-wide metrics source, installed by setPrinterMetricsSource and called on each
 * currentPrinterMetrics, and converts the printer's unprintable margins into page-pixel margins
 * that can widen a page's own.
 */
#include "engine/RLPrinterMetrics.h"

#include "engine/RLUnits.h"

#include <algorithm>

namespace rl {

namespace {

TRLPrinterMetricsSource& metricsSource()
{
    // A function-local static built on first use, so a source can be installed before any report
    // exists.
    static TRLPrinterMetricsSource source;
    return source;
}

}  // namespace

void setPrinterMetricsSource(TRLPrinterMetricsSource source)
{
    metricsSource() = std::move(source);
}

TRLPrinterMetrics currentPrinterMetrics()
{
    const TRLPrinterMetricsSource& source = metricsSource();
    // With no source installed, the metrics are all zero.
    return source ? source() : TRLPrinterMetrics{};
}

TRect printerMarginsInPagePixels(const TRLPrinterMetrics& metrics,
                                    TRLPageOrientation orientation)
{
    const int ppiX = metrics.pixelsPerInchX;
    const int ppiY = metrics.pixelsPerInchY;
    // A zero resolution gives zero margins instead of converting with it.
    if (ppiX == 0 || ppiY == 0)
        return {};
    const TRect& m = metrics.unprintable;
    const int left = printerToPagePixels(m.left, ppiX);
    const int top = printerToPagePixels(m.top, ppiY);
    const int right = printerToPagePixels(m.right, ppiX);
    const int bottom = printerToPagePixels(m.bottom, ppiY);
    // Landscape turns the sides: the printer's top becomes the page's left, its right the page's
    // top, its bottom the page's right and its left the page's bottom.
    if (orientation == poLandscape)
        return {top, right, bottom, left};
    return {left, top, right, bottom};
}

TRect widenToPrinterMargins(const TRect& page, const TRect& printer)
{
    // Each side takes the larger value: a page side of 40 against a printer side of 25 gives 40,
    // while 10 against 25 gives 25.
    return {std::max(page.left, printer.left), std::max(page.top, printer.top),
            std::max(page.right, printer.right), std::max(page.bottom, printer.bottom)};
}

}  // namespace rl
