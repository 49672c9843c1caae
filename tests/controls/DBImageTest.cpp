/*
 * Tests for the data-bound image control. A one-column in-memory table with a single row holding a
 * 40 x 20 blue picture feeds the control through a data source. The fixture prints the control
 * inside the test report and reads back what it recorded on the report's surface. drawnAt prints
 * once, returns the bounds of the one recorded image and clears the surface, so each call sees
 * only its own recording. The tests cover the default size, the stretch, scale and centre options,
 * the end of the data and auto-size.
 */
#include "ControlsFixture.h"
#include "MemoryDataSet.h"

#include "engine/RLBorders.h"
#include "engine/controls/RLDBImage.h"
#include "pages/RLImageObject.h"
#include "pages/RLShapeObjects.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::objectsOf;

class DBImageTest : public test::ControlsTest {
protected:
    DBImageTest() : table({u"LOGO"_s})
    {
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        // Each field value is a triple, and the picture goes in the third slot, the one this
        // control reads.
        table.rows = {{{{}, {}, logo}}};
        source.setDataSet(&table);
        image.setObjectName(u"RLDBImage1"_s);
        image.SetParentControl(&report);
        image.SetDataSource(&source);
        image.SetDataField(u"LOGO"_s);
        // The box is 119 x 93 at (4, 16), so it ends at right 123 and bottom 109, the edges the
        // expectations below use.
        image.SetBounds(4, 16, 119, 93);
    }
    TRect drawnAt()
    {
        print(image);
        const auto images = objectsOf<TRLImageObject>(report.surface);
        EXPECT_EQ(images.size(), 1u);
        // The guard keeps a failed count from indexing an empty vector, so the caller still gets a
        // rectangle to compare.
        const TRect bounds = images.empty() ? TRect{} : images[0]->bounds();
        report.surface.Clear();
        return bounds;
    }
    test::MemoryDataSet table;
    platform::TDataSource source;
    TRLDBImage image{&report};
};

TEST_F(DBImageTest, CreatedAt105WithoutAutoSize)
{
    TRLDBImage fresh;
    EXPECT_EQ(fresh.Width(), 105);
    EXPECT_EQ(fresh.Height(), 105);
    EXPECT_FALSE(fresh.AutoSize());
}

TEST_F(DBImageTest, PictureIsStretchedScaledOrCutToTheBox)
{
    image.SetStretch(true);
    EXPECT_EQ(drawnAt(), (TRect{4, 16, 123, 109}));
    // Setting Scaled clears Stretch, as the next check shows, and setting Stretch later clears
    // Scaled in turn.
    image.SetScaled(true);
    EXPECT_FALSE(image.Stretch());
    EXPECT_EQ(drawnAt(), (TRect{4, 16, 123, 76}));  // 119 wide, 119 * 20 / 40 rounded high
    image.SetCenter(true);
    // Centring the scaled picture: it is 60 high in a 93-high box, so it moves down by (93 - 60) /
    // 2 = 16 and spans 32 to 92.
    EXPECT_EQ(drawnAt(), (TRect{4, 32, 123, 92}));
    image.SetStretch(true);
    EXPECT_FALSE(image.Scaled());
    image.SetStretch(false);
    // The picture keeps its 40 x 20 size: left 4 + (119 - 40) / 2 = 43, and top 16 + (93 - 20) / 2
    // = 52.
    EXPECT_EQ(drawnAt(), (TRect{43, 52, 83, 72}));  // own size, centred
    image.SetCenter(false);
    EXPECT_EQ(drawnAt(), (TRect{4, 16, 44, 36}));
}

TEST_F(DBImageTest, AtTheEndOfDataOnlyBackgroundAndBordersAreRecorded)
{
    image.SetColor(QColor(200, 200, 200));
    image.Borders()->SetSides(sdAll);
    // Position 1 is past the only row, which is the end of the data.
    table.setPosition(1);
    print(image);
    // Five objects: the one background fill and the four border sides, with no image among them.
    EXPECT_EQ(report.surface.objectCount(), 5);
    EXPECT_EQ(objectsOf<TRLFillRectObject>(report.surface).size(), 1u);
    EXPECT_EQ(objectsOf<TRLImageObject>(report.surface).size(), 0u);
    EXPECT_FALSE(image.Picture().has_value());

    table.setPosition(0);  // an empty field gives no picture either
    table.rows = {{{{}, {}, QImage()}}};
    print(image);
    EXPECT_EQ(objectsOf<TRLImageObject>(report.surface).size(), 0u);
}

TEST_F(DBImageTest, AutoSizeTakesThePictureSizeWithItsBorders)
{
    image.SetAutoSize(true);
    image.Borders()->SetSides(sdAll);
    image.Borders()->SetWidth(2);
    print(image);
    // Each bordered side of width 2 adds 3 pixels, so the box is 6 wider and 6 taller than the
    // picture.
    EXPECT_EQ(image.BoundsRect(), (TRect{4, 16, 4 + 40 + 6, 16 + 20 + 6}));
    const auto images = objectsOf<TRLImageObject>(report.surface);
    ASSERT_EQ(images.size(), 1u);
    // The picture itself is inset only by the border width of 2, not by the 3 added to the size.
    EXPECT_EQ(images[0]->bounds(), (TRect{6, 18, 46, 38}));
}

}  // namespace
}  // namespace rl
