/*
 * Exercises the recording side of TRLGraphicSurface: drawing calls such as FillRect, Rectangle,
 * Polygon, TextRect and the picture calls each append one object, which the tests read back by
 * index with object(i) and a static_cast to the kind they expect. The surface holds the current
 * pen, brush, font, clip and group. Each recorded object takes a copy of that state at the moment
 * of the call, so later setters must not reach objects already recorded. Font names are interned
 * into one list shared by all text objects, and Clear resets objects, names and macros together.
 */
#include "pages/RLMetaFile.h"
#include "platform/RLFontService.h"
#include "platform/RLPicture.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

// Builds a solid red ARGB image of the given size. The kind decides how the surface encodes it:
// the Draw test expects data starting with ICO for an icon and BMP for the default bitmap.
platform::Picture picture(int width, int height, platform::Picture::Kind kind = platform::Picture::Kind::Bitmap)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return {kind, image};
}

TEST(SurfaceRecording, FirstOperationOpensWithTheWholePageAsClip)
{
    TRLGraphicSurface surface;
    surface.setWidth(794);
    surface.setHeight(1123);
    // Before any drawing the surface is closed and unmodified, and storeIndex reports -1.
    EXPECT_FALSE(surface.isOpen());
    EXPECT_FALSE(surface.isModified());
    EXPECT_EQ(surface.storeIndex(), -1);
    // The first drawing call opens the surface and marks it modified. It sets the clip to the
    // whole 794 by 1123 page, not to the rectangle being filled.
    surface.FillRect({1, 1, 2, 2});
    EXPECT_TRUE(surface.isOpen());
    EXPECT_TRUE(surface.isModified());
    EXPECT_EQ(surface.clipRect(), (TRect{0, 0, 794, 1123}));
}

TEST(SurfaceRecording, ObjectsCarryCopiesOfTheCurrentAttributes)
{
    TRLGraphicSurface surface;
    const TRLMetaPen pen{{1, 2, 3}, mpmCopy, mpsDot, 2};
    const TRLMetaBrush brush{{9, 9, 9}, mbsClear};
    surface.setPen(pen);
    surface.setBrush(brush);
    surface.Rectangle(1, 2, 30, 40);
    // Resetting the pen after the call must leave the recorded rectangle with the pen it was drawn
    // with.
    surface.setPen({});
    const auto& rectangle = static_cast<const TRLRectangleObject&>(surface.object(0));
    EXPECT_EQ(rectangle.bounds(), (TRect{1, 2, 30, 40}));
    EXPECT_EQ(rectangle.pen(), pen);
    EXPECT_EQ(rectangle.brush(), brush);
}

TEST(SurfaceRecording, NewSurfaceAttributesAreWhiteBrushAndThinBlackPen)
{
    TRLGraphicSurface surface;
    // A fresh surface starts with a solid white brush, a one-pixel solid black copy pen and a
    // black font colour.
    EXPECT_EQ(surface.brush(), (TRLMetaBrush{{255, 255, 255}, mbsSolid}));
    EXPECT_EQ(surface.pen(), (TRLMetaPen{{0, 0, 0}, mpmCopy, mpsSolid, 1}));
    EXPECT_EQ(surface.font().meta.color, (TRLMetaColor{0, 0, 0}));
}

TEST(SurfaceRecording, PolygonBoundsGrowThePointsBoxByOnePixel)
{
    TRLGraphicSurface surface;
    surface.Polygon({{10, 10}, {20, 30}, {5, 25}});
    surface.Polygon({});
    // The points span x 5..20 and y 10..30; one pixel added on each side gives (4, 9, 21, 31).
    // With no points the box is (0, 0, 0, 0) grown to (-1, -1, 1, 1).
    EXPECT_EQ(surface.object(0).bounds(), (TRect{4, 9, 21, 31}));
    EXPECT_EQ(surface.object(1).bounds(), (TRect{-1, -1, 1, 1}));
    EXPECT_EQ(static_cast<const TRLPolygonObject&>(surface.object(0)).points().size(), 3);
}

