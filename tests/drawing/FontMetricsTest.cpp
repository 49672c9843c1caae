/*
 * Checks the metrics record built for Arial against values read straight from the installed
 * Liberation Sans files, and checks that damaged font tables fail with the expected messages.
 * fontMetrics results are compared field by field with the file's head, hhea, OS/2 and post
 * tables, scaled to an em of 1000. fontMetricsFromOutline is fed an OutlineFontSource in which one
 * table is replaced, and it must throw an RLError whose message tells a missing table from a
 * damaged one. Each test skips when the font file cannot be read.
 */
#include "TrueTypeFile.h"

#include "common/RLError.h"
#include "common/RLRound.h"
#include "common/RLWin1252.h"
#include "platform/RLFontMetrics.h"
#include "platform/RLFontService.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

using platform::fontMetrics;
using platform::fontMetricsFromOutline;
using platform::OutlineFontSource;
using platform::TRLMetaFontMetrics;

// The folder of the Liberation Sans files that fontconfig gives the font
// service: Debian has two releases of them (fonts-liberation and
// fonts-liberation2), whose tables differ, and either may be in use.
QString liberationFolder()
{
    // fc-match prints the path of the file it picks; only that file's folder is kept, so the same
    // release's other style files are used.
    QProcess match;
    match.start(u"fc-match"_s, {u"-f"_s, u"%{file}"_s, u"Liberation Sans"_s});
    match.waitForFinished();
    return QFileInfo(QString::fromLocal8Bit(match.readAllStandardOutput())).absolutePath() + u'/';
}

// The folder is computed once, during static initialisation, and shared by every test.
const QString kLiberation = liberationFolder();

// A style's bits, the Liberation file that holds that face, and the style text the descriptor must
// report.
struct StyleCase {
    unsigned style;
    const char* file;
    const char* styleText;
};

// The record at an em of 1000 must hold the font's own table values, scaled.
TEST(FontMetrics, ArialIsLiberationSansScaledToAnEmOf1000)
{
    const StyleCase cases[] = {
        {0, "LiberationSans-Regular.ttf", ""},
        {platform::fsBold | platform::fsItalic, "LiberationSans-BoldItalic.ttf", "BoldItalic"},
        {platform::fsUnderline | platform::fsStrikeOut | platform::fsBold, "LiberationSans-Bold.ttf",
         "BoldUnderlineStrikeOut"},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.file);
        const TrueTypeFile font(kLiberation + QString::fromLatin1(c.file));
        if (!font.isValid())
            GTEST_SKIP() << "Liberation Sans is not installed";
        ASSERT_EQ(QFontInfo(platform::platformFont({u"Arial"_s, 10, c.style, 96})).family(), u"Liberation Sans"_s);
        // Font units are scaled to an em of 1000: with 2048 units per em, 1229 units become
        // round(600.1) = 600.
        const double scale = 1000.0 / font.unitsPerEm();
        const auto em = [scale](int units) { return roundToInt(units * scale); };

        const TRLMetaFontMetrics m = fontMetrics(u"Arial"_s, c.style);
        EXPECT_TRUE(m.isTrueType);
        EXPECT_EQ(m.faceName, u"Arial"_s);
        EXPECT_EQ(m.descriptor.fontName, u"Arial"_s);
        EXPECT_EQ(m.descriptor.styleText, QString::fromLatin1(c.styleText));
        EXPECT_EQ(m.descriptor.flags, 32);
        // The bold italic face names 33 as its first character; the blank
        // is always in the table, for texts have words to keep apart.
        EXPECT_EQ(m.firstChar, std::min({255, 32, font.u16("OS/2", 64)}));
        // Widths are kept only for single-byte codes, so the last character is capped at 255.
        EXPECT_EQ(m.lastChar, std::min(255, font.u16("OS/2", 66)));
        EXPECT_EQ(m.descriptor.boxLeft, em(font.s16("head", 36)));
        EXPECT_EQ(m.descriptor.boxBottom, em(font.s16("head", 38)));
        EXPECT_EQ(m.descriptor.boxRight, em(font.s16("head", 40)));
        EXPECT_EQ(m.descriptor.boxTop, em(font.s16("head", 42)));
        // The post table's angle is fixed point with 16 fraction bits; dividing by 65536 and
        // multiplying by 10 gives tenths of a degree.
        EXPECT_EQ(m.descriptor.italicAngle, roundToInt(font.s32("post", 4) / 65536.0 * 10));
        EXPECT_EQ(m.descriptor.ascent, em(font.u16("OS/2", 74)));
        EXPECT_EQ(m.descriptor.descent, em(font.u16("OS/2", 76)));
        // Leading is whatever ascent and descent add beyond the em of 1000.
        EXPECT_EQ(m.descriptor.leading, m.descriptor.ascent + m.descriptor.descent - 1000);
        EXPECT_EQ(m.descriptor.maxWidth, em(font.u16("hhea", 10)));
        EXPECT_EQ(m.descriptor.avgWidth, em(font.s16("OS/2", 2)));
        // The two fields read next exist only in OS/2 tables of version 2 or later.
        ASSERT_GE(font.u16("OS/2", 0), 2);
        EXPECT_EQ(m.descriptor.xHeight, em(font.s16("OS/2", 86)));
        EXPECT_EQ(m.descriptor.capHeight, em(font.s16("OS/2", 88)));
        // The three values are checked together, as a sum of zero.
        EXPECT_EQ(m.descriptor.missingWidth + m.descriptor.stemV + m.descriptor.stemH, 0);
        // Each code is first read as Windows-1252, so a code such as 0x80 is measured through the
        // Unicode character it stands for.
        for (int code = m.firstChar; code <= m.lastChar; ++code) {
            const char byte = char(code);
            const char16_t character = fromWin1252(&byte, 1).at(0).unicode();
            ASSERT_EQ(m.widths[code], em(font.advance(font.glyphFor(character)))) << "code " << code;
        }
        // Code 0 lies below the first character and has no width.
        EXPECT_EQ(m.widths[0], 0);
    }
}

