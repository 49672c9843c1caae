#include "CanvasFixture.h"

#include "pages/RLMetaVCL.h"
#include "platform/RLFontService.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

const QFont& sans20()
{
    static const QFont font = platform::platformFont({u"Arial"_s, 15, 0, 96});
    return font;
}

// Draws on a fresh 640 x 80 image with the 20-pixel sans font.
QImage render(const std::function<void(platform::Canvas&)>& draw)
{
    CanvasImage image(640, 80);
    image.canvas().setFont(sans20(), Qt::black);
    image.canvas().setBrush({Qt::white, platform::BrushStyle::Clear});
    draw(image.canvas());
    return image.finish();
}

int width(const QString& text)
{
    return platform::textWidth(sans20(), text);
}

// Gaps widen one blank at a time from the right, then the left, then the
// right again: "a b c" in room for three more blanks becomes "a  b   c".
TEST(PaintText, JustifiedThreeLetterWordsWidenRightThenLeftThenRight)
{
    const int halfBlank = width(u" "_s) / 2;
    const int x = 10 + halfBlank;
    // Room for the third blank to be inserted, but not a fourth.
    const int room = width(u"a  b  c "_s);
    const QRect rect(0, 5, x + room, 40);
    const QImage justified = render([&](platform::Canvas& canvas) {
        PaintText(canvas, rect, 10, 10, u"a b c"_s, mtaJustify, mtlTop, 0);
    });
    const QImage expected = render([&](platform::Canvas& canvas) {
        canvas.textRect(rect, QPoint(x, 10), u"a  b   c"_s);
    });
    EXPECT_EQ(justified, expected);
    const QImage notJustified = render([&](platform::Canvas& canvas) {
        canvas.textRect(rect, QPoint(x, 10), u"a b c"_s);
    });
    EXPECT_NE(justified, notJustified);
}

// The justification loop as first written: measure after every blank.
QString justifiedOneByOne(QString text, int room)
{
    const auto space = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    const auto attempt = [&](qsizetype& cursor) {
        qsizetype i = cursor;
        while (i > 0 && space(text.at(i - 1)))
            --i;
        while (i > 0 && !space(text.at(i - 1)))
            --i;
        while (i > 0 && space(text.at(i - 1)))
            --i;
        if (i == 0)
            return false;
        text.insert(i, u' ');
        cursor = i;
        return true;
    };
    qsizetype cursor = text.size();
    while (width(text + u' ') <= room) {
        if (!attempt(cursor)) {
            cursor = text.size();
            if (!attempt(cursor))
                break;
        }
    }
    return text;
}

// Justifying settles the number of blanks without measuring after each one;
// it must end where measuring after each one ends.
TEST(PaintText, JustifiedTextsMatchBlankByBlankWidening)
{
    const QString texts[] = {
        u"a b c"_s, u"Observações: entrega combinada"_s, u"one\ttwo  three"_s, u" lead and trail "_s,
        u"x"_s, u"AV Wa To"_s,
    };
    for (const QString& text : texts) {
        for (int extra : {-1, 0, 3, 17, 60, 200}) {
            const int room = width(text + u' ') + extra;
            SCOPED_TRACE(testing::Message() << text.toStdString() << " in " << room);
            const QRect rect(0, 0, room + width(u" "_s) / 2, 40);  // the room from the shifted x
            const QImage justified = render([&](platform::Canvas& canvas) {
                PaintText(canvas, rect, 0, 0, text, mtaJustify, mtlTop, tfAutoSize);
            });
            const QImage expected = render([&](platform::Canvas& canvas) {
                canvas.textOut(QPoint(width(u" "_s) / 2, 0), justifiedOneByOne(text, room));
            });
            EXPECT_EQ(justified, expected);
        }
    }
}

TEST(PaintText, JustifyingStopsWhenNoGapCanWiden)
{
    const QRect rect(0, 0, 190, 40);
    const QImage justified = render([&](platform::Canvas& canvas) {
        PaintText(canvas, rect, 0, 0, u"  word"_s, mtaJustify, mtlTop, 0);
    });
    const QImage expected = render([&](platform::Canvas& canvas) {
        canvas.textRect(rect, QPoint(width(u" "_s) / 2, 0), u"  word"_s);
    });
    EXPECT_EQ(justified, expected);
}

struct PlacementCase {
    const char* name;
    int alignment;
    int layout;
    std::uint16_t flags;
    QString text;
};