TEST(SurfaceRecording, TextInternsFontNamesIgnoringCase)
{
    TRLGraphicSurface surface;
    surface.setFont({u"Arial"_s, {}});
    surface.TextRect({0, 0, 10, 10}, 0, 0, u"a"_s, mtaLeft, mtlTop, tfKeepWhole);
    surface.setFont({u"Verdana"_s, {}});
    surface.TextRect({0, 0, 10, 10}, 0, 0, u"b"_s, mtaLeft, mtlTop, tfKeepWhole);
    // ARIAL matches the interned Arial regardless of case, so the list keeps the first spelling
    // and the third text points back to index 0.
    surface.setFont({u"ARIAL"_s, {}});
    surface.TextRect({0, 0, 10, 10}, 0, 0, u"c"_s, mtaLeft, mtlTop, tfKeepWhole);
    EXPECT_EQ(surface.fontNames(), (QStringList{u"Arial"_s, u"Verdana"_s}));
    const auto& last = static_cast<const TRLTextObject&>(surface.object(2));
    EXPECT_EQ(last.font().nameIndex, 0);
    EXPECT_EQ(last.fontName(), u"Arial"_s);
}

TEST(SurfaceRecording, ClipPairsRecordEqualBoundsAndRestoreTheClip)
{
    TRLGraphicSurface surface;
    surface.setWidth(100);
    surface.setHeight(100);
    // Each SetClipRect records an object and pushes the clip. Each ResetClipRect records an object
    // with the bounds of its matching set and restores the clip in force before it, ending at the
    // whole page.
    surface.SetClipRect({10, 10, 50, 50});
    surface.SetClipRect({20, 20, 30, 30});
    surface.ResetClipRect();
    EXPECT_EQ(surface.clipRect(), (TRect{10, 10, 50, 50}));
    surface.ResetClipRect();
    EXPECT_EQ(surface.clipRect(), (TRect{0, 0, 100, 100}));
    ASSERT_EQ(surface.objectCount(), 4);
    // Pairs match inside out: object 2 closes object 1, and object 3 closes object 0.
    EXPECT_EQ(surface.object(1).bounds(), surface.object(2).bounds());
    EXPECT_EQ(surface.object(0).bounds(), surface.object(3).bounds());
    EXPECT_EQ(surface.object(3).typeCode(), otResetClipRect);
}

TEST(SurfaceRecording, ObjectsTakeTheCurrentGroup)
{
    TRLGraphicSurface surface;
    // NewGroup returns consecutive numbers, and each object recorded afterwards takes the number
    // it returned most recently.
    const std::int32_t first = NewGroup();
    surface.FillRect({});
    surface.FillRect({});
    const std::int32_t second = NewGroup();
    surface.FillRect({});
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(surface.object(0).group(), first);
    EXPECT_EQ(surface.object(1).group(), first);
    EXPECT_EQ(surface.object(2).group(), second);
}

TEST(SurfaceRecording, TextIsMeasuredInTheCurrentFont)
{
    TRLGraphicSurface surface;
    // The font fields are pixels per inch, charset, colour, height, name index, pitch, size and
    // style. Measurement must match the platform font built from the same name, size, style and
    // resolution.
    surface.setFont({u"Arial"_s, {96, 0, {}, 0, 0, mfpDefault, 20, mfsBold}});
    const QFont font = platform::platformFont({u"Arial"_s, 20, mfsBold, 96});
    EXPECT_EQ(surface.TextWidth(u"Consignação"_s), platform::textWidth(font, u"Consignação"_s));
    EXPECT_EQ(surface.TextHeight(u"Consignação"_s), platform::textHeight(font, u"Consignação"_s));
    const int wide = surface.TextWidth(u"MMMM"_s);
    surface.setFont({u"Arial"_s, {96, 0, {}, 0, 0, mfpDefault, 8, 0}});
    // The same text in a smaller font must measure narrower, so the measure follows setFont.
    EXPECT_LT(surface.TextWidth(u"MMMM"_s), wide);
}

