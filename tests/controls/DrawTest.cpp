/*
 * Tests for the shape-drawing control. The fixture places one control in the test report, prints
 * it and inspects the recorded fill, border and polygon objects. ShapeIn is called directly to
 * check the points computed for a content rectangle under the fitting options, an explicit drawing
 * size and the pen width. The tests also check that the kind and the point data follow each other,
 * and how parseDrawData reads text into points.
 */
#include "ControlsFixture.h"

#include "engine/RLBorders.h"
#include "engine/controls/RLDraw.h"
#include "engine/controls/RLDrawShape.h"
#include "pages/RLShapeObjects.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::objectsOf;

class DrawTest : public test::ControlsTest {
protected:
    DrawTest() { draw.SetParentControl(&report); }
    TRLDraw draw{&report};
};

TEST_F(DrawTest, DefaultRectangleFillsTheContentLessItsLastRowAndColumn)
{
    // The default width is 48.
    EXPECT_EQ(draw.Width(), 48);
    draw.SetBounds(0, 13, 713, 100);
    draw.SetColor(QColor(250, 250, 0));
    draw.Borders()->SetSides(sdAll);
    print(draw);
    // Six objects: the fill first, then four border sides, then the shape's polygon last.
    ASSERT_EQ(report.surface.objectCount(), 6);
    EXPECT_NE(dynamic_cast<const TRLFillRectObject*>(&report.surface.object(0)), nullptr);
    EXPECT_EQ(objectsOf<TRLRectangleObject>(report.surface).size(), 4u);
    const auto* polygon = dynamic_cast<const TRLPolygonObject*>(&report.surface.object(5));
    ASSERT_NE(polygon, nullptr);
    const QPoint c = QPoint(1, 14);  // the content rectangle's corner, inside the borders
    // The content is 711 x 98 inside the one-pixel borders. The polygon leaves out its last row
    // and column, so it spans 710 x 97.
    EXPECT_EQ(polygon->points(), (TPointArray{c + QPoint(0, 0), c + QPoint(710, 0), c + QPoint(710, 97),
                                              c + QPoint(0, 97)}));
    EXPECT_EQ(polygon->pen(), (TRLMetaPen{{0, 0, 0}, mpmCopy, mpsSolid, 1}));
    EXPECT_EQ(polygon->brush(), (TRLMetaBrush{{255, 255, 255}, mbsSolid}));
    // The polygon is recorded in a different group from the background fill.
    EXPECT_NE(polygon->group(), report.surface.object(0).group());
}

TEST_F(DrawTest, DefaultRectangleWithoutBorders)
{
    draw.SetBounds(0, 0, 713, 100);
    print(draw);
    const auto polygons = objectsOf<TRLPolygonObject>(report.surface);
    ASSERT_EQ(polygons.size(), 1u);
    // With no borders the content is the full 713 x 100, so the corners reach 712 and 99.
    EXPECT_EQ(polygons[0]->points(), (TPointArray{{0, 0}, {712, 0}, {712, 99}, {0, 99}}));
}

TEST_F(DrawTest, ALineTurnedAQuarterKeepingItsSizeStandsCentred)
{
    draw.SetBounds(0, 0, 100, 50);
    draw.SetDrawKind(dkLine);
    draw.SetAngle(90);
    draw.SetOptions(doKeepSize);
    // With doKeepSize, the line turned upright keeps the 99 length of the box's width and is
    // centred on it. That puts x at 99 / 2 and lets the line run past the 50-high box, above and
    // below.
    const TPointArray kept = draw.ShapeIn({0, 0, 100, 50});
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].x(), kept[1].x());
    EXPECT_EQ(kept[0].x(), 99 / 2);
    EXPECT_EQ(std::abs(kept[0].y() - kept[1].y()), 99);  // as long as the box is wide
    EXPECT_EQ(std::min(kept[0].y(), kept[1].y()), (49 - 99) / 2);

    draw.SetOptions({});  // fitted again: as tall as the box
    const TPointArray fitted = draw.ShapeIn({0, 0, 100, 50});
    EXPECT_EQ(fitted[0].x(), fitted[1].x());
    // Without the option, the upright line is fitted to the box's height, 49.
    EXPECT_EQ(std::abs(fitted[0].y() - fitted[1].y()), 49);
}

