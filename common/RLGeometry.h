#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace rl {

// A rectangle of page pixels as (left, top, right, bottom); right and bottom
// are exclusive, so the width is right - left. Points are QPoint; a point
// list is a QList<QPoint> (a QPolygon converts to it).
struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const TRect&, const TRect&) = default;
};

using TPointArray = QList<QPoint>;

inline int rectWidth(const TRect& r) { return r.right - r.left; }
inline int rectHeight(const TRect& r) { return r.bottom - r.top; }

// QRect keeps inclusive right/bottom edges; these convert by size.
inline QRect toQRect(const TRect& r) { return QRect(r.left, r.top, rectWidth(r), rectHeight(r)); }
inline TRect fromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// The same size with its left-top corner at (x, y).
TRect moveRect(const TRect& r, int x, int y);

// Each side moved inwards (shrink) or outwards (grow) by the matching side of
// the margins.
TRect shrinkByMargins(const TRect& r, const TRect& margins);
TRect growByMargins(const TRect& r, const TRect& margins);

// (minimum x, minimum y, maximum x, maximum y) of the points; all zero for an
// empty list.
TRect pointsBounds(const TPointArray& points);

// Turns the points by an angle in degrees about their rounded mean; with y
// growing downwards a positive angle turns counter-clockwise on the page.
TPointArray rotatePoints(const TPointArray& points, double degrees);

// Scales the points into the rectangle from its left-top corner: fit keeps
// the proportions (the smaller factor for both axes), stretch scales each axis
// on its own. A list with no extent on an axis is not scaled on that axis.
TPointArray fitPoints(const TPointArray& points, const TRect& target);
TPointArray stretchPoints(const TPointArray& points, const TRect& target);

// Moves the points so that their bounds are centred in the rectangle.
TPointArray centerPoints(const TPointArray& points, const TRect& target);

// The size of the bounds of a width x height rectangle turned by an angle in
// degrees, with the rounding of rotatePoints. Measuring the text itself needs
// a font, which the platform layer does.
QSize rotatedExtent(int width, int height, double degrees);

enum class AspectPlacement { TopLeft, Centered };

// The largest rectangle with the proportions of the source size that fits the
// target, at the target's left-top corner or centred in it. A source without
// area gives an empty rectangle at the target's left-top corner.
TRect aspectFit(int sourceWidth, int sourceHeight, const TRect& target, AspectPlacement placement);

}  // namespace rl
