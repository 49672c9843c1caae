/*
 * Pins down the binary format of TRLGraphicSurface. SaveToBytes writes a signature, width and
 * height, the macros as name=value strings, the interned font names, an object count, and then
 * each object as a type byte, a 32-bit body length and the body. LoadFromBytes and LoadFromStream
 * read this back and skip bodies of unknown type, or extra trailing fields, by their length. Each
 * damaged or truncated input tested here raises the single error text File is corrupted!.
 * ByteBuilder spells out the expected bytes by hand, so any change to field order or width shows
 * up in these tests.
 */
#include "ByteBuilder.h"
#include "ErrorOf.h"

#include "common/RLError.h"
#include "pages/RLMetaFile.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::test::ByteBuilder;

namespace rl {
namespace {

// Loads the bytes into a fresh surface and returns the thrown error text. When nothing is thrown
// it returns no error, so a load that wrongly succeeds shows plainly in the failed expectation.
QString loadError(const QByteArray& bytes)
{
    TRLGraphicSurface surface;
    const QString error = test::errorOf([&] { surface.LoadFromBytes(bytes); });
    return error.isEmpty() ? u"no error"_s : error;
}

// A surface with one object of each kind, every field away from its default.
void recordEveryKind(TRLGraphicSurface& surface)
{
    // Objects are created in type-code order, 1 through 11, which the round-trip test relies on
    // when it checks typeCode against the index.
    surface.setWidth(794);
    surface.setHeight(1123);
    surface.macros().setValue(u"Orientation"_s, u"2"_s);
    surface.macros().setValue(u"Nota"_s, u"Consignação"_s);
    const TRLMetaPen pen{{1, 2, 3}, mpmXor, mpsDashDot, 3};
    const TRLMetaBrush brush{{4, 5, 6}, mbsCross};

    auto& pixel = surface.createObject<TRLPixelObject>();
    pixel.setBounds({1, 2, 3, 4});
    pixel.setColor({7, 8, 9});
    pixel.setReserved(77);
    auto& line = surface.createObject<TRLLineObject>();
    line.setFromPoint({-5, 6});
    line.setToPoint({70, -80});
    line.setPen(pen);
    line.setBrush(brush);
    surface.createObject<TRLRectangleObject>().setPen(pen);
    auto& text = surface.createObject<TRLTextObject>();
    text.setBounds({10, 20, 300, 40});
    text.setAlignment(mtaJustify);
    text.setLayout(mtlMiddle);
    text.setOrigin({12, 21});
    text.setFlags(tfAutoSize);
    text.setText(u"Preço {Title} à vista"_s);
    text.setBrush(brush);
    // Font fields in order: pixels per inch, charset, colour, height, name index, pitch, size and
    // style. setFontName then gives this text the name written to the surface's name list.
    text.setFont({96, 1, {0, 0, 255}, -11, 0, mfpVariable, 8, mfsBold | mfsUnderline});
    text.setFontName(u"Verdana"_s);
    surface.createObject<TRLFillRectObject>().setBrush(brush);
    surface.createObject<TRLEllipseObject>().setBrush(brush);
    auto& polygon = surface.createObject<TRLPolygonObject>();
    polygon.setPoints({{10, 10}, {20, 30}, {5, 25}});
    auto& polyline = surface.createObject<TRLPolylineObject>();
    polyline.setPen(pen);
    polyline.setPoints({{1, 1}, {2, 2}});
    auto& image = surface.createObject<TRLImageObject>();
    image.setData("ICO\x01\x02"_ba);
    image.setSnapToWidth(true);
    surface.createObject<TRLSetClipRectObject>().setBounds({0, 0, 50, 50});
    auto& reset = surface.createObject<TRLResetClipRectObject>();
    reset.setBounds({0, 0, 50, 50});
    // A negative group checks that the group field stays signed through the stream.
    reset.setGroup(-3);
}

TEST(SurfaceStream, WritesTheLayoutByteForByte)
{
    // The group is taken before drawing, so both objects carry it, and the expected bodies end
    // each base block with it.
    const std::int32_t group = NewGroup();
    TRLGraphicSurface surface;
    surface.setWidth(794);
    surface.setHeight(1123);
    // The orientation comes out as the only macro, Orientation=1.
    surface.setOrientation(1);
    surface.setBrush({{255, 0, 0}, mbsSolid});
    surface.FillRect({1, 2, 3, 4});
    surface.setBrush({{0, 0, 0}, mbsClear});
    surface.setFont({u"Arial"_s, {96, 1, {0, 0, 255}, -11, 0, mfpVariable, 8, mfsBold}});
    surface.TextRect({10, 20, 110, 40}, 12, 20, u"Pé"_s, mtaCenter, mtlBottom, tfKeepWhole);

    // The fill body is the base block of bounds and group, then the brush as three colour bytes
    // and a style byte.
    const QByteArray fillBody = ByteBuilder().base(1, 2, 3, 4, group).u8(255).u8(0).u8(0).u8(1);
    const QByteArray textBody = ByteBuilder()
                                    .base(10, 20, 110, 40, group)
                                    .u8(3).u8(2)          // alignment, layout
                                    .i32(12).i32(20)      // origin
                                    .i16(4)               // flags
                                    .str("P\xE9"_ba)      // text in Windows-1252
                                    .u8(0).u8(0).u8(0).u8(2)  // brush
                                    .i32(96).u8(1).u8(0).u8(0).u8(255)  // ppi, charset, colour
                                    .i32(-11).i32(0).u8(2).i32(8).u8(1);  // height, name, pitch, size, style
    // The size check catches a slip in the builder calls above before the whole stream is
    // compared.
    ASSERT_EQ(textBody.size(), 68);
    // Layout: signature, width, height, macro count and strings, font-name count and names, object
    // count, then each object with its type code and body.
    const QByteArray expected = ByteBuilder()
                                    .raw(test::surfaceSignature())
                                    .i32(794).i32(1123)
                                    .i32(1).str("Orientation=1")
                                    .i32(1).str("Arial")
                                    .i32(2)
                                    .object(5, fillBody)
                                    .object(4, textBody);
    // Comparing hex dumps makes a mismatch print as readable bytes.
    EXPECT_EQ(surface.SaveToBytes().toHex(' '), expected.toHex(' '));
}

// A text is written one byte per character: a character outside the code
// page is one '?', a pair of UTF-16 units too, and what follows still reads.
TEST(SurfaceStream, TextOutsideTheCodePageTakesOneByteACharacter)
{
    TRLGraphicSurface surface;
    auto& text = surface.createObject<TRLTextObject>();
    text.setText(QString::fromUtf8("\u20AC a\U0001F600\u0416."));
    surface.createObject<TRLFillRectObject>().setBounds({1, 2, 3, 4});
    const QByteArray bytes = surface.SaveToBytes();
    // The euro sign has a byte in Windows-1252. The emoji, two UTF-16 units, and the Cyrillic
    // letter each become one '?', so the text is five bytes long.
    EXPECT_TRUE(bytes.contains(ByteBuilder().str("\x80 a??."_ba).bytes()));

    TRLGraphicSurface copy;
    copy.LoadFromBytes(bytes);
    ASSERT_EQ(copy.objectCount(), 2);
    // Reading back turns the page byte into the euro sign again, while the replaced characters
    // stay '?'. The object after the text still decodes at the right offset.
    EXPECT_EQ(static_cast<const TRLTextObject&>(copy.object(0)).text(), QString::fromUtf8("\u20AC a??."));
    EXPECT_EQ(copy.object(1).bounds(), (TRect{1, 2, 3, 4}));
}

TEST(SurfaceStream, RoundTripKeepsEveryKindAndField)
{
    TRLGraphicSurface original;
    recordEveryKind(original);
    const QByteArray bytes = original.SaveToBytes();

    TRLGraphicSurface copy;
    copy.FillRect({0, 0, 1, 1});  // loading replaces what was there
    copy.LoadFromBytes(bytes);
    // A freshly loaded surface is unmodified.
    EXPECT_FALSE(copy.isModified());
    // Saving what was loaded gives identical bytes, so no field is dropped or rewritten.
    EXPECT_EQ(copy.SaveToBytes(), bytes);

    ASSERT_EQ(copy.objectCount(), 11);
    for (int i = 0; i < copy.objectCount(); ++i)
        EXPECT_EQ(copy.object(i).typeCode(), i + 1);
    EXPECT_EQ(copy.width(), 794);
    // Macro lookup ignores case: nota finds the value stored under Nota.
    EXPECT_EQ(copy.macros().find(u"nota"_s), u"Consignação"_s);
    EXPECT_EQ(copy.fontNames(), QStringList{u"Verdana"_s});
    const auto& pixel = static_cast<const TRLPixelObject&>(copy.object(0));
    EXPECT_EQ(pixel.reserved(), 77);
    EXPECT_EQ(pixel.color(), (TRLMetaColor{7, 8, 9}));
    const auto& line = static_cast<const TRLLineObject&>(copy.object(1));
    EXPECT_EQ(line.toPoint(), QPoint(70, -80));
    EXPECT_EQ(line.pen(), (TRLMetaPen{{1, 2, 3}, mpmXor, mpsDashDot, 3}));
    const auto& text = static_cast<const TRLTextObject&>(copy.object(3));
    EXPECT_EQ(text.text(), u"Preço {Title} à vista"_s);
    EXPECT_EQ(text.fontName(), u"Verdana"_s);
    EXPECT_EQ(text.font().style, mfsBold | mfsUnderline);
    EXPECT_EQ(text.flags(), tfAutoSize);
    const auto& polygon = static_cast<const TRLPolygonObject&>(copy.object(6));
    EXPECT_EQ(polygon.points(), (TRLMetaPointArray{{10, 10}, {20, 30}, {5, 25}}));
    const auto& image = static_cast<const TRLImageObject&>(copy.object(8));
    EXPECT_EQ(image.data(), "ICO\x01\x02"_ba);
    EXPECT_TRUE(image.snapToWidth());
    // The last object keeps its negative group.
    EXPECT_EQ(copy.object(10).group(), -3);
}

TEST(SurfaceStream, SkipsAnObjectOfUnknownTypeBetweenKnownOnes)
{
    // Width 100 and height 200, with no macros and no font names. Of three objects, the middle one
    // has type 12, which no kind here uses.
    const QByteArray stream = ByteBuilder()
                                  .raw(test::surfaceSignature())
                                  .i32(100).i32(200)
                                  .i32(0).i32(0)
                                  .i32(3)
                                  .object(10, ByteBuilder().base(1, 1, 9, 9, 5))
                                  .object(12, "a body this system cannot read"_ba)
                                  .object(5, ByteBuilder().base(2, 2, 8, 8, 6).u8(1).u8(2).u8(3).u8(1));
    TRLGraphicSurface surface;
    surface.LoadFromBytes(stream);
    // The unknown body is skipped by its length, so two objects load and the fill after it reads
    // its own bounds, group and brush.
    ASSERT_EQ(surface.objectCount(), 2);
    EXPECT_EQ(surface.object(0).typeCode(), otSetClipRect);
    const auto& fill = static_cast<const TRLFillRectObject&>(surface.object(1));
    EXPECT_EQ(fill.bounds(), (TRect{2, 2, 8, 8}));
    EXPECT_EQ(fill.group(), 6);
    EXPECT_EQ(fill.brush(), (TRLMetaBrush{{1, 2, 3}, mbsSolid}));
}

TEST(SurfaceStream, AcceptsALongerBodyThanItsKindNeeds)
{
    // A later writer may add fields: the length, not the kind, says where
    // the next object starts.
    const QByteArray stream = ByteBuilder()
                                  .raw(test::surfaceSignature())
                                  .i32(1).i32(1).i32(0).i32(0).i32(2)
                                  .object(11, ByteBuilder().base(1, 2, 3, 4, 0).i32(99))
                                  .object(11, ByteBuilder().base(5, 6, 7, 8, 0));
    TRLGraphicSurface surface;
    surface.LoadFromBytes(stream);
    ASSERT_EQ(surface.objectCount(), 2);
    // The second object's bounds land right only if the reader moves by the declared length, past
    // the extra int in the first body.
    EXPECT_EQ(surface.object(1).bounds(), (TRect{5, 6, 7, 8}));
}

TEST(SurfaceStream, RejectsDamagedStreamsWithAClearError)
{
    // Signature plus width and height. Each case below appends or substitutes a bad field after
    // it.
    const QByteArray header = ByteBuilder().raw(test::surfaceSignature()).i32(1).i32(1);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"other signature", QByteArray("RLGraphicSurface2\x1A", 18) + header.sliced(18)},
        {"no end mark in 20 bytes", QByteArray(30, 'R')},
        {"negative macro count", ByteBuilder().raw(header).i32(-1)},
        {"macro count past the end", ByteBuilder().raw(header).i32(1000000)},
        {"string past the end", ByteBuilder().raw(header).i32(1).i32(50).raw("abc")},
        {"object count past the end", ByteBuilder().raw(header).i32(0).i32(0).i32(0x7FFFFFFF)},
        {"body length past the end", ByteBuilder().raw(header).i32(0).i32(0).i32(1).u8(3).i32(500)},
        {"negative body length", ByteBuilder().raw(header).i32(0).i32(0).i32(1).u8(3).i32(-4)},
        {"body shorter than its kind", ByteBuilder().raw(header).i32(0).i32(0).i32(1).object(3, ByteBuilder().base(0, 0, 1, 1, 0))},
        {"point count past the body",
         ByteBuilder().raw(header).i32(0).i32(0).i32(1).object(8, ByteBuilder().base(0, 0, 1, 1, 0).raw(QByteArray(9, 0)).i32(1000))},
    };
    // Every kind of damage gives the same error text. The case label shows which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(loadError(c.bytes), u"File is corrupted!"_s) << c.what;
}

