#pragma once

#include "engine/RLBorders.h"
#include "engine/RLCustomControl.h"

#include <QSize>

namespace rl {

// A content size grown by what the printed border sides take in auto-size:
// Width + 1 for each side on the axes given, when Width is above 0.
inline QSize addBorderExtent(QSize size, const TRLBorders& borders, TRLPrintQuality quality,
                             TRLAutoSizeDims axes)
{
    if (borders.Width() <= 0)
        return size;
    const int extent = borders.Width() + 1;
    const auto sides = [&](TRLBorderEdge first, TRLBorderEdge second) {
        return (borders.CanDraw(first, quality) ? extent : 0) + (borders.CanDraw(second, quality) ? extent : 0);
    };
    if (axes & adWidth)
        size.rwidth() += sides(TRLBorderEdge::Left, TRLBorderEdge::Right);
    if (axes & adHeight)
        size.rheight() += sides(TRLBorderEdge::Top, TRLBorderEdge::Bottom);
    return size;
}

}  // namespace rl
