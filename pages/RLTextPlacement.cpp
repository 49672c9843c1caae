/*
 * Places a text cell in a rectangle: right and centre alignment fit the padded width to the right
 * edge or the middle, and bottom and middle layout do the same with the line height.
 */
#include "pages/RLTextPlacement.h"

#include "pages/RLTextObject.h"

namespace rl {

QPoint TextCellOrigin(const QRect& rect, int x, int y, int alignment, int layout, const TRLTextMeasures& measures)
{
    const int halfBlank = measures.blankWidth / 2;
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();

    // With left 10, width 100, padded width 30 and blank 6, right gives 3 + 110 - 30 = 83 and
    // centre gives 3 + (10 + 110 - 30) / 2 = 48.
    if (alignment == mtaRight)
        x = halfBlank + right - measures.paddedWidth;
    else if (alignment == mtaCenter)
        x = halfBlank + (rect.left() + right - measures.paddedWidth) / 2;
    else
        x += halfBlank;

    if (layout == mtlBottom)
        y = bottom - measures.height;
    else if (layout == mtlMiddle)
        y = (rect.top() + bottom - measures.height) / 2;
    return QPoint(x, y);
}

bool TextCellUsesWidth(int alignment)
{
    return alignment == mtaRight || alignment == mtaCenter;
}

}  // namespace rl
