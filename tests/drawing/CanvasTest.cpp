/*
 * Pixel tests of platform::Canvas. Each test draws on a CanvasImage, calls finish(), then checks
 * single pixels, counts colours inside rectangles, or compares the box around everything drawn.
 * The tests cover rectangle and line coverage, dash patterns, pen width, odd-even polygon fill,
 * hatches, raster modes and XOR, clipping and stretching. The last test uses a PDF device that has
 * no raster modes.
 */
#include "CanvasFixture.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace rl::test {
namespace {

using platform::BrushStyle;
using platform::CanvasBrush;
using platform::CanvasPen;
using platform::PenMode;
using platform::PenStyle;

// Red is used for pens and blue for brushes, so outline and fill can be counted apart.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

struct RectangleCase {
    const char* name;
    QRect rect;
    PenStyle penStyle;
    int outlinePixels;  // red pixels expected
    int fillPixels;     // blue pixels expected
};

// A rectangle covers exactly its half-open area, outline included.
TEST(Canvas, RectangleCoversItsHalfOpenArea)
{
    // For the outlined 10 x 8 case the outline is 2 rows of 10 plus 2 columns of 6, which is 32
    // pixels, and the fill is the inner 8 x 6. With a 3-wide inside frame the fill shrinks by 3 on
    // each side, to (10-6) x (8-6) = 4 x 2.
    const RectangleCase cases[] = {
        {"10 x 8 outlined", QRect(5, 5, 10, 8), PenStyle::Solid, 2 * 10 + 2 * 6, 8 * 6},
        {"10 x 8 without pen", QRect(5, 5, 10, 8), PenStyle::Clear, 0, 10 * 8},
        {"2 x 2 is all outline", QRect(5, 5, 2, 2), PenStyle::Solid, 4, 0},
        {"1 x 1 is one pixel", QRect(5, 5, 1, 1), PenStyle::Solid, 1, 0},
        {"1 x 6 is a column", QRect(5, 5, 1, 6), PenStyle::Solid, 6, 0},
        {"wide inside frame stays inside", QRect(5, 5, 10, 8), PenStyle::InsideFrame, 10 * 8 - 4 * 2, 4 * 2},
    };
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasImage image;
        // Only the inside-frame case needs a wide pen to show that the outline grows inwards.
        const int width = c.penStyle == PenStyle::InsideFrame ? 3 : 1;
        image.canvas().setPen(CanvasPen{kRed, PenMode::Copy, c.penStyle, width});
        image.canvas().setBrush(CanvasBrush{kBlue, BrushStyle::Solid});
        image.canvas().rectangle(c.rect);
        image.finish();
        // An ink box equal to the rectangle shows that nothing is drawn outside it.
        EXPECT_EQ(image.inkBox(), c.rect);
        EXPECT_EQ(image.count(c.rect, kRed), c.outlinePixels);
        EXPECT_EQ(image.count(c.rect, kBlue), c.fillPixels);
    }
}

TEST(Canvas, FillRectAndEllipseStayInsideTheirArea)
{
    CanvasImage image;
    image.canvas().setBrush(CanvasBrush{kBlue, BrushStyle::Solid});
    image.canvas().fillRect(QRect(2, 3, 7, 4));
    image.canvas().setPen(CanvasPen{kRed, PenMode::Copy, PenStyle::Solid, 1});
    image.canvas().ellipse(QRect(20, 20, 11, 9));
    image.finish();
    // The blue outside the ellipse's box is exactly the 7 x 4 fill, so the ellipse's fill stays
    // inside its own box.
    EXPECT_EQ(image.count(QRect(0, 0, 40, 40), kBlue) - image.count(QRect(20, 20, 11, 9), kBlue), 7 * 4);
    EXPECT_EQ(image.count(QRect(2, 3, 7, 4), kBlue), 7 * 4);
    EXPECT_EQ(image.inkBox(), QRect(2, 3, 7, 4) | QRect(20, 20, 11, 9));
}