// Where each alignment and layout puts the text's cell, and whether it is cut
// to the rectangle.
TEST(PaintText, AlignmentAndLayoutPlaceTheCell)
{
    const QRect rect(40, 10, 100, 60);
    const int halfBlank = width(u" "_s) / 2;
    const PlacementCase cases[] = {
        {"left, top, clipped", mtaLeft, mtlTop, 0, u"Left"_s},
        {"right, bottom", mtaRight, mtlBottom, 0, u"Right"_s},
        {"centre, middle", mtaCenter, mtlMiddle, 0, u"Mid"_s},
        {"centre of a text wider than its box", mtaCenter, mtlTop, 0, u"A much wider text than the box"_s},
        {"auto size is not cut", mtaLeft, mtlTop, tfAutoSize, u"A much wider text than the box"_s},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int w = width(c.text + u' ');
        const int h = QFontMetrics(sans20()).height();
        const int right = rect.left() + rect.width();
        const int bottom = rect.top() + rect.height();
        int x = 5 + halfBlank;
        if (c.alignment == mtaRight)
            x = halfBlank + right - w;
        if (c.alignment == mtaCenter)
            x = halfBlank + (rect.left() + right - w) / 2;
        int y = 15;
        if (c.layout == mtlBottom)
            y = bottom - h;
        if (c.layout == mtlMiddle)
            y = (rect.top() + bottom - h) / 2;
        const QImage painted = render([&](platform::Canvas& canvas) {
            PaintText(canvas, rect, 5, 15, c.text, c.alignment, c.layout, c.flags);
        });
        const QImage expected = render([&](platform::Canvas& canvas) {
            if (c.flags & tfAutoSize)
                canvas.textOut(QPoint(x, y), c.text);
            else
                canvas.textRect(rect, QPoint(x, y), c.text);
        });
        EXPECT_EQ(painted, expected);
    }
}

// A left-aligned text object lands at its mapped origin plus half a blank of
// the device font.
TEST(PaintText, TextObjectIsDrawnAtTheMappedOrigin)
{
    TRLGraphicSurface surface;
    surface.setWidth(400);
    surface.setHeight(160);
    TRLSurfaceFont font;
    font.name = u"Arial"_s;
    font.meta.size = 22;
    font.meta.pixelsPerInch = 96;
    surface.setFont(font);
    surface.setBrush(TRLMetaBrush{{255, 255, 255}, mbsClear});
    surface.TextRect({0, 0, 400, 160}, 100, 20, u"Hello"_s, mtaLeft, mtlTop, tfAutoSize);
    const QImage painted = render([&](platform::Canvas& canvas) { PaintTo(surface, canvas, QRect(0, 0, 200, 80)); });

    const QFont deviceFont = ToDeviceFont(font.meta, u"Arial"_s, 0.5, 96);
    EXPECT_EQ(deviceFont.pixelSize(), 15);  // 11 points
    const QImage expected = render([&](platform::Canvas& canvas) {
        canvas.setFont(deviceFont, Qt::black);
        canvas.textOut(QPoint(50 + platform::textWidth(deviceFont, u" "_s) / 2, 10), u"Hello"_s);
    });
    EXPECT_EQ(painted, expected);
}

// Painting only some rows (what a window has to paint again) gives those
// rows as painting everything does, also where a text's cell lies outside
// them but its letters reach in (a large font over a low cell, an origin
// below the cell); texts that cannot reach them are left out.
TEST(PaintText, PaintingSomeRowsGivesThemAsPaintingEverything)
{
    TRLGraphicSurface surface;
    surface.setWidth(400);
    surface.setHeight(400);
    surface.setBrush(TRLMetaBrush{{255, 255, 255}, mbsClear});
    TRLSurfaceFont font;
    font.name = u"Arial"_s;
    font.meta.pixelsPerInch = 96;
    font.meta.size = 12;
    surface.setFont(font);
    for (int row = 0; row < 13; ++row)
        surface.TextRect({10, 30 * row, 390, 30 * row + 20}, 10, 30 * row, u"linha %1"_s.arg(row), mtaLeft, mtlTop,
                         tfAutoSize);
    surface.TextRect({10, 250, 390, 255}, 200, 262, u"abaixo"_s, mtaLeft, mtlTop, tfAutoSize);
    font.meta.size = 36;
    surface.setFont(font);
    surface.TextRect({10, 200, 390, 205}, 200, 200, u"Grande"_s, mtaLeft, mtlTop, tfAutoSize);
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        const int side = int(400 * scale);
        const QRect page(0, 0, side, side);
        const QRect rows(0, int(240 * scale), side, int(30 * scale));
        CanvasImage whole(side, side);
        PaintTo(surface, whole.canvas(), page);
        const QImage all = whole.finish();
        CanvasImage part(side, side);
        PaintTo(surface, part.canvas(), page, rows);
        const QImage some = part.finish();
        EXPECT_GT(whole.count(rows, Qt::white), 0);
        EXPECT_LT(whole.count(rows, Qt::white), rows.width() * rows.height()) << "the rows hold letters";
        EXPECT_EQ(all.copy(rows), some.copy(rows));
        const QRect top(0, 0, side, rows.top() - int(60 * scale));
        EXPECT_LT(whole.count(top, Qt::white), part.count(top, Qt::white)) << "texts far above are left out";
    }
}

}  // namespace
}  // namespace rl::test
