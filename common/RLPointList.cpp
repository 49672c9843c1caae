/*
 * Computes the bounding rectangle of a point list, rotates a list about its rounded mean point,
 * and maps a list into a target rectangle in three ways. fitPoints and stretchPoints both get
 * per-axis factors from scaleFactors and hand them to scalePoints. scalePoints moves each point
 * relative to the bounds' top-left onto the target's top-left. fitPoints keeps the aspect ratio
 * and stretchPoints does not. All rounding goes through roundToInt, so halves go to the even
 * neighbour. rotatedExtent reuses rotatePoints and pointsBounds on a rectangle's four corners.
 */
#include "common/RLGeometry.h"

#include "common/RLRound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rl {

namespace {

struct ScaleFactors {
    double x;
    double y;
};

// Target extent over the points' extent per axis; 0 where the points have
// no extent.
ScaleFactors scaleFactors(const TRect& bounds, const TRect& target)
{
    const int boundsWidth = rectWidth(bounds);
    const int boundsHeight = rectHeight(bounds);
    return {boundsWidth != 0 ? double(rectWidth(target)) / boundsWidth : 0.0,
            boundsHeight != 0 ? double(rectHeight(target)) / boundsHeight : 0.0};
}

// Each point is offset from the bounds' top-left, scaled, rounded and moved to the target's
// top-left: x 15 with bounds.left 10, factor 2 and target.left 100 gives 110.
TPointArray scalePoints(const TPointArray& points, const TRect& bounds, ScaleFactors factors,
                        const TRect& target)
{
    TPointArray result;
    result.reserve(points.size());
    for (const QPoint& p : points)
        result.append({roundToInt((p.x() - bounds.left) * factors.x) + target.left,
                       roundToInt((p.y() - bounds.top) * factors.y) + target.top});
    return result;
}

}  // namespace

TRect pointsBounds(const TPointArray& points)
{
    if (points.isEmpty())
        return {};
    // The bounds start at the first point, not at zero, so that lists lying wholly at negative or
    // large coordinates still get their true extremes; right and bottom are the largest
    // coordinates themselves.
    TRect bounds{points.first().x(), points.first().y(), points.first().x(), points.first().y()};
    for (const QPoint& p : points) {
        bounds.left = std::min(bounds.left, p.x());
        bounds.top = std::min(bounds.top, p.y());
        bounds.right = std::max(bounds.right, p.x());
        bounds.bottom = std::max(bounds.bottom, p.y());
    }
    return bounds;
}

TPointArray rotatePoints(const TPointArray& points, double degrees)
{
    if (points.isEmpty())
        return points;
    // The angle is negated before the usual rotation matrix is applied, so a positive angle turns
    // the points opposite to that matrix's positive sense.
    const double radians = -degrees * std::numbers::pi / 180.0;
    const double s = std::sin(radians);
    const double k = std::cos(radians);
    double sumX = 0;
    double sumY = 0;
    for (const QPoint& p : points) {
        sumX += p.x();
        sumY += p.y();
    }
    // The centre is the rounded mean of the points: (0,0) and (3,0) give 1.5, which rounds to 2.
    const int centreX = roundToInt(sumX / points.size());
    const int centreY = roundToInt(sumY / points.size());
    TPointArray result;
    result.reserve(points.size());
    for (const QPoint& p : points) {
        const double x = p.x() - centreX;
        const double y = p.y() - centreY;
        result.append({roundToInt(x * k - y * s) + centreX, roundToInt(x * s + y * k) + centreY});
    }
    return result;
}

TPointArray fitPoints(const TPointArray& points, const TRect& target)
{
    const TRect bounds = pointsBounds(points);
    ScaleFactors factors = scaleFactors(bounds, target);
    // Both factors are 0 only for an empty list or a single spot, which is returned unchanged; a
    // list flat on one axis takes the other axis's factor for both.
    if (factors.x == 0 && factors.y == 0)
        return points;
    if (factors.x == 0)
        factors.x = factors.y;
    if (factors.y == 0)
        factors.y = factors.x;
    // The smaller factor keeps the result inside the target on both axes: factors 2 and 0.5 give
    // 0.5 for both.
    const double uniform = std::min(factors.x, factors.y);
    return scalePoints(points, bounds, {uniform, uniform}, target);
}

TPointArray stretchPoints(const TPointArray& points, const TRect& target)
{
    const TRect bounds = pointsBounds(points);
    ScaleFactors factors = scaleFactors(bounds, target);
    // A flat axis keeps factor 1, so its points are only moved to the target's edge.
    if (factors.x == 0)
        factors.x = 1;
    if (factors.y == 0)
        factors.y = 1;
    return scalePoints(points, bounds, factors, target);
}

TPointArray centerPoints(const TPointArray& points, const TRect& target)
{
    const TRect bounds = pointsBounds(points);
    // Integer division truncates toward zero: a target width of 11 and a bounds width of 4 give an
    // offset of 3.
    const int dx = target.left + (rectWidth(target) - rectWidth(bounds)) / 2 - bounds.left;
    const int dy = target.top + (rectHeight(target) - rectHeight(bounds)) / 2 - bounds.top;
    TPointArray result = points;
    for (QPoint& p : result)
        p += QPoint(dx, dy);
    return result;
}

// The corners are rotated about their own centre and rounded one by one, so the extent can differ
// by one from the exact trigonometric size.
QSize rotatedExtent(int width, int height, double degrees)
{
    const TRect bounds = pointsBounds(
        rotatePoints({{0, 0}, {width, 0}, {width, height}, {0, height}}, degrees));
    return {rectWidth(bounds), rectHeight(bounds)};
}

}  // namespace rl
