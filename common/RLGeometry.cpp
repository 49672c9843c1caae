/*
 * Rectangle helpers over TRect's exclusive right and bottom edges. They move rectangles, grow or
 * shrink them by margins, and fit a source's proportions into a target.
 */
#include "common/RLGeometry.h"

#include "common/RLRound.h"

namespace rl {

TRect moveRect(const TRect& r, int x, int y)
{
    return {x, y, x + rectWidth(r), y + rectHeight(r)};
}

TRect shrinkByMargins(const TRect& r, const TRect& margins)
{
    // Nothing keeps the result non-empty: margins wider than r give right < left.
    return {r.left + margins.left, r.top + margins.top,
            r.right - margins.right, r.bottom - margins.bottom};
}

TRect growByMargins(const TRect& r, const TRect& margins)
{
    return {r.left - margins.left, r.top - margins.top,
            r.right + margins.right, r.bottom + margins.bottom};
}

TRect aspectFit(int sourceWidth, int sourceHeight, const TRect& target, AspectPlacement placement)
{
    if (sourceWidth <= 0 || sourceHeight <= 0)
        return {target.left, target.top, target.left, target.top};
    const int targetWidth = rectWidth(target);
    const int targetHeight = rectHeight(target);
    int width = targetWidth;
    int height = targetHeight;
    // Comparing the two scale factors picks the limiting axis. For example, 200x100 into 100x100
    // compares 0.5 with 1, so width stays 100 and height becomes round(100*100/200) = 50.
    if (double(targetWidth) / sourceWidth > double(targetHeight) / sourceHeight)
        width = roundToInt(double(sourceWidth) * targetHeight / sourceHeight);
    else
        height = roundToInt(double(sourceHeight) * targetWidth / sourceWidth);
    int left = target.left;
    int top = target.top;
    if (placement == AspectPlacement::Centered) {
        // Integer division leaves an odd spare pixel on the right or bottom. In the example above,
        // top moves down by 25.
        left += (targetWidth - width) / 2;
        top += (targetHeight - height) / 2;
    }
    return {left, top, left + width, top + height};
}

}  // namespace rl
