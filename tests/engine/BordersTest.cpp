/*
 * Checks how TRLBorders keeps its sides value, its per-edge draw flags and its fixed flags
 * consistent, how SetWidth validates and announces changes, and how Render and Inside turn the
 * drawn sides into recorded rectangles and a narrowed content area.
 */
#include "engine/RLBorders.h"

#include "pages/RLGraphicSurface.h"
#include "pages/RLShapeObjects.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace rl {
namespace {

using E = TRLBorderEdge;

TEST(Borders, SidesAndFlagsFollowEachOther)
{
    TRLBorders borders;
    borders.SetSides(sdAll);
    EXPECT_TRUE(borders.Draw(E::Left) && borders.Draw(E::Bottom));
    borders.SetFixed(E::Top, true);
    EXPECT_EQ(borders.Sides(), sdAll);  // still all four drawn
    borders.SetDraw(E::Top, false);
    // Switching off a fixed side also clears its fixed flag, and the sides value drops to
    // sdCustom.
    EXPECT_FALSE(borders.Fixed(E::Top));
    EXPECT_EQ(borders.Sides(), sdCustom);
    borders.SetDraw(E::Top, true);
    // Even with all four edges drawn again, SetDraw does not turn the value back into sdAll.
    EXPECT_EQ(borders.Sides(), sdCustom);  // it was no longer sdAll

    borders.SetSides(sdNone);
    EXPECT_FALSE(borders.Draw(E::Left));
    borders.SetFixed(E::Right, true);
    // Fixing a side also turns it on.
    EXPECT_TRUE(borders.Draw(E::Right));
    EXPECT_EQ(borders.Sides(), sdCustom);

    borders.SetSides(sdAll);
    borders.SetSides(sdNone);
    // Each SetSides call clears earlier fixed flags.
    EXPECT_FALSE(borders.Fixed(E::Right));
}

TEST(Borders, WidthRefusesNegativesAndChangesAreAnnounced)
{
    TRLBorders borders;
    QSignalSpy spy(&borders, &TRLBorders::changed);
    borders.SetWidth(-2);
    // The negative width is rejected silently: the width keeps its initial 1 and no change is
    // signalled.
    EXPECT_EQ(borders.Width(), 1);
    EXPECT_EQ(spy.count(), 0);
    borders.SetWidth(3);
    borders.SetDraw(E::Left, true);
    // One signal per accepted change.
    EXPECT_EQ(spy.count(), 2);
}

TEST(Borders, RenderRecordsEachPrintedSideInOrder)
{
    TRLBorders borders;
    borders.SetSides(sdAll);
    borders.SetWidth(2);
    borders.SetColor(QColor(10, 20, 30));
    TRLGraphicSurface surface;
    borders.Render(surface, {0, 0, 100, 50}, pqFullFeature);
    ASSERT_EQ(surface.objectCount(), 4);
    // Sides are recorded left, top, right, bottom, each as a band as thick as the width along its
    // edge; the right side, for instance, spans x 98 to 100.
    const TRect expected[] = {{0, 0, 2, 50}, {0, 0, 100, 2}, {98, 0, 100, 50}, {0, 48, 100, 50}};
    for (int i = 0; i < 4; ++i) {
        const auto& side = dynamic_cast<const TRLRectangleObject&>(surface.object(i));
        EXPECT_EQ(side.bounds(), expected[i]) << i;
        EXPECT_EQ(side.pen().width, 1);
        EXPECT_EQ(side.brush().color, (TRLMetaColor{10, 20, 30}));
    }
    // Each drawn side takes its width off the rectangle.
    EXPECT_EQ(borders.Inside({0, 0, 100, 50}, pqFullFeature), (TRect{2, 2, 98, 48}));
}

TEST(Borders, ZeroWidthRecordsAndNarrowsNothing)
{
    TRLBorders borders;
    borders.SetSides(sdAll);
    borders.SetWidth(0);
    TRLGraphicSurface surface;
    borders.Render(surface, {0, 0, 100, 50}, pqFullFeature);
    EXPECT_EQ(surface.objectCount(), 0);
    // A zero width records no sides and leaves the rectangle whole.
    EXPECT_EQ(borders.Inside({0, 0, 100, 50}, pqFullFeature), (TRect{0, 0, 100, 50}));
}

}  // namespace
}  // namespace rl