TEST(SurfaceRecording, ClearEmptiesObjectsNamesAndMacros)
{
    TRLGraphicSurface surface;
    surface.TextRect({0, 0, 1, 1}, 0, 0, u"x"_s, mtaLeft, mtlTop, 0);
    // setOrientation stores the orientation as a macro, which is why Clear must empty the macros
    // as well as the objects and font names.
    surface.setOrientation(2);
    surface.setModified(false);
    surface.Clear();
    EXPECT_EQ(surface.objectCount(), 0);
    EXPECT_TRUE(surface.fontNames().isEmpty());
    EXPECT_TRUE(surface.macros().isEmpty());
    // Clear sets the modified flag again, even though it was cleared just before.
    EXPECT_TRUE(surface.isModified());
}

TEST(SurfacePictures, DrawAndStretchDrawPlaceTheEncodedPicture)
{
    TRLGraphicSurface surface;
    // Draw places the picture at its own size: 10 by 20 at (5, 6) gives (5, 6, 15, 26). The last
    // argument becomes snapToWidth. StretchDraw takes the given rectangle as the bounds.
    surface.Draw(5, 6, picture(10, 20, platform::Picture::Kind::Icon), true);
    surface.StretchDraw({0, 0, 40, 40}, picture(10, 20), false);
    const auto& icon = static_cast<const TRLImageObject&>(surface.object(0));
    EXPECT_EQ(icon.bounds(), (TRect{5, 6, 15, 26}));
    EXPECT_TRUE(icon.snapToWidth());
    EXPECT_TRUE(icon.data().startsWith("ICO"));
    const auto& bitmap = static_cast<const TRLImageObject&>(surface.object(1));
    EXPECT_EQ(bitmap.bounds(), (TRect{0, 0, 40, 40}));
    EXPECT_TRUE(bitmap.data().startsWith("BMP"));
}

TEST(SurfacePictures, DrawScaledKeepsProportions)
{
    TRLGraphicSurface surface;
    // A 100 by 50 picture scaled into 200 by 200 takes factor 2 and becomes 200 by 100. It sits at
    // the top, or is centred at y = (200 - 100) / 2 = 50 when the last argument is true.
    surface.DrawScaled({0, 0, 200, 200}, picture(100, 50), false);
    surface.DrawScaled({0, 0, 200, 200}, picture(100, 50), true);
    // Here the fit is 100 / 30 across against 300 / 60 down. The smaller factor gives 100 by 200,
    // centred at y = (300 - 200) / 2 = 50.
    surface.DrawScaled({10, 0, 110, 300}, picture(30, 60), true);
    EXPECT_EQ(surface.object(0).bounds(), (TRect{0, 0, 200, 100}));
    EXPECT_EQ(surface.object(1).bounds(), (TRect{0, 50, 200, 150}));
    EXPECT_EQ(surface.object(2).bounds(), (TRect{10, 50, 110, 250}));
}

TEST(SurfacePictures, DrawClippedRecordsOnlyTheVisiblePart)
{
    TRLGraphicSurface surface;
    // A 50 by 10 picture in a 30 by 20 rectangle keeps its middle 30 columns. Its 10 rows are
    // centred at y = (20 - 10) / 2 = 5, giving (0, 5, 30, 15).
    surface.DrawClipped({0, 0, 30, 20}, picture(50, 10), true);   // wider: cut at both sides
    surface.DrawClipped({100, 100, 130, 120}, picture(10, 10), false);
    surface.DrawClipped({0, 0, 0, 10}, picture(10, 10), false);  // empty: nothing
    ASSERT_EQ(surface.objectCount(), 2);
    const auto& cut = static_cast<const TRLImageObject&>(surface.object(0));
    EXPECT_EQ(cut.bounds(), (TRect{0, 5, 30, 15}));
    // The stored image is re-encoded at the cut size, not the source size.
    const std::optional<platform::Picture> decoded = platform::decodePicture(cut.data());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->image.size(), QSize(30, 10));
    // Without centring, a picture smaller than its rectangle keeps its own size at the top-left
    // corner.
    EXPECT_EQ(surface.object(1).bounds(), (TRect{100, 100, 110, 110}));
}

}  // namespace
}  // namespace rl
