/*
 * Tests surface geometry and composition. FindBreakRow keeps page breaks clear of keep-whole
 * texts, while Scale and Offset govern how coordinates and pen and font sizes are rounded.
 * AppendSurface, AppendSurfaceRect and their Take counterparts copy or move another surface's
 * objects, shifting, scaling and clipping them while carrying groups and font names. The
 * recordBand and recordPage helpers rebuild the same band and page, so that copying and taking can
 * be compared through SaveToBytes.
 */
#include "common/RLError.h"
#include "pages/RLMetaFile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

// Adds a text spanning rows top to bottom, with keep-whole as the default flag; the returned
// reference belongs to the surface.
TRLTextObject& keepWholeText(TRLGraphicSurface& surface, int top, int bottom, std::uint16_t flags = tfKeepWhole)
{
    auto& text = surface.createObject<TRLTextObject>();
    text.setBounds({0, top, 100, bottom});
    text.setFlags(flags);
    return text;
}

TEST(FindBreakRow, MovesAboveEveryKeepWholeTextWhateverTheOrder)
{
    for (const bool reversed : {false, true}) {
        TRLGraphicSurface surface;
        surface.FillRect({0, 0, 100, 300});  // not a text: never moves the row
        keepWholeText(surface, reversed ? 80 : 90, reversed ? 95 : 110);
        // Row 100 cuts the 90–110 text, and that text's top of 90 cuts the 80–95 text; in either
        // order the row ends at 80, above both.
        keepWholeText(surface, reversed ? 90 : 80, reversed ? 110 : 95);
        EXPECT_EQ(surface.FindBreakRow(100), 80) << reversed;
    }
}

