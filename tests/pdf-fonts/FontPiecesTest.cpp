// The pieces an embedded font is written from: the subset program, its
// ToUnicode map, its tag, and the UTF-16 strings of the information
// dictionary.

#include "output/pdf/RLPDFEmbeddedFonts.h"
#include "output/pdf/RLPDFFontProgram.h"
#include "output/pdf/RLPDFUnicode.h"
#include "platform/RLFontService.h"

#include <QRawFont>
#include <gtest/gtest.h>
#include <hb.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::pdf {
namespace {

// Resolves the family through the platform font service and takes a raw font of the face it
// returns, so the tables read below belong to that face; Verdana comes back as DejaVuSans, as the
// PostScript-name test shows.
QRawFont rawFont(const QString& family)
{
    return QRawFont::fromFont(platform::platformFont({family, 8, 0, 96}));
}

std::unique_ptr<FontProgram> programOf(const QRawFont& raw)
{
    // FontProgram gets no file, only a callback from a table tag to that table's bytes, here read
    // from the raw font; raw is captured by reference, so it must stay alive for as long as the
    // callback can be called.
    return FontProgram::fromTables([&raw](const char* tag) { return raw.fontTable(tag); });
}

unsigned glyphOf(const QRawFont& raw, QChar c)
{
    // value(0) gives glyph 0 when the character has no glyph, which the subset test rejects before
    // going on.
    return raw.glyphIndexesForString(QString(c)).value(0);
}

TEST(Utf16TextString, HoldsAnyScriptWithItsByteOrderMark)
{
    // Each expected string is the byte order mark FEFF followed by four hex digits per UTF-16
    // unit, e.g. "A(" gives 0041 0028; empty text still writes the mark alone.
    const struct {
        QString text;
        QByteArray written;
    } cases[] = {
        {u""_s, "<FEFF>"},
        {u"A("_s, "<FEFF00410028>"},
        {u"Łódź €"_s, "<FEFF014100F30064017A002020AC>"},
        {u"Ωμ Жж"_s, "<FEFF03A903BC002004160436>"},
        // Outside the first plane, a surrogate pair.
        {QString::fromUcs4(U"\U0001D11E", 1), "<FEFFD834DD1E>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16TextString(c.text), c.written) << c.text.toStdString();
}

// Glyph 0x1F5 stands for two characters, written as one bfchar entry with two units (0066 0069);
// glyph 70000 is above 0xFFFF, so only three entries are counted.
TEST(ToUnicodeCMap, MapsEachGlyphCodeToItsCharacters)
{
    const QByteArray cmap = toUnicodeCMap({{3, u" "_s}, {36, u"A"_s}, {0x1F5, u"fi"_s}, {70000, u"x"_s}});
    EXPECT_TRUE(cmap.startsWith("/CIDInit /ProcSet findresource begin\n"));
    EXPECT_TRUE(cmap.contains("1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"));
    // A code past two bytes cannot occur and is left out.
    EXPECT_TRUE(cmap.contains("3 beginbfchar\n<0003> <0020>\n<0024> <0041>\n<01F5> <00660069>\nendbfchar\n"))
        << cmap.toStdString();
    EXPECT_TRUE(cmap.endsWith("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n"));
}

// 250 codes at most 100 per section give 100, 100 and 50, hence three endbfchar; the last code 250
// is <00FA> and maps to 0x400 + 250 = <04FA>.
TEST(ToUnicodeCMap, SplitsLongMapsIntoSectionsOfAHundred)
{
    std::map<unsigned, QString> characters;
    for (unsigned code = 1; code <= 250; ++code)
        characters.emplace(code, QString(QChar(0x400 + code)));
    const QByteArray cmap = toUnicodeCMap(characters);
    EXPECT_EQ(cmap.count("100 beginbfchar\n"), 2);
    EXPECT_EQ(cmap.count("50 beginbfchar\n"), 1);
    EXPECT_EQ(cmap.count("endbfchar\n"), 3);
    EXPECT_TRUE(cmap.contains("<00FA> <04FA>\nendbfchar\n"));
    // An empty map writes no bfchar section at all: the codespace range is followed directly by
    // endcmap.
    EXPECT_TRUE(toUnicodeCMap({}).contains("endcodespacerange\nendcmap\n"));
}

TEST(SubsetTag, IsSixCapitalsThatFollowTheFaceAndItsGlyphs)
{
    const QByteArray tag = subsetTag(u"DejaVuSans"_s, {0, 3, 36});
    ASSERT_EQ(tag.size(), 6);
    for (char c : tag)
        EXPECT_TRUE(c >= 'A' && c <= 'Z') << tag.toStdString();
    // The tag follows only from its inputs: the same name and glyphs give the same tag, and
    // changing one glyph id (36 to 37) or the face name changes it.
    EXPECT_EQ(subsetTag(u"DejaVuSans"_s, {0, 3, 36}), tag);
    EXPECT_NE(subsetTag(u"DejaVuSans"_s, {0, 3, 37}), tag);
    EXPECT_NE(subsetTag(u"DejaVuSans-Bold"_s, {0, 3, 36}), tag);
}

// The program is rebuilt from the platform's tables and cut down by
// HarfBuzz; read back, the subset keeps glyph ids, the outlines of the glyphs
// asked for and nothing of the others.
TEST(FontProgram, SubsetKeepsOnlyTheGlyphsAskedForAtTheirIds)
{
    // Both families must resolve to TrueType faces that have a Greek capital Omega, or the ASSERTs
    // below stop the test.
    for (const QString& family : {u"Verdana"_s, u"Arial"_s}) {
        const QRawFont raw = rawFont(family);
        const std::unique_ptr<FontProgram> program = programOf(raw);
        ASSERT_TRUE(program) << family.toStdString();
        const unsigned a = glyphOf(raw, u'A');
        const unsigned omega = glyphOf(raw, QChar(0x3A9));
        const unsigned z = glyphOf(raw, u'z');
        ASSERT_TRUE(a != 0 && omega != 0 && z != 0);
        // Qt keeps design advances in 1/64 pixel, so they may round the other way.
        const double designAdvance =
            raw.advancesForGlyphIndexes({a}, QRawFont::UseDesignMetrics).value(0).x() * 1000.0 / raw.pixelSize();
        EXPECT_NEAR(program->advance(a), designAdvance, 1.0);

        const QByteArray whole = raw.fontTable("glyf");
        const QByteArray subset = program->subset({a, omega});
        ASSERT_FALSE(subset.isEmpty());
        // The whole subset file, tables and all, must be under a tenth of the full font's glyf
        // table by itself.
        EXPECT_LT(subset.size(), whole.size() / 10) << family.toStdString();

        // HarfBuzz reads the subset bytes in place, read-only; subset stays alive until the blob
        // is destroyed at the end of the loop body.
        hb_blob_t* blob = hb_blob_create(subset.constData(), unsigned(subset.size()), HB_MEMORY_MODE_READONLY,
                                         nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        hb_font_t* font = hb_font_create(face);
        // A glyph count above omega's id shows that ids were kept rather than renumbered, so omega
        // is still found at its old id.
        EXPECT_GT(hb_face_get_glyph_count(face), omega);
        // A glyph counts as kept when HarfBuzz gives it extents of nonzero width; a slot left for
        // a dropped glyph has no outline.
        const auto inked = [font](unsigned glyph) {
            hb_glyph_extents_t extents{};
            return hb_font_get_glyph_extents(font, glyph, &extents) && extents.width != 0;
        };
        EXPECT_TRUE(inked(a));
        EXPECT_TRUE(inked(omega));
        EXPECT_FALSE(inked(z));
        const hb_tag_t gsub = HB_TAG('G', 'S', 'U', 'B');
        unsigned count = 0;
        // count goes in as the array's capacity and comes back as the number of tags written, at
        // most 64.
        hb_tag_t tags[64];
        count = 64;
        hb_face_get_table_tags(face, 0, &count, tags);
        EXPECT_EQ(std::count(tags, tags + count, gsub), 0);
        EXPECT_EQ(std::count(tags, tags + count, HB_TAG('g', 'l', 'y', 'f')), 1);
        // Released in the reverse order of creation: font, face, then blob.
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
}

// Each case is a table reader that fromTables must refuse by returning a null program: no tables,
// every table but glyf, or every tag answered with 40 bytes of 0xFF.
TEST(FontProgram, IsRefusedWithoutTrueTypeOutlines)
{
    const QRawFont raw = rawFont(u"Verdana"_s);
    const struct {
        const char* name;
        std::function<QByteArray(const char*)> table;
    } cases[] = {
        {"no table can be read", [](const char*) { return QByteArray(); }},
        {"no glyf table", [&raw](const char* tag) { return qstrcmp(tag, "glyf") == 0 ? QByteArray() : raw.fontTable(tag); }},
        {"damaged tables", [](const char*) { return QByteArray(40, '\xFF'); }},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(FontProgram::fromTables(c.table)) << c.name;
}

TEST(FontProgram, NamesTheFaceByItsPostScriptName)
{
    // The name returned is the face's own, not the argument "x".
    EXPECT_EQ(programOf(rawFont(u"Verdana"_s))->postScriptName(u"x"_s), u"DejaVuSans"_s);
    // platform::fsBold selects the bold face of the family, whose PostScript name differs from the
    // regular one.
    const QRawFont bold = QRawFont::fromFont(platform::platformFont({u"Arial"_s, 8, platform::fsBold, 96}));
    EXPECT_EQ(programOf(bold)->postScriptName(u"x"_s), u"LiberationSans-Bold"_s);
}

}  // namespace
}  // namespace rl::pdf
