#include "common/RLGeometry.h"

#include <gtest/gtest.h>

using rl::TPointArray;
using rl::TRect;

namespace {

TPointArray corners(const TRect& r)
{
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

}  // namespace

TEST(Geometry, RectangleArithmetic)
{
    const TRect r{10, 20, 110, 70};
    EXPECT_EQ(rl::rectWidth(r), 100);
    EXPECT_EQ(rl::rectHeight(r), 50);
    EXPECT_EQ(rl::moveRect(r, -5, 3), (TRect{-5, 3, 95, 53}));
    const TRect margins{1, 2, 3, 4};
    EXPECT_EQ(rl::shrinkByMargins(r, margins), (TRect{11, 22, 107, 66}));
    EXPECT_EQ(rl::growByMargins(r, margins), (TRect{9, 18, 113, 74}));
    EXPECT_EQ(rl::growByMargins(rl::shrinkByMargins(r, margins), margins), r);
}

TEST(Geometry, QRectConversionKeepsTheSize)
{
    const TRect r{10, 20, 110, 70};
    const QRect q = rl::toQRect(r);
    EXPECT_EQ(q.size(), QSize(100, 50));
    EXPECT_EQ(q.topLeft(), QPoint(10, 20));
    EXPECT_EQ(rl::fromQRect(q), r);
}

TEST(Geometry, PointsBounds)
{
    EXPECT_EQ(rl::pointsBounds({{5, -3}, {-2, 8}, {4, 4}}), (TRect{-2, -3, 5, 8}));
    EXPECT_EQ(rl::pointsBounds({{7, 9}}), (TRect{7, 9, 7, 9}));
    EXPECT_EQ(rl::pointsBounds({}), TRect{});
}

TEST(Geometry, RotateTurnsAboutTheRoundedMean)
{
    // A 100 x 20 rectangle turned a quarter becomes 20 x 100 about its centre.
    const TPointArray turned = rl::rotatePoints(corners({0, 0, 100, 20}), 90);
    EXPECT_EQ(rl::pointsBounds(turned), (TRect{40, -40, 60, 60}));
    // Counter-clockwise on the page: the top-left corner goes to bottom-left.
    EXPECT_EQ(turned[0], QPoint(40, 60));
    // The mean (1.5 -> 2, 0) is rounded before turning.
    EXPECT_EQ(rl::rotatePoints({{0, 0}, {3, 0}}, 180), (TPointArray{{4, 0}, {1, 0}}));
    EXPECT_EQ(rl::rotatePoints(corners({0, 0, 7, 3}), 0), corners({0, 0, 7, 3}));
    EXPECT_EQ(rl::rotatePoints({}, 45), TPointArray{});
}

TEST(Geometry, RotatedExtent)
{
    const struct { int w, h; double degrees; QSize size; } cases[] = {
        {100, 20, 0, {100, 20}},
        {100, 20, 90, {20, 100}},
        {100, 20, -90, {20, 100}},
        {100, 20, 180, {100, 20}},
        // Each corner is rounded on its own: 2 x round(35.36) = 70, not 71.
        {100, 0, 45, {70, 70}},
        {10, 10, 45, {14, 14}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rl::rotatedExtent(c.w, c.h, c.degrees), c.size) << c.w << 'x' << c.h << '@' << c.degrees;
}

TEST(Geometry, FitScalesUniformlyByTheSmallerFactor)
{
    // Bounds 10 x 20 into 100 x 100: factors 10 and 5, both become 5.
    const TPointArray points{{10, 10}, {20, 30}, {15, 20}};
    EXPECT_EQ(rl::fitPoints(points, {0, 0, 100, 100}),
              (TPointArray{{0, 0}, {50, 100}, {25, 50}}));
    // A flat line takes the other axis' factor.
    EXPECT_EQ(rl::fitPoints({{0, 5}, {10, 5}}, {100, 200, 130, 210}),
              (TPointArray{{100, 200}, {130, 200}}));
    // A single point has no extent: nothing changes, not even its place.
    EXPECT_EQ(rl::fitPoints({{3, 4}}, {100, 100, 200, 200}), (TPointArray{{3, 4}}));
}

TEST(Geometry, StretchScalesEachAxisOnItsOwn)
{
    const TPointArray points{{10, 10}, {20, 30}, {15, 20}};
    EXPECT_EQ(rl::stretchPoints(points, {0, 0, 100, 100}),
              (TPointArray{{0, 0}, {100, 100}, {50, 50}}));
    // No vertical extent: that axis keeps factor 1 and is only moved.
    EXPECT_EQ(rl::stretchPoints({{0, 5}, {10, 5}}, {100, 200, 130, 210}),
              (TPointArray{{100, 200}, {130, 200}}));
    // Halves round to even: 1 * 2.5 -> 2, 3 * 2.5 -> 8 (7.5).
    EXPECT_EQ(rl::stretchPoints({{0, 0}, {1, 0}, {3, 0}, {4, 0}}, {0, 0, 10, 0}),
              (TPointArray{{0, 0}, {2, 0}, {8, 0}, {10, 0}}));
}

TEST(Geometry, CentreMovesBoundsToTheMiddleTruncating)
{
    // Bounds 10 x 10 in 25 x 26: offsets (25 - 10) div 2 = 7 and 8.
    EXPECT_EQ(rl::centerPoints({{5, 5}, {15, 15}}, {100, 200, 125, 226}),
              (TPointArray{{107, 208}, {117, 218}}));
    // Bounds wider than the target: (4 - 11) div 2 truncates to -3.
    EXPECT_EQ(rl::centerPoints({{0, 0}, {11, 0}}, {0, 0, 4, 0}),
              (TPointArray{{-3, 0}, {8, 0}}));
}

TEST(Geometry, AspectFit)
{
    using rl::AspectPlacement;
    const struct { int sw, sh; TRect target; AspectPlacement placement; TRect result; } cases[] = {
        {100, 50, {0, 0, 200, 200}, AspectPlacement::TopLeft, {0, 0, 200, 100}},
        {100, 50, {0, 0, 200, 200}, AspectPlacement::Centered, {0, 50, 200, 150}},
        {50, 100, {10, 20, 210, 220}, AspectPlacement::Centered, {60, 20, 160, 220}},
        {50, 100, {10, 20, 210, 220}, AspectPlacement::TopLeft, {10, 20, 110, 220}},
        // Same proportions: the width is the target's.
        {30, 30, {0, 0, 90, 90}, AspectPlacement::TopLeft, {0, 0, 90, 90}},
        // 3 * 5 / 2 = 7.5 rounds to the even 8.
        {3, 2, {0, 0, 10, 5}, AspectPlacement::TopLeft, {0, 0, 8, 5}},
        // No area to scale: empty at the corner instead of a division by zero.
        {0, 50, {5, 6, 200, 200}, AspectPlacement::Centered, {5, 6, 5, 6}},
        {100, 0, {5, 6, 200, 200}, AspectPlacement::TopLeft, {5, 6, 5, 6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rl::aspectFit(c.sw, c.sh, c.target, c.placement), c.result)
            << c.sw << 'x' << c.sh;
}
