/*
 * Finds the page object under a point and the objects that share its group, in both cases by a
 * linear scan over the surface's objects in index order.
 */
#include "preview/RLPreviewHitTest.h"

#include "pages/RLGraphicSurface.h"

namespace rl {

namespace {

bool contains(const TRect& bounds, QPoint point)
{
    return bounds.left <= point.x() && point.x() <= bounds.right && bounds.top <= point.y()
        && point.y() <= bounds.bottom;
}

qint64 area(const TRect& bounds)
{
    // The product is taken in 64 bits so that large bounds cannot overflow int.
    return qint64(bounds.right - bounds.left) * (bounds.bottom - bounds.top);
}

}  // namespace

int objectAt(const TRLGraphicSurface& page, QPoint point)
{
    int found = -1;
    qint64 foundArea = 0;
    for (int i = 0; i < page.objectCount(); ++i) {
        const TRect& bounds = page.object(i).bounds();
        // Because the comparison is strict, the earliest object wins among equal areas. A 20 x 10
        // object inside a 100 x 50 frame has area 200 against 5000, so the small object is chosen.
        if (contains(bounds, point) && (found < 0 || area(bounds) < foundArea)) {
            found = i;
            foundArea = area(bounds);
        }
    }
    return found;
}

QList<int> groupMembers(const TRLGraphicSurface& page, int objectIndex)
{
    QList<int> members;
    if (objectIndex < 0 || objectIndex >= page.objectCount())
        return members;
    const std::int32_t group = page.object(objectIndex).group();
    // Group 0 gives an empty list instead of every other object in group 0.
    if (group == 0)
        return members;
    // The list includes the object itself.
    for (int i = 0; i < page.objectCount(); ++i)
        if (page.object(i).group() == group)
            members.append(i);
    return members;
}

}  // namespace rl