TEST_F(DrawTest, FittingOptionsAndWidePens)
{
    draw.SetDrawKind(dkTriangle);
    const TRect content{0, 0, 201, 101};
    // The triangle fills the 201 x 101 content, less its last row and column.
    EXPECT_EQ(draw.ShapeIn(content), (TPointArray{{0, 100}, {100, 0}, {200, 100}}));

    draw.SetOptions(doKeepAspectRatio);  // 100 x 87 scaled by 100/87 both ways, centred
    TPointArray points = draw.ShapeIn(content);
    // The triangle data is 100 x 87 (see DrawData below). Scaled by 100 / 87 it is about 115 wide,
    // and centred in 200 that spans 42 to 157.
    EXPECT_EQ(pointsBounds(points), (TRect{42, 0, 157, 100}));

    draw.SetOptions(doKeepVisible);  // a square box of 100 from the corner, centred afterwards
    points = draw.ShapeIn(content);
    EXPECT_EQ(pointsBounds(points), (TRect{50, 0, 150, 100}));

    draw.SetOptions({});
    draw.SetCenter(false);
    draw.SetDrawWidth(40);
    draw.SetDrawHeight(20);
    // An explicit draw width and height replace the content size. With centring off, the shape
    // sits at the content's corner.
    EXPECT_EQ(draw.ShapeIn(content), (TPointArray{{0, 20}, {20, 0}, {40, 20}}));

    draw.SetDrawWidth(0);
    draw.SetDrawHeight(0);
    draw.SetDrawKind(dkRectangle);
    draw.SetPen({{0, 0, 0}, mpmCopy, mpsSolid, 4});  // inset by 2 and by 1
    EXPECT_EQ(pointsBounds(draw.ShapeIn(content)), (TRect{2, 2, 199, 99}));
}

TEST_F(DrawTest, KindAndDrawDataFollowEachOther)
{
    draw.SetDrawKind(dkTriangle);
    // A built-in kind reports its points as "x y" strings.
    EXPECT_EQ(draw.DrawData(), (QStringList{u"0 87"_s, u"50 0"_s, u"100 87"_s}));
    draw.SetDrawData(draw.DrawData());
    EXPECT_EQ(draw.DrawKind(), dkTriangle);
    draw.SetDrawData({u"0 0"_s, u"10 0"_s, u"0 10"_s});
    // Any other data turns the kind into custom. Its 10 x 10 points fit an 11 x 11 content
    // unchanged.
    EXPECT_EQ(draw.DrawKind(), dkCustom);
    EXPECT_EQ(draw.ShapeIn({0, 0, 11, 11}), (TPointArray{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_EQ(shapePoints(dkElipse).size(), 36);
    EXPECT_EQ(shapePoints(dkElipse)[9], QPoint(1000, 2000));
}

TEST(DrawData, NumbersArePairedAndAnythingElseStopsTheReading)
{
    // The cases: a number with no partner is dropped; a '-' stops the reading; tab, \x1a and \r
    // separate like blanks; lines are read as one stream, so numbers pair across lines; blanks
    // give nothing; "12a" stops at once.
    const std::pair<QStringList, TPointArray> cases[] = {
        {{u"10 20 30"_s}, {{10, 20}}},
        {{u"5 6 -7 8"_s}, {{5, 6}}},
        {{u"1\t2"_s, u"3 4\x1a" u"5 6\r7 8"_s}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {{u"1 2"_s, u"3"_s, u"4"_s}, {{1, 2}, {3, 4}}},
        {{u"  "_s}, {}},
        {{u"12a 3 4"_s}, {}},
    };
    for (const auto& [lines, points] : cases)
        EXPECT_EQ(parseDrawData(lines), points) << lines.join(u'|').toStdString();
}

TEST_F(DrawTest, EmptyCustomDataRecordsAnEmptyPolygon)
{
    // "x" yields no points, but the polygon is still recorded, with no points in it.
    draw.SetDrawData({u"x"_s});
    print(draw);
    const auto polygons = objectsOf<TRLPolygonObject>(report.surface);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_TRUE(polygons[0]->points().isEmpty());
}

}  // namespace
}  // namespace rl
