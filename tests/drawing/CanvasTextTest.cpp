/*
 * Checks how the canvas draws text: where textOut puts a text's cell, what the brush paints behind
 * it, and how textRect cuts text to a rectangle without disturbing the clip already set. Each test
 * draws on a fresh CanvasImage after setting font and brush, calls finish, and then inspects the
 * ink box or single pixels.
 */
#include "CanvasFixture.h"

#include "platform/RLFontService.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

using platform::BrushStyle;
using platform::CanvasBrush;

const QColor kBlue(0, 0, 255);

QFont sans20()
{
    // 15 points at 96 pixels per inch is 15 * 96 / 72 = 20 pixels.
    return platform::platformFont({u"Arial"_s, 15, 0, 96});  // 20 pixels
}

// Text is placed by the top-left corner of its cell, not by its baseline.
TEST(CanvasText, TextOutPlacesTheCellTopLeftAtThePoint)
{
    CanvasImage image(80, 60);
    image.canvas().setFont(sans20(), Qt::black);
    // A clear brush leaves the cell unpainted, so the ink box holds only the glyph.
    image.canvas().setBrush(CanvasBrush{kBlue, BrushStyle::Clear});
    const int height = image.canvas().textHeight(u"H"_s);
    const int ascent = QFontMetrics(sans20()).ascent();
    image.canvas().textOut(QPoint(10, 10), u"H"_s);
    image.finish();
    const QRect ink = image.inkBox();
    ASSERT_TRUE(ink.isValid());
    EXPECT_GE(ink.top(), 10);
    // The top of the "H" lies in the upper half of the ascent, below the cell's top edge.
    EXPECT_LE(ink.top(), 10 + ascent / 2);
    EXPECT_EQ(ink.bottom(), 10 + ascent - 1);  // "H" sits on the baseline
    // The descent lies below the baseline, so the ink ends above the cell's bottom edge.
    EXPECT_LT(ink.bottom(), 10 + height);
    EXPECT_GE(ink.left(), 10);
    // For one line, textHeight matches the font's own height.
    EXPECT_EQ(height, QFontMetrics(sans20()).height());
}

TEST(CanvasText, BrushPaintsTheCellBehindTextOut)
{
    CanvasImage image(80, 60);
    image.canvas().setFont(sans20(), Qt::black);
    image.canvas().setBrush(CanvasBrush{kBlue, BrushStyle::Solid});
    // The cell is the text's measured width and height placed at (10, 10); a solid brush paints
    // exactly this cell, so it becomes the ink box.
    const QRect cell(QPoint(10, 10), QSize(image.canvas().textWidth(u"Hi"_s), image.canvas().textHeight(u"Hi"_s)));
    image.canvas().textOut(cell.topLeft(), u"Hi"_s);
    image.finish();
    EXPECT_EQ(image.inkBox(), cell);
    // The mask drops the alpha byte that QColor::rgb sets, so only red, green and blue are
    // compared.
    EXPECT_EQ(image.at(cell.left(), cell.top()), kBlue.rgb() & 0xFFFFFF);
    EXPECT_EQ(image.at(cell.right(), cell.bottom()), kBlue.rgb() & 0xFFFFFF);
}

TEST(CanvasText, TextRectCutsTheTextAndPaintsTheWholeRectangle)
{
    const QRect rect(20, 10, 30, 30);
    // Both brush styles run: a solid brush shows the whole rectangle, and a clear brush shows only
    // the cut letters.
    for (BrushStyle style : {BrushStyle::Clear, BrushStyle::Solid}) {
        SCOPED_TRACE(int(style));
        CanvasImage image(80, 60);
        image.canvas().setFont(sans20(), Qt::black);
        image.canvas().setBrush(CanvasBrush{kBlue, style});
        // The origin x of 5 lies left of the rectangle's left edge of 20, and ten letters are
        // wider than 30 pixels, so the text is cut on both sides.
        image.canvas().textRect(rect, QPoint(5, 12), u"HHHHHHHHHH"_s);
        image.finish();
        const QRect ink = image.inkBox();
        ASSERT_TRUE(ink.isValid());
        EXPECT_TRUE(rect.contains(ink));
        if (style == BrushStyle::Solid)
            EXPECT_EQ(ink, rect);
        else
            EXPECT_EQ(ink.left(), rect.left());  // the cut goes through a letter
    }
}

// The cut of a clipped text is temporary: the clip in force before stays.
TEST(CanvasText, TextRectKeepsTheClipAroundIt)
{
    CanvasImage image(80, 60);
    // The outer clip covers x 0 to 29, and the text rectangle covers x 20 to 49; only their
    // overlap, 10 pixels wide from x 20, can be painted.
    image.canvas().setClipRect(QRect(0, 0, 30, 60));
    image.canvas().setFont(sans20(), Qt::black);
    image.canvas().setBrush(CanvasBrush{kBlue, BrushStyle::Solid});
    image.canvas().textRect(QRect(20, 10, 30, 30), QPoint(20, 10), u"HHH"_s);
    image.finish();
    EXPECT_EQ(image.inkBox(), QRect(20, 10, 10, 30));

    CanvasImage after(80, 60);
    after.canvas().setClipRect(QRect(0, 0, 30, 60));
    after.canvas().setBrush(CanvasBrush{kBlue, BrushStyle::Solid});
    after.canvas().textRect(QRect(20, 10, 30, 30), QPoint(20, 10), u"H"_s);
    // The fill covers the whole image, but only the outer clip of 30 by 60 is painted, so
    // textRect's own cut no longer applies afterwards.
    after.canvas().fillRect(QRect(0, 0, 80, 60));
    after.finish();
    EXPECT_EQ(after.inkBox(), QRect(0, 0, 30, 60));
}

}  // namespace
}  // namespace rl::test
