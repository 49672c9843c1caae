/*
 * Computes zoom percentages that fit a page into a view, and the box size a page takes at a zoom.
 * Each fit subtracts 7 pixels from the view before dividing, rounds to a whole percentage, and
 * returns 100 for a page with no area, which also avoids dividing by zero. For example, view width
 * 807 and page width 400 give 200.
 */
#include "preview/RLPreviewZoom.h"

#include "common/RLRound.h"

#include <algorithm>

namespace rl {

namespace {

bool hasArea(QSize pageSize)
{
    return pageSize.width() > 0 && pageSize.height() > 0;
}

double widthFit(QSize viewSize, QSize pageSize)
{
    return roundToInt((viewSize.width() * 100.0 - 700.0) / pageSize.width());
}

double heightFit(QSize viewSize, QSize pageSize)
{
    return roundToInt((viewSize.height() * 100.0 - 700.0) / pageSize.height());
}

}  // namespace

double pageWidthZoom(QSize viewSize, QSize pageSize)
{
    return hasArea(pageSize) ? widthFit(viewSize, pageSize) : 100.0;
}

double wholePageZoom(QSize viewSize, QSize pageSize)
{
    return hasArea(pageSize) ? std::min(widthFit(viewSize, pageSize), heightFit(viewSize, pageSize)) : 100.0;
}

double severalPagesZoom(QSize viewSize, QSize pageSize)
{
    if (!hasArea(pageSize))
        return 100.0;
    // A view 907 wide with pages 300 wide gives 300 pixels per page, that is 100 percent, unless
    // the height fit is smaller.
    const double threeAcross = roundToInt((viewSize.width() - 7.0) / 3.0 * 100.0 / pageSize.width());
    return std::min(threeAcross, heightFit(viewSize, pageSize));
}

QSize previewBoxSize(QSize pageSize, double zoom)
{
    // A 400 x 600 page at 50 percent gives 200 x 300, plus kBoxFrame on each side.
    return {roundToInt(pageSize.width() * zoom / 100.0) + kBoxFrame,
            roundToInt(pageSize.height() * zoom / 100.0) + kBoxFrame};
}

}  // namespace rl
