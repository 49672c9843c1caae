/*
 * Checks the font service: whole-pixel sizes at a requested resolution, metric-compatible families
 * standing in for layout faces, measuring without kerning, and widths remembered per font.
 * platformFont builds a QFont from a FontRequest, and textWidth and textHeight are compared with
 * Qt's own metrics for that font.
 */
#include "platform/RLFontService.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

using platform::FontRequest;
using platform::platformFont;

TEST(FontService, SizesAreWholePixelsAtTheRequestedResolution)
{
    struct Case {
        FontRequest request;
        int pixels;
    };
    // Pixels are points * ppi / 72, rounded: 8 * 96 / 72 = 10.67 gives 11, 7 * 96 / 72 = 9.33
    // gives 9, and 8 * 600 / 72 = 66.67 gives 67; a size of 0 still gives 1 pixel.
    const Case cases[] = {
        {{u"Arial"_s, 8, 0, 96}, 11},
        {{u"Arial"_s, 7, 0, 96}, 9},
        {{u"Arial"_s, 8, 0, 600}, 67},
        {{u"Arial"_s, 8, 0, 0}, 11},  // no resolution: the screen's
        {{u"Arial"_s, 0, 0, 96}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.pixelsPerInch);
        EXPECT_EQ(platformFont(c.request).pixelSize(), c.pixels);
    }
    // The reverse uses 96 pixels per inch: 11 * 72 / 96 = 8.25 gives 8, and 9 gives 6.75, rounded
    // to 7.
    EXPECT_EQ(platform::pointsFromPixels(11), 8);
    EXPECT_EQ(platform::pointsFromPixels(9), 7);
    EXPECT_EQ(platform::pointsFromPixels(10), 8);  // 7.5, away from zero
}

TEST(FontService, LayoutFacesResolveToTheirMetricTwins)
{
    EXPECT_EQ(QFontInfo(platformFont({u"Arial"_s, 8, 0, 96})).family(), u"Liberation Sans"_s);
    // Verdana stands in as DejaVu Sans.
    EXPECT_EQ(QFontInfo(platformFont({u"Verdana"_s, 8, 0, 96})).family(), u"DejaVu Sans"_s);
    const QFont boldItalic = platformFont({u"Arial"_s, 8, platform::fsBold | platform::fsItalic, 96});
    EXPECT_TRUE(QFontInfo(boldItalic).bold());
    EXPECT_TRUE(QFontInfo(boldItalic).italic());
}

// Glyphs are placed by their advances alone: no pair kerning.
TEST(FontService, TextIsMeasuredWithoutPairKerning)
{
    const QFont font = platformFont({u"Arial"_s, 36, 0, 96});
    const QFontMetricsF metrics(font);
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(u"AV"_s),
                     metrics.horizontalAdvance(u"A"_s) + metrics.horizontalAdvance(u"V"_s));
    // textHeight is the ascent plus the descent, and textWidth is Qt's integer advance.
    EXPECT_EQ(platform::textHeight(font, u"AV"_s), QFontMetrics(font).ascent() + QFontMetrics(font).descent());
    EXPECT_EQ(platform::textWidth(font, u"AV"_s), QFontMetrics(font).horizontalAdvance(u"AV"_s));
}

// Widths are remembered per font: the same text in fonts that differ only
// in style or size keeps its own width, also once a font's table has been
// emptied for being full.
TEST(FontService, RememberedWidthsBelongToTheirFont)
{
    // The fonts differ in only one of weight, size or family, so a width remembered under the
    // wrong font would show.
    const QFont fonts[] = {
        platformFont({u"Arial"_s, 10, 0, 96}),
        platformFont({u"Arial"_s, 10, platform::fsBold, 96}),
        platformFont({u"Arial"_s, 14, 0, 96}),
        platformFont({u"Courier New"_s, 10, 0, 96}),
    };
    const QString texts[] = {u"Consignação Nro: 123"_s, u"1.234,50"_s, u"WWWWiiii"_s};
    const auto expectFresh = [&] {
        for (const QString& text : texts) {
            for (const QFont& font : fonts) {
                EXPECT_EQ(platform::textWidth(font, text), QFontMetrics(font).horizontalAdvance(text))
                    << text.toStdString() << " in " << font.toString().toStdString();
            }
        }
    };
    // The second pass is served from remembered widths and must still match fresh measurements.
    expectFresh();
    expectFresh();
    // Ten thousand distinct texts in the first font fill its table; the third pass checks widths
    // measured after that.
    for (int i = 0; i < 10000; ++i)
        platform::textWidth(fonts[0], QString::number(i));
    expectFresh();
}

}  // namespace
}  // namespace rl::test