TEST(Canvas, LineLeavesItsEndPointUncoloured)
{
    CanvasImage image;
    // Width 0 is drawn as a thin one-pixel line.
    image.canvas().setPen(CanvasPen{kRed, PenMode::Copy, PenStyle::Solid, 0});
    image.canvas().moveTo(QPoint(2, 2));
    image.canvas().lineTo(QPoint(12, 2));
    image.canvas().lineTo(QPoint(12, 9));
    // After lineTo the pen position is the end point.
    EXPECT_EQ(image.canvas().penPos(), QPoint(12, 9));
    image.finish();
    EXPECT_EQ(image.count(QRect(0, 2, 40, 1), kRed), 11);  // 2 .. 11 and the next start
    EXPECT_EQ(image.at(12, 2), kRed.rgb() & 0xFFFFFF);  // start of the second line
    // The second line covers rows 2 to 8, and its end point at row 9 stays white.
    EXPECT_EQ(image.count(QRect(12, 0, 1, 40), kRed), 7);
    // From x 2 to 12 and y 2 to 8, which is 11 by 7.
    EXPECT_EQ(image.inkBox(), QRect(2, 2, 11, 7));
}

// Thin dashed pens use the original platform's dash lengths in pixels; wide
// ones draw solid.
TEST(Canvas, ThinPenStylesUseTheirDashLengths)
{
    struct Case {
        PenStyle style;
        int width;
        // Runs alternate between drawn and skipped, starting with drawn, so a leading 0 means
        // nothing is drawn at the start.
        QList<int> runs;  // drawn, skipped, drawn, ... from x = 0
    };
    const Case cases[] = {
        {PenStyle::Dash, 1, {18, 6, 16}},
        {PenStyle::Dot, 1, {3, 3, 3, 3}},
        {PenStyle::DashDot, 1, {9, 6, 3, 6, 9}},
        {PenStyle::DashDotDot, 0, {9, 3, 3, 3, 3, 3, 9}},
        {PenStyle::Dash, 2, {40}},
        {PenStyle::Clear, 1, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        CanvasImage image(40, 5);
        image.canvas().setPen(CanvasPen{kRed, PenMode::Copy, c.style, c.width});
        image.canvas().moveTo(QPoint(0, 2));
        // The end point is at x = 40, one past the last column, so every column of the image is
        // checked.
        image.canvas().lineTo(QPoint(40, 2));
        image.finish();
        int x = 0;
        bool drawn = true;
        for (int run : c.runs) {
            // Clamped to the 40-pixel width; runs that stop short of 40 leave the rest of the row
            // unchecked.
            for (int end = std::min(40, x + run); x < end; ++x)
                EXPECT_EQ(image.at(x, 2) == (kRed.rgb() & 0xFFFFFF), drawn) << "x = " << x;
            drawn = !drawn;
        }
    }
}

TEST(Canvas, WidePenIsAsWideAsAsked)
{
    CanvasImage image;
    image.canvas().setPen(CanvasPen{kRed, PenMode::Copy, PenStyle::Solid, 3});
    image.canvas().moveTo(QPoint(10, 20));
    image.canvas().lineTo(QPoint(30, 20));
    image.finish();
    // A column across the horizontal line meets exactly 3 red pixels.
    EXPECT_EQ(image.count(QRect(20, 0, 1, 40), kRed), 3);
}

TEST(Canvas, PolygonFillsWithTheOddEvenRule)
{
    CanvasImage image(60, 60);
    image.canvas().setPen(CanvasPen{kRed, PenMode::Copy, PenStyle::Clear, 1});
    image.canvas().setBrush(CanvasBrush{kBlue, BrushStyle::Solid});
    // A pentagram: its centre is covered twice and stays empty.
    image.canvas().polygon({QPoint(30, 2), QPoint(47, 56), QPoint(2, 22), QPoint(58, 22), QPoint(13, 56)});
    image.finish();
    // The centre stays white, while the top point and the left arm are filled.
    EXPECT_EQ(image.at(30, 32), 0xFFFFFFu);
    EXPECT_EQ(image.at(30, 12), kBlue.rgb() & 0xFFFFFF);
    EXPECT_EQ(image.at(8, 24), kBlue.rgb() & 0xFFFFFF);
}

// Hatches are lines 8 pixels apart with transparent gaps. Forward diagonals
// run down from left to right, backward ones up.
TEST(Canvas, HatchBrushesDrawTheirLinesAndLeaveGaps)
{
    struct Case {
        BrushStyle style;
        // The tests check that the next pixel along each line is blue too, which shows the line's
        // direction.
        QPoint step;  // from one pixel of a line to the next one down
    };
    const Case cases[] = {
        {BrushStyle::Horizontal, QPoint(1, 0)},
        {BrushStyle::Vertical, QPoint(0, 1)},
        {BrushStyle::ForwardDiagonal, QPoint(1, 1)},
        {BrushStyle::BackwardDiagonal, QPoint(-1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        CanvasImage image(16, 16);
        image.canvas().setPen(CanvasPen{kRed, PenMode::Copy, PenStyle::Clear, 1});
        image.canvas().setBrush(CanvasBrush{kBlue, c.style});
        image.canvas().rectangle(QRect(0, 0, 16, 16));
        image.finish();
        const int blue = image.count(QRect(0, 0, 16, 16), kBlue);
        // In 16 pixels an 8-pixel pattern repeats twice, and each line is 16 pixels long.
        EXPECT_EQ(blue, 2 * 16);  // two lines of an 8-pixel pattern
        // All the rest stays white: the pen is clear, and the gaps between hatch lines do not
        // paint the background.
        EXPECT_EQ(image.count(QRect(0, 0, 16, 16), Qt::white), 16 * 16 - blue);
        for (int y = 2; y < 14; ++y) {
            for (int x = 2; x < 14; ++x) {
                if (image.at(x, y) == (kBlue.rgb() & 0xFFFFFF)) {
                    EXPECT_EQ(image.at(x + c.step.x(), y + c.step.y()), kBlue.rgb() & 0xFFFFFF) << x << "," << y;
                }
            }
        }
    }
}

// Every raster mode combines pen P and destination D bit by bit.
TEST(Canvas, RasterModesCombinePenAndDestination)
{
    const QRgb pen = 0x3C5AF0;
    const QRgb destination = 0xA5C30F;
    // Entry mode - 1 is the expected bitwise result of PenMode(mode) for pen p and destination d.
    const std::function<quint32(quint32, quint32)> ops[] = {
        [](quint32, quint32) { return 0u; },
        [](quint32, quint32) { return ~0u; },
        [](quint32, quint32 d) { return d; },
        [](quint32, quint32 d) { return ~d; },
        [](quint32 p, quint32) { return p; },
        [](quint32 p, quint32) { return ~p; },
        [](quint32 p, quint32 d) { return p | ~d; },
        [](quint32 p, quint32 d) { return p & ~d; },
        [](quint32 p, quint32 d) { return ~p | d; },
        [](quint32 p, quint32 d) { return ~p & d; },
        [](quint32 p, quint32 d) { return p | d; },
        [](quint32 p, quint32 d) { return ~(p | d); },
        [](quint32 p, quint32 d) { return p & d; },
        [](quint32 p, quint32 d) { return ~(p & d); },
        [](quint32 p, quint32 d) { return p ^ d; },
        [](quint32 p, quint32 d) { return ~(p ^ d); },
    };
    for (int mode = 1; mode <= 16; ++mode) {
        SCOPED_TRACE(mode);
        CanvasImage image(10, 10, QColor(destination));
        EXPECT_TRUE(image.canvas().hasRasterModes());
        image.canvas().setPen(CanvasPen{QColor(pen), PenMode(mode), PenStyle::Solid, 1});
        image.canvas().setBrush(CanvasBrush{QColor(pen), BrushStyle::Solid});
        image.canvas().rectangle(QRect(2, 2, 6, 6));
        image.finish();
        // The masked result drops the top byte, which the ~ operations set.
        const QRgb expected = ops[mode - 1](pen, destination) & 0xFFFFFF;
        EXPECT_EQ(image.at(2, 2), expected) << std::hex << image.at(2, 2);  // outline
        EXPECT_EQ(image.at(4, 4), expected) << std::hex << image.at(4, 4);  // fill
        // A pixel outside the rectangle keeps the destination colour.
        EXPECT_EQ(image.at(1, 1), destination);
    }
}

// The canvas and painter are destroyed on return, ending painting, so the caller can read the
// image.
void drawXorRectangle(QImage& target)
{
    QPainter painter(&target);
    platform::Canvas canvas(painter);
    canvas.setPen(CanvasPen{QColor(0x123456), PenMode::Xor, PenStyle::Solid, 1});
    canvas.setBrush(CanvasBrush{QColor(0xFEDCBA), BrushStyle::Solid});
    canvas.rectangle(QRect(3, 4, 20, 15));
}

TEST(Canvas, XorTwiceRestoresTheBackground)
{
    QImage image(30, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, qRgb(x * 8, 255 - y * 8, (x * y * 37) % 256));
    const QImage before = image.copy();
    drawXorRectangle(image);
    // The inside takes the brush colour XOR the old pixel, and the corner (3,4) takes the pen
    // colour.
    EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFF, (before.pixel(10, 10) ^ 0xFEDCBA) & 0xFFFFFF);
    EXPECT_EQ(image.pixel(3, 4) & 0xFFFFFF, (before.pixel(3, 4) ^ 0x123456) & 0xFFFFFF);
    drawXorRectangle(image);
    // XOR with the same colour twice cancels out, so the image matches the copy pixel for pixel.
    EXPECT_EQ(image, before);
}

TEST(Canvas, ClipRectReplacesTheClipAndAnEmptyOneLiftsIt)
{
    struct Case {
        const char* name;
        QList<QRect> clips;
        QRect painted;  // where a full fill lands
    };
    // Each new clip replaces the one before, and a clip with zero width or zero height removes
    // clipping entirely.
    const Case cases[] = {
        {"one clip", {QRect(5, 5, 10, 10)}, QRect(5, 5, 10, 10)},
        {"second replaces first", {QRect(5, 5, 10, 10), QRect(20, 20, 5, 5)}, QRect(20, 20, 5, 5)},
        {"zero height lifts", {QRect(5, 5, 10, 10), QRect(5, 5, 10, 0)}, QRect(0, 0, 40, 40)},
        {"zero width lifts", {QRect(5, 5, 10, 10), QRect(5, 5, 0, 10)}, QRect(0, 0, 40, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasImage image;
        for (const QRect& clip : c.clips)
            image.canvas().setClipRect(clip);
        image.canvas().setBrush(CanvasBrush{kBlue, BrushStyle::Solid});
        image.canvas().fillRect(QRect(0, 0, 40, 40));
        image.finish();
        EXPECT_EQ(image.inkBox(), c.painted);
        // The whole painted area is blue, with no gaps.
        EXPECT_EQ(image.count(c.painted, kBlue), c.painted.width() * c.painted.height());
    }
}

TEST(Canvas, StretchDrawUsesNearestPixels)
{
    // Stretched to 10 x 4, each of the two source pixels covers 5 x 4 = 20 target pixels, with no
    // blended colours between them.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, kRed.rgb());
    picture.setPixel(1, 0, kBlue.rgb());
    CanvasImage image;
    image.canvas().stretchDraw(QRect(10, 10, 10, 4), picture);
    image.finish();
    EXPECT_EQ(image.count(QRect(10, 10, 5, 4), kRed), 20);
    EXPECT_EQ(image.count(QRect(15, 10, 5, 4), kBlue), 20);
    EXPECT_EQ(image.inkBox(), QRect(10, 10, 10, 4));
}

// A printer cannot combine with what it printed before: every mode is copy.
TEST(Canvas, DeviceWithoutRasterModesDrawsCopy)
{
    QTemporaryDir dir;
    // The temporary directory removes the PDF when the test ends.
    QPdfWriter writer(dir.filePath(QStringLiteral("page.pdf")));
    QPainter painter(&writer);
    platform::Canvas canvas(painter);
    EXPECT_FALSE(canvas.hasRasterModes());
    EXPECT_GT(canvas.fontResolution(), 96);
    canvas.setPen(CanvasPen{kRed, PenMode::Xor, PenStyle::Solid, 1});
    canvas.rectangle(QRect(10, 10, 100, 100));
    // The Xor pen leaves the painter in its normal source-over mode, so it draws as a plain copy.
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
}

}  // namespace
}  // namespace rl::test
