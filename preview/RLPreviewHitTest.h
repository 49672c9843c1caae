#pragma once

#include <QList>
#include <QPoint>

namespace rl {

class TRLGraphicSurface;

// The index of the object under point (page pixels, bounds' edges included):
// the one with the smallest area, the earliest among equal areas; -1 when no
// object is there.
int objectAt(const TRLGraphicSurface& page, QPoint point);

// The indexes of the objects that share the object's group; none when the
// object's group is 0 or the index is out of range.
QList<int> groupMembers(const TRLGraphicSurface& page, int objectIndex);

}  // namespace rl
