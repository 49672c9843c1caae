/*
 * Checks how PaintTo maps a recorded surface's page into a device rectangle: scaling, minimum
 * sizes, one-pixel pens, clip handling and restoration, stretched bitmaps, and images without a
 * usable picture. The paint helper runs PaintTo and finish on a white CanvasImage. LineToDashed
 * tests then check how wide dashed and dotted pens are laid out, and how the brush fills the gaps
 * between dashes.
 */
#include "CanvasFixture.h"

#include "pages/RLMetaVCL.h"

#include <gtest/gtest.h>

namespace rl::test {
namespace {

const QColor kBlue(0, 0, 255);
// The colour without an alpha byte, as the image's pixels are compared.
const QRgb kBlueRgb = 0x0000FF;

TRLMetaBrush blueBrush()
{
    return TRLMetaBrush{{0, 0, 255}, mbsSolid};
}

// Paints the surface into target on a white image and returns the image.
CanvasImage& paint(CanvasImage& image, TRLGraphicSurface& surface, const QRect& target)
{
    // The same image is returned, so a test can check it right after painting.
    PaintTo(surface, image.canvas(), target);
    image.finish();
    return image;
}

TEST(PaintTo, MapsPageCoordinatesIntoTheRectangle)
{
    TRLGraphicSurface surface;
    surface.setWidth(794);
    surface.setHeight(1123);
    surface.setBrush(blueBrush());
    // The fill covers page x 100 to 300 and y 200 to 400 of a 794 by 1123 page.
    surface.FillRect({100, 200, 300, 400});
    CanvasImage image(420, 600);
    // fx = 397 / 794 = 0.5, fy = 561 / 1123
    paint(image, surface, QRect(10, 20, 397, 561));
    // y: 20 + round(199.9) and 20 + round(199.8)
    EXPECT_EQ(image.inkBox(), QRect(QPoint(60, 120), QPoint(159, 219)));
    // The clips saved while painting are all given back by the time PaintTo returns.
    EXPECT_EQ(surface.savedClipCount(), 0);
}

TEST(PaintTo, PixelsAndRectanglesAreAtLeastOneDevicePixel)
{
    // Each kind is one page unit wide at page (40, 40); the page is drawn at a quarter of its
    // size, so 40 * 0.25 = 10 puts it at device (10, 10).
    for (TRLObjectType kind : {otPixel, otRectangle, otFillRect}) {
        SCOPED_TRACE(int(kind));
        TRLGraphicSurface surface;
        surface.setWidth(160);
        surface.setHeight(160);
        surface.setBrush(blueBrush());
        surface.setPen(TRLMetaPen{{0, 0, 255}, mpmCopy, mpsSolid, 1});
        if (kind == otPixel)
            surface.createObject<TRLPixelObject>().setColor({0, 0, 255});
        else if (kind == otRectangle)
            surface.Rectangle(0, 0, 1, 1);
        else
            surface.FillRect({0, 0, 1, 1});
        // Object 0 is the one object just created, and its bounds are set directly.
        surface.object(0).setBounds({40, 40, 41, 41});
        CanvasImage image;
        paint(image, surface, QRect(0, 0, 40, 40));  // a quarter of the page's size
        // A pixel or a rectangle keeps one device pixel, while a fill rectangle of this size
        // paints none.
        const int expected = kind == otFillRect ? 0 : 1;
        EXPECT_EQ(image.count(QRect(0, 0, 40, 40), kBlue), expected);
        if (expected) {
            EXPECT_EQ(image.at(10, 10), kBlueRgb);
        }
    }
}

// A one-pixel pen is one device pixel at any scale.
TEST(PaintTo, ThinPenStaysOneDevicePixelWhenEnlarged)
{
    TRLGraphicSurface surface;
    surface.setWidth(10);
    surface.setHeight(10);
    surface.setPen(TRLMetaPen{{0, 0, 255}, mpmCopy, mpsSolid, 1});
    surface.setBrush(TRLMetaBrush{{0, 0, 0}, mbsClear});
    // Scaled by 4, the rectangle from 1 to 9 covers device 4 to 36, an ink box of 32 by 32; row 20
    // crosses the two sides, one pixel each.
    surface.Rectangle(1, 1, 9, 9);
    CanvasImage image;
    paint(image, surface, QRect(0, 0, 40, 40));
    EXPECT_EQ(image.inkBox(), QRect(4, 4, 32, 32));
    EXPECT_EQ(image.count(QRect(0, 20, 40, 1), kBlue), 2);
}

TEST(PaintTo, EmptyClipLiftsClippingAndItsResetRestoresTheClip)
{
    TRLGraphicSurface surface;
    surface.setWidth(20);
    surface.setHeight(20);
    surface.setBrush(blueBrush());
    // Top and bottom are both 5, so the clip has no height; the blue fill then reaches every pixel
    // of the image, outside the page as well.
    surface.SetClipRect({5, 5, 15, 5});  // a slice of height 0
    surface.FillRect({-100, -100, 100, 100});
    surface.ResetClipRect();
    surface.setBrush(TRLMetaBrush{{255, 0, 0}, mbsSolid});
    surface.FillRect({-100, -100, 100, 100});
    CanvasImage image(60, 60);
    paint(image, surface, QRect(10, 10, 20, 20));
    // The red fill after ResetClipRect is clipped to the page again and covers its 20 * 20 pixels.
    EXPECT_EQ(image.count(QRect(0, 0, 60, 60), kBlue), 60 * 60 - 20 * 20);  // everywhere outside the page
    EXPECT_EQ(image.count(QRect(10, 10, 20, 20), QColor(255, 0, 0)), 20 * 20);
}

TEST(PaintTo, ClipStateIsRestoredEvenWhenClipsAreNotMatched)
{
    TRLGraphicSurface surface;
    surface.setWidth(20);
    surface.setHeight(20);
    // Two clips are set without matching resets, and the clip state is then changed directly;
    // PaintTo must still clear the saved clips and leave the clip as the whole page.
    surface.SetClipRect({0, 0, 5, 5});
    surface.SetClipRect({0, 0, 3, 3});
    surface.setClipRectState({1, 2, 3, 4});
    CanvasImage image;
    PaintTo(surface, image.canvas(), QRect(0, 0, 20, 20));
    EXPECT_EQ(surface.savedClipCount(), 0);
    EXPECT_EQ(surface.clipRect(), (TRect{0, 0, 20, 20}));
    // Clipping is lifted on the canvas after painting.
    image.canvas().setBrush({kBlue, platform::BrushStyle::Solid});
    image.canvas().fillRect(QRect(0, 0, 40, 40));
    image.finish();
    EXPECT_EQ(image.count(QRect(0, 0, 40, 40), kBlue), 40 * 40);
}

platform::Picture tenByTenBitmap()
{
    // A 10 by 10 solid blue bitmap, the tile whose width snapping rounds to.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(kBlue);
    return platform::Picture{platform::Picture::Kind::Bitmap, image};
}

TEST(PaintTo, SnapToWidthStretchesToWholeWidthsPlusOne)
{
    struct Case {
        bool snap;
        int expectedWidth;
    };
    // The target is 35 pixels wide; snapping takes whole bitmap widths, 30, plus one, which gives
    // 31, and without snapping the bitmap fills all 35.
    for (const Case& c : {Case{true, 31}, Case{false, 35}}) {
        SCOPED_TRACE(c.snap);
        TRLGraphicSurface surface;
        surface.setWidth(60);
        surface.setHeight(40);
        surface.StretchDraw({5, 5, 40, 15}, tenByTenBitmap(), c.snap);
        CanvasImage image(60, 40);
        paint(image, surface, QRect(0, 0, 60, 40));
        EXPECT_EQ(image.inkBox(), QRect(5, 5, c.expectedWidth, 10));
    }
}

TEST(PaintTo, ImagesWithoutAPictureDrawNothing)
{
    TRLGraphicSurface surface;
    surface.setWidth(40);
    surface.setHeight(40);
    // An empty picture is recorded as the data "NIL"; the second image's data is cut to 30 bytes
    // afterwards, and neither image may draw.
    surface.StretchDraw({0, 0, 40, 40}, platform::Picture{}, false);
    surface.StretchDraw({0, 0, 40, 40}, tenByTenBitmap(), false);
    auto& damaged = static_cast<TRLImageObject&>(surface.object(1));
    damaged.setData(damaged.data().left(30));
    EXPECT_EQ(static_cast<TRLImageObject&>(surface.object(0)).data(), QByteArray("NIL"));
    CanvasImage image;
    paint(image, surface, QRect(0, 0, 40, 40));
    EXPECT_FALSE(image.inkBox().isValid());
}

// A wide dashed line is laid dash by dash from its start towards its end,
// also when it runs right to left.
TEST(LineToDashed, WideDashesRunFromTheStartPoint)
{
    CanvasImage image(120, 20);
    image.canvas().setPen({kBlue, platform::PenMode::Copy, platform::PenStyle::Dash, 3});
    image.canvas().setBrush({Qt::red, platform::BrushStyle::Clear});
    image.canvas().moveTo(QPoint(100, 10));
    LineToDashed(image.canvas(), QPoint(10, 10));
    // LineToDashed leaves the pen's style and width as they were.
    EXPECT_EQ(image.canvas().pen().style, platform::PenStyle::Dash);
    EXPECT_EQ(image.canvas().pen().width, 3);
    image.finish();
    // Dashes of 36 pixels and gaps of 12: drawn 100..64, 52..16; gap 16..10.
    for (int x : {98, 80, 66, 50, 30, 18})
        EXPECT_EQ(image.at(x, 10), kBlueRgb) << x;
    for (int x : {60, 56, 13, 11, 104})
        EXPECT_EQ(image.at(x, 10), 0xFFFFFFu) << x;
    // Column 80 lies inside a dash, which is as thick as the three-pixel pen.
    EXPECT_EQ(image.count(QRect(80, 0, 1, 20), kBlue), 3);
}

TEST(LineToDashed, BrushColourFillsTheGaps)
{
    CanvasImage image(120, 20);
    image.canvas().setPen({kBlue, platform::PenMode::Copy, platform::PenStyle::Dot, 2});
    // A solid brush paints the gaps between the dots in its own colour.
    image.canvas().setBrush({Qt::red, platform::BrushStyle::Solid});
    image.canvas().moveTo(QPoint(10, 10));
    LineToDashed(image.canvas(), QPoint(90, 10));
    image.finish();
    // Dots and gaps of 8 pixels.
    EXPECT_EQ(image.at(14, 10), kBlueRgb);
    EXPECT_EQ(image.at(22, 10), 0xFF0000u);
    EXPECT_EQ(image.at(30, 10), kBlueRgb);
}

TEST(LineToDashed, ThinOrSolidPensDrawOneLine)
{
    CanvasImage image(120, 20);
    // A one-pixel pen is not split into dashes by hand; the device's own dash pattern is used.
    image.canvas().setPen({kBlue, platform::PenMode::Copy, platform::PenStyle::Dash, 1});
    image.canvas().moveTo(QPoint(10, 10));
    LineToDashed(image.canvas(), QPoint(40, 10));
    image.finish();
    // The device's own thin dash: 18 drawn, 6 skipped.
    EXPECT_EQ(image.count(QRect(10, 10, 18, 1), kBlue), 18);
    EXPECT_EQ(image.count(QRect(28, 10, 6, 1), kBlue), 0);
}

}  // namespace
}  // namespace rl::test