TEST(SurfaceStream, EveryTruncationFailsCleanly)
{
    TRLGraphicSurface original;
    recordEveryKind(original);
    const QByteArray bytes = original.SaveToBytes();
    // Every proper prefix, from empty up to one byte short, must fail. ASSERT stops at the first
    // size that loads, so the loop does not flood the output.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        ASSERT_EQ(loadError(bytes.first(size)), u"File is corrupted!"_s) << size;
}

TEST(SurfaceStream, StreamReadLeavesTheDevicePositionedAfterTheSurface)
{
    TRLGraphicSurface original;
    recordEveryKind(original);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    original.SaveToStream(buffer);
    // Bytes written after the surface must be left unread by LoadFromStream.
    buffer.write("tail");
    buffer.seek(0);
    TRLGraphicSurface copy;
    copy.LoadFromStream(buffer);
    EXPECT_EQ(copy.objectCount(), 11);
    EXPECT_EQ(buffer.readAll(), "tail"_ba);
}

TEST(SurfaceStream, FontNamesLoadAsStoredEvenWhenTheyDifferOnlyInCase)
{
    // A font block whose name index is 1, pointing at the second stored name.
    const QByteArray font = ByteBuilder().i32(96).u8(0).u8(0).u8(0).u8(0).i32(0).i32(1).u8(1).i32(8).u8(0);
    const QByteArray stream = ByteBuilder()
                                  .raw(test::surfaceSignature())
                                  .i32(1).i32(1).i32(0)
                                  .i32(2).str("Arial").str("ARIAL")
                                  .i32(1)
                                  .object(4, ByteBuilder().base(0, 0, 1, 1, 0).u8(1).u8(1).i32(0).i32(0).i16(5)
                                                 .str("x").u8(0).u8(0).u8(0).u8(1).raw(font));
    TRLGraphicSurface surface;
    surface.LoadFromBytes(stream);
    // Names load exactly as stored. Case-insensitive merging happens only when text is recorded,
    // so Arial and ARIAL stay separate entries.
    EXPECT_EQ(surface.fontNames(), (QStringList{u"Arial"_s, u"ARIAL"_s}));
    EXPECT_EQ(static_cast<const TRLTextObject&>(surface.object(0)).fontName(), u"ARIAL"_s);
    // Keeping both spellings lets the stream be saved back unchanged.
    EXPECT_EQ(surface.SaveToBytes(), stream);
}

TEST(SurfaceStream, OutOfRangeFontIndexGivesAnEmptyName)
{
    TRLGraphicSurface surface;
    auto& text = surface.createObject<TRLTextObject>();
    text.setFont({96, 0, {}, 0, 7, mfpDefault, 8, 0});
    // Name index 7 with no names stored gives a null string rather than an error.
    EXPECT_EQ(text.fontName(), QString());
}

}  // namespace
}  // namespace rl
