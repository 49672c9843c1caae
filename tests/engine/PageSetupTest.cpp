/*
 * Checks TRLPageSetup and TRLMargins through their setters, getters and changed signals. Paper
 * size and orientation together give the report's pixel size, and landscape swaps only the
 * oriented sides. Widths and heights are taken only while the size is fpCustom, and Assign copies
 * through those same rules. QSignalSpy counts show that a setter emits changed only when a value
 * really changes.
 */
#include "engine/RLMargins.h"
#include "engine/RLPageSetup.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace rl {
namespace {

struct ReportSizeCase {
    TRLPaperSize paper;
    TRLPageOrientation orientation;
    QSize expected;
};

TEST(PageSetup, ReportSizeFollowsPaperAndOrientation)
{
    // Pixel sizes follow the millimetre sides. For example, Letter at 215.9 x 279.4 mm gives 816 x
    // 1056, and landscape swaps the pair.
    const ReportSizeCase cases[] = {
        {fpA4, poPortrait, {794, 1123}},
        {fpA4, poLandscape, {1123, 794}},
        {fpLetter, poPortrait, {816, 1056}},
        {fpLetter, poLandscape, {1056, 816}},
        {fpLegal, poPortrait, {816, 1344}},
    };
    for (const ReportSizeCase& c : cases) {
        TRLPageSetup setup;
        setup.SetPaperSize(c.paper);
        setup.SetOrientation(c.orientation);
        EXPECT_EQ(setup.ReportSize(), c.expected) << c.paper << "/" << c.orientation;
    }
}

TEST(PageSetup, StartsA4PortraitAndDefaultPaperKeepsTheReportSize)
{
    TRLPageSetup setup;
    EXPECT_EQ(setup.PaperSize(), fpA4);
    EXPECT_EQ(setup.Orientation(), poPortrait);
    EXPECT_EQ(setup.ReportSize(), QSize(794, 1123));
    setup.SetPaperSize(fpDefault);
    // fpDefault has no table size, so the setup reports no pixel size at all rather than some
    // fallback.
    EXPECT_EQ(setup.ReportSize(), std::nullopt);
}

TEST(PageSetup, LandscapeSwapsOnlyTheOrientedSides)
{
    TRLPageSetup setup;
    setup.SetPaperSize(fpLetter);
    setup.SetOrientation(poLandscape);
    // PaperWidth and PaperHeight keep the sheet's portrait sides in landscape; only the Oriented
    // pair turns.
    EXPECT_DOUBLE_EQ(setup.PaperWidth(), 215.9);
    EXPECT_DOUBLE_EQ(setup.PaperHeight(), 279.4);
    EXPECT_DOUBLE_EQ(setup.OrientedWidth(), 279.4);
    EXPECT_DOUBLE_EQ(setup.OrientedHeight(), 215.9);
}

TEST(PageSetup, OnlyACustomSizeTakesAWidthOrHeight)
{
    TRLPageSetup setup;
    QSignalSpy spy(&setup, &TRLPageSetup::changed);
    // A4 is a table size, so the width is ignored and no changed signal goes out.
    setup.SetPaperWidth(100);
    EXPECT_DOUBLE_EQ(setup.PaperWidth(), 210);
    EXPECT_EQ(spy.count(), 0);

    setup.SetPaperSize(fpCustom);  // keeps the sizes it had
    EXPECT_DOUBLE_EQ(setup.PaperWidth(), 210);
    setup.SetPaperWidth(100);
    setup.SetPaperHeight(0);       // refused
    setup.SetPaperHeight(-5);      // refused
    setup.SetPaperHeight(297);     // unchanged
    EXPECT_DOUBLE_EQ(setup.PaperWidth(), 100);
    EXPECT_DOUBLE_EQ(setup.PaperHeight(), 297);
    // The two signals are the switch from A4 to fpCustom and the width going to 100. The refused
    // and equal heights emit nothing.
    EXPECT_EQ(spy.count(), 2);
    // 100 mm comes out as 378 pixels, in line with 210 mm giving 794. The untouched 297 mm height
    // stays 1123.
    EXPECT_EQ(setup.ReportSize(), QSize(378, 1123));

    setup.SetPaperSize(fpA5);  // a table size overrides the custom one
    EXPECT_DOUBLE_EQ(setup.PaperWidth(), 148);
    EXPECT_DOUBLE_EQ(setup.PaperHeight(), 210);
}

TEST(PageSetup, ChangedOnlyOnARealChange)
{
    TRLPageSetup setup;
    QSignalSpy spy(&setup, &TRLPageSetup::changed);
    setup.SetPaperSize(fpA4);
    setup.SetOrientation(poPortrait);
    // Setting the values it already has, A4 and portrait, emits nothing.
    EXPECT_EQ(spy.count(), 0);
    setup.SetOrientation(poLandscape);
    setup.SetPaperSize(fpA3);
    EXPECT_EQ(spy.count(), 2);
}

TEST(PageSetup, AssignCopiesThroughTheRules)
{
    TRLPageSetup custom;
    custom.SetPaperSize(fpCustom);
    custom.SetPaperWidth(120);
    custom.SetPaperHeight(80);
    custom.SetOrientation(poLandscape);
    custom.SetForceEmulation(true);

    TRLPageSetup target;
    // The target ends up as fpCustom, so the 120 x 80 mm sides hold, along with the orientation
    // and the emulation flag.
    target.Assign(custom);
    EXPECT_EQ(target.PaperSize(), fpCustom);
    EXPECT_EQ(target.Orientation(), poLandscape);
    EXPECT_DOUBLE_EQ(target.PaperWidth(), 120);
    EXPECT_DOUBLE_EQ(target.PaperHeight(), 80);
    EXPECT_TRUE(target.ForceEmulation());

    TRLPageSetup letter;
    letter.SetPaperSize(fpLetter);
    // Assigning a table size afterwards replaces the custom 120 x 80 with Letter's own sides.
    target.Assign(letter);
    EXPECT_EQ(target.PaperSize(), fpLetter);
    EXPECT_DOUBLE_EQ(target.PaperWidth(), 215.9);
    EXPECT_DOUBLE_EQ(target.PaperHeight(), 279.4);
}

TEST(Margins, PixelsAssignAndChangeNotice)
{
    // Built with a default of 10, each side starts at 10 mm, which is 38 pixels.
    TRLMargins reportMargins(nullptr, 10);
    EXPECT_EQ(reportMargins.Pixels(), (TRect{38, 38, 38, 38}));

    TRLMargins margins;
    EXPECT_EQ(margins.Pixels(), (TRect{}));
    QSignalSpy spy(&margins, &TRLMargins::changed);
    margins.SetTopMargin(0);
    EXPECT_EQ(spy.count(), 0);
    margins.Assign(reportMargins);
    // Assign moves all four sides from 0 to 10, and each side emits its own changed signal.
    EXPECT_EQ(spy.count(), 4);
    margins.SetRightMargin(5.5);
    // 5.5 mm rounds to 21 pixels while the other sides stay at 38. A default-built TRLMargins has
    // a DefaultValue of 0.
    EXPECT_EQ(margins.Pixels(), (TRect{38, 38, 21, 38}));
    EXPECT_DOUBLE_EQ(margins.DefaultValue(), 0);
}

}  // namespace
}  // namespace rl