TEST(FindBreakRow, Cases)
{
    const struct {
        const char* what;
        int top, bottom;
        std::uint16_t flags;
        int row;
        std::optional<int> expected;
    } cases[] = {
        {"text spanning from 0", 0, 200, tfKeepWhole, 100, std::nullopt},
        {"row on the text's top edge", 100, 200, tfKeepWhole, 100, 100},
        {"row on the text's bottom edge", 50, 100, tfKeepWhole, 100, 100},
        {"text without keep-whole", 50, 150, tfAutoSize, 100, 100},
        {"row 0", 50, 150, tfKeepWhole, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        TRLGraphicSurface surface;
        keepWholeText(surface, c.top, c.bottom, c.flags);
        EXPECT_EQ(surface.FindBreakRow(c.row), c.expected) << c.what;
    }
}

TEST(ObjectGeometry, ScaleRoundsHalvesToEvenAndKeepsPensVisible)
{
    TRLGraphicSurface surface;
    auto& line = surface.createObject<TRLLineObject>();
    line.setBounds({5, 3, 7, 9});
    line.setFromPoint({1, 5});
    line.setToPoint({3, -5});
    line.setPen({{}, mpmCopy, mpsSolid, 3});
    line.Scale(0.5, 0.5);
    EXPECT_EQ(line.bounds(), (TRect{2, 2, 4, 4}));  // 2.5 -> 2, 1.5 -> 2, 3.5 -> 4, 4.5 -> 4
    // (1, 5) × 0.5 = (0.5, 2.5), which rounds to (0, 2); (3, -5) gives (1.5, -2.5), which rounds
    // to (2, -2).
    EXPECT_EQ(line.fromPoint(), QPoint(0, 2));
    EXPECT_EQ(line.toPoint(), QPoint(2, -2));
    EXPECT_EQ(line.pen().width, 2);  // round(1.5)

    const struct {
        std::int32_t width;
        double fx;
        std::int32_t expected;
    } pens[] = {{0, 5.0, 0}, {3, 0.3, 1}, {1, 0.1, 1}, {5, 0.5, 2}, {2, 2.0, 4}};
    for (const auto& p : pens)
        EXPECT_EQ(scaledPenWidth(p.width, p.fx), p.expected) << p.width << " x " << p.fx;

    auto& text = surface.createObject<TRLTextObject>();
    text.setOrigin({10, 10});
    text.setFont({96, 0, {}, 0, 0, mfpDefault, 9, 0});
    text.Scale(2.0, 0.5);
    // The origin scales x by fx and y by fy; the font size follows fy, so 9 × 0.5 = 4.5 gives 4.
    EXPECT_EQ(text.origin(), QPoint(20, 5));
    EXPECT_EQ(text.font().size, 4);  // round(4.5)
}

TEST(ObjectGeometry, OffsetMovesBoundsAndPoints)
{
    TRLGraphicSurface surface;
    surface.Polygon({{10, 10}, {20, 30}});
    auto& polygon = static_cast<TRLPolygonObject&>(surface.object(0));
    polygon.Offset(5, -5);
    EXPECT_EQ(polygon.bounds(), (TRect{14, 4, 26, 26}));
    // The bounds and every point move by the same (5, -5).
    EXPECT_EQ(polygon.points(), (TRLMetaPointArray{{15, 5}, {25, 25}}));
}

TEST(ObjectGeometry, AssignRefusesAnotherKind)
{
    TRLGraphicSurface surface;
    auto& rectangle = surface.createObject<TRLRectangleObject>();
    const auto& ellipse = surface.createObject<TRLEllipseObject>();
    // Assign between different object kinds throws rather than copying.
    EXPECT_THROW(rectangle.Assign(ellipse), RLError);
}

TEST(AppendSurface, CopiesInOrderMovedWithGroupsAndFontNames)
{
    TRLGraphicSurface band;
    band.setFont({u"Verdana"_s, {}});
    band.TextRect({0, 0, 50, 10}, 1, 2, u"texto"_s, mtaLeft, mtlTop, tfKeepWhole);
    band.FillRect({0, 0, 5, 5});
    const std::int32_t textGroup = band.object(0).group();

    TRLGraphicSurface page;
    page.setFont({u"Arial"_s, {}});
    page.TextRect({0, 0, 1, 1}, 0, 0, u"cabeçalho"_s, mtaLeft, mtlTop, 0);
    // A new group is opened before appending, yet the copy keeps the band's own group.
    NewGroup();
    page.AppendSurface(10, 100, band);

    ASSERT_EQ(page.objectCount(), 3);
    const auto& copy = static_cast<const TRLTextObject&>(page.object(1));
    EXPECT_EQ(copy.bounds(), (TRect{10, 100, 60, 110}));
    // Offset (10, 100): bounds {0, 0, 50, 10} become {10, 100, 60, 110}, and origin (1, 2) becomes
    // (11, 102).
    EXPECT_EQ(copy.origin(), QPoint(11, 102));
    EXPECT_EQ(copy.group(), textGroup);
    EXPECT_EQ(copy.fontName(), u"Verdana"_s);
    // Verdana is unknown to the page, whose Arial is entry 0, so it is added as font name entry 1.
    EXPECT_EQ(copy.font().nameIndex, 1);
    EXPECT_EQ(page.object(2).typeCode(), otFillRect);
    EXPECT_EQ(band.objectCount(), 2);
}

TEST(AppendSurface, ASurfaceMayAppendItself)
{
    TRLGraphicSurface surface;
    surface.FillRect({0, 0, 1, 1});
    // Only the objects present before the call are copied, so one object yields two and not an
    // endless loop.
    surface.AppendSurface(1, 1, surface);
    ASSERT_EQ(surface.objectCount(), 2);
    EXPECT_EQ(surface.object(1).bounds(), (TRect{1, 1, 2, 2}));
}

TEST(AppendSurfaceRect, CopiesWhatMeetsTheSourceScaledIntoAClippedTarget)
{
    TRLGraphicSurface band;
    band.FillRect({0, 0, 100, 10});    // meets the slice
    band.FillRect({0, 30, 100, 40});   // below the slice
    band.FillRect({0, 20, 100, 20});   // empty: meets nothing
    band.Rectangle(10, 15, 30, 25);    // crosses the slice's bottom

    TRLGraphicSurface page;
    page.setWidth(200);
    page.setHeight(300);
    page.AppendSurfaceRect({50, 100, 250, 110}, band, {0, 0, 100, 20});  // fx 2, fy 0.5

    // The clip pair wraps the slice's fill and the crossing rectangle; the fill below the slice
    // and the empty one are skipped.
    ASSERT_EQ(page.objectCount(), 4);
    EXPECT_EQ(page.object(0).typeCode(), otSetClipRect);
    EXPECT_EQ(page.object(0).bounds(), (TRect{50, 100, 250, 110}));
    // x × 2 + 50 and y × 0.5 + 100 map {0, 0, 100, 10} to {50, 100, 250, 105}.
    EXPECT_EQ(page.object(1).bounds(), (TRect{50, 100, 250, 105}));
    EXPECT_EQ(page.object(2).bounds(), (TRect{70, 108, 110, 112}));  // 7.5 -> 8, 12.5 -> 12
    EXPECT_EQ(page.object(3).typeCode(), otResetClipRect);
    EXPECT_EQ(page.object(3).bounds(), page.object(0).bounds());
    // Resetting the clip restores the page's full bounds.
    EXPECT_EQ(page.clipRect(), (TRect{0, 0, 200, 300}));
}

// A band recorded with a text (its face name unknown to the page) and shapes
// inside and outside the slice {0, 0, 100, 20}.
void recordBand(TRLGraphicSurface& band)
{
    band.setFont({u"Verdana"_s, {}});
    band.TextRect({0, 0, 50, 10}, 1, 2, u"texto"_s, mtaLeft, mtlTop, tfKeepWhole);
    band.FillRect({0, 30, 100, 40});  // below the slice
    band.Rectangle(10, 15, 30, 25);   // crosses the slice's bottom
}

void recordPage(TRLGraphicSurface& page)
{
    // The header text uses Arial, so the band's Verdana needs a new font name entry on this page.
    page.setWidth(200);
    page.setHeight(300);
    page.setFont({u"Arial"_s, {}});
    page.TextRect({0, 0, 1, 1}, 0, 0, u"cabeçalho"_s, mtaLeft, mtlTop, 0);
}

// Taking a source's objects records exactly what copying them does; the
// taken objects leave the source and belong to the page, which keeps them
// when the source is gone.
TEST(TakeSurface, RecordsWhatACopyRecordsAndEmptiesTheSource)
{
    struct Case {
        const char* name;
        std::function<void(TRLGraphicSurface& page, const TRLGraphicSurface& band)> copy;
        // Taking needs a band it may change, while copying gets a const band.
        std::function<void(TRLGraphicSurface& page, TRLGraphicSurface& band)> take;
        int left;  // objects left in the band after taking
    };
    const TRect target{50, 100, 250, 110};
    const TRect slice{0, 0, 100, 20};
    const Case cases[] = {
        {"whole", [](auto& page, const auto& band) { page.AppendSurface(10, 100, band); },
         [](auto& page, auto& band) { page.TakeSurface(10, 100, band); }, 0},
        {"slice", [&](auto& page, const auto& band) { page.AppendSurfaceRect(target, band, slice); },
         [&](auto& page, auto& band) { page.TakeSurfaceRect(target, band, slice); }, 1},
    };
    // Each case records one page and band pair by copying and a second identical pair by taking,
    // then compares the two.
    for (const Case& c : cases) {
        TRLGraphicSurface copied;
        recordPage(copied);
        TRLGraphicSurface original;
        recordBand(original);
        c.copy(copied, original);

        TRLGraphicSurface taken;
        recordPage(taken);
        {
            // The band is destroyed before the checks, showing that taken objects no longer depend
            // on it.
            TRLGraphicSurface band;
            recordBand(band);
            c.take(taken, band);
            // Taking the whole band empties it; taking the slice leaves only the fill below it.
            ASSERT_EQ(band.objectCount(), c.left) << c.name;
            if (c.left > 0) {
                EXPECT_EQ(band.object(0).bounds(), (TRect{0, 30, 100, 40})) << c.name;
            }
        }
        EXPECT_EQ(taken.SaveToBytes(), copied.SaveToBytes()) << c.name;
        // With a whole take the band's text follows the header at 1; with a slice it follows the
        // header and the clip object, at 2.
        const auto& text = static_cast<const TRLTextObject&>(taken.object(c.left == 0 ? 1 : 2));
        EXPECT_EQ(&text.surface(), &taken) << c.name;
        EXPECT_EQ(text.fontName(), u"Verdana"_s) << c.name;
        EXPECT_EQ(text.text(), u"texto"_s) << c.name;
    }
}

TEST(TakeSurface, ASurfaceTakingItselfCopies)
{
    TRLGraphicSurface surface;
    surface.FillRect({0, 0, 1, 1});
    // Taking from itself behaves as a copy: the original object stays and one copy is added.
    surface.TakeSurface(1, 1, surface);
    ASSERT_EQ(surface.objectCount(), 2);
    EXPECT_EQ(surface.object(1).bounds(), (TRect{1, 1, 2, 2}));
}

TEST(AppendSurfaceRect, OffsetUsesTheRoundedScaledSourceCorner)
{
    TRLGraphicSurface band;
    band.FillRect({0, 10, 10, 30});
    TRLGraphicSurface page;
    page.AppendSurfaceRect({0, 0, 10, 5}, band, {0, 5, 10, 25});  // fy 0.25: offset -round(1.25) = -1
    // The source top 5 × 0.25 = 1.25 rounds to 1, giving the -1 offset; object 0 is the clip
    // object.
    EXPECT_EQ(page.object(1).bounds(), (TRect{0, 1, 10, 7}));  // round(2.5) - 1, round(7.5) - 1
}

}  // namespace
}  // namespace rl