TEST(FontMetrics, KnownShapesOfLiberationSans)
{
    if (!TrueTypeFile(kLiberation + u"LiberationSans-Regular.ttf"_s).isValid())
        GTEST_SKIP() << "Liberation Sans is not installed";
    const TRLMetaFontMetrics regular = fontMetrics(u"Arial"_s, 0);
    const TRLMetaFontMetrics italic = fontMetrics(u"Arial"_s, platform::fsItalic);
    EXPECT_EQ(regular.descriptor.italicAngle, 0);
    EXPECT_LT(italic.descriptor.italicAngle, -100);  // leans right by about 12 degrees
    EXPECT_GT(regular.widths['W'], regular.widths['i']);
    EXPECT_GT(regular.widths[0x80], 0);  // the euro sign of the code page
}

// A font source with Liberation Sans' tables, some of them replaced.
OutlineFontSource damagedSource(const TrueTypeFile& font, const char* tag, QByteArray replacement)
{
    // The table lambda captures font by reference, so the TrueTypeFile must outlive the source;
    // every glyph lookup returns glyph 3.
    OutlineFontSource source;
    source.table = [&font, tag, replacement](const char* wanted) {
        return qstrcmp(wanted, tag) == 0 ? replacement : font.table(wanted);
    };
    source.glyphFor = [](QChar) { return 3u; };
    return source;
}

TEST(FontMetrics, FontsWithoutReadableOutlineMetricsFail)
{
    const TrueTypeFile font(kLiberation + u"LiberationSans-Regular.ttf"_s);
    if (!font.isValid())
        GTEST_SKIP() << "Liberation Sans is not installed";
    // Each copy has one two-byte field zeroed, which leaves the table at its full length but
    // unusable.
    QByteArray noUnits = font.table("head");
    noUnits[18] = 0;
    noUnits[19] = 0;
    QByteArray noMetrics = font.table("hhea");
    noMetrics[34] = 0;
    noMetrics[35] = 0;
    struct Case {
        const char* tag;
        QByteArray table;
        QString error;
    };
    // A missing head or hhea table gives the "Invalid font" message; a truncated or zeroed table,
    // or a missing OS/2 table, gives the "failed" message.
    const Case cases[] = {
        {"head", {}, u"Invalid font for GetOutlineTextMetrics"_s},
        {"hhea", {}, u"Invalid font for GetOutlineTextMetrics"_s},
        {"head", font.table("head").left(40), u"GetOutlineTextMetrics failed"_s},
        {"head", noUnits, u"GetOutlineTextMetrics failed"_s},
        {"OS/2", {}, u"GetOutlineTextMetrics failed"_s},
        {"post", font.table("post").left(6), u"GetOutlineTextMetrics failed"_s},
        {"hhea", noMetrics, u"GetOutlineTextMetrics failed"_s},
        {"hmtx", font.table("hmtx").left(8), u"GetOutlineTextMetrics failed"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        try {
            fontMetricsFromOutline(damagedSource(font, c.tag, c.table), u"Arial"_s, 0);
            ADD_FAILURE() << "no error";
        } catch (const RLError& error) {
            EXPECT_EQ(error.message(), c.error);
        }
    }
    // The tag "none" matches no table, so the undamaged source must succeed, which shows that each
    // failure above comes from its damage.
    EXPECT_NO_THROW(fontMetricsFromOutline(damagedSource(font, "none", {}), u"Arial"_s, 0));
}

}  // namespace
}  // namespace rl::test
