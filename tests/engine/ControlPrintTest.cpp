/*
 * Tests what happens to a text control at print time. WillPrint asks BeforePrint, then BeforeText,
 * then the report's filter, and any refusal stops the chain. Captions set while preparing stay
 * apart from the stored one, and text goes blank under the nearest pager's completion mode or the
 * nearest skipper's blank record action. Render records fill and borders on the nearest site's
 * surface. Lookups fail with a named error outside a report. MeasureHeight measures without
 * events, and PrintPlainControls decides every control before rendering any.
 */
#include "TestControls.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLBorders.h"
#include "engine/RLPrintSequence.h"
#include "pages/RLShapeObjects.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::ContentControl;
using test::StandInSite;

// A report holding one band holding one text control.
class PrintTest : public ::testing::Test {
protected:
    // The report takes every role; the band is a site and a band 718 x 100 at (38, 38); the label
    // sits at (10, 5) in the band, 65 x 17, with the text Total.
    void SetUp() override
    {
        report.roles = test::kAllRoles;
        report.SetBounds(0, 0, 794, 1123);
        band.roles = crSite | crBand;
        band.SetParentControl(&report);
        band.SetBounds(38, 38, 718, 100);
        label.setObjectName(u"RLLabel1"_s);
        label.SetParentControl(&band);
        label.SetBounds(10, 5, 65, 17);
        label.ownText = u"Total"_s;
    }
    StandInSite report;
    StandInSite band;
    ContentControl label;
};

TEST_F(PrintTest, WillPrintPassesTheTextThroughBothEventsAndTheReportFilter)
{
    QStringList calls;
    label.BeforePrint = [&](QObject* sender, bool&) {
        EXPECT_EQ(sender, &label);
        calls << u"plain"_s;
    };
    label.BeforeText = [&](QObject*, QString& text, bool&) {
        calls << u"text:"_s + text;
        text += u" geral"_s;
    };
    report.filter = [&](TRLCustomControl* sender, QString& text, bool&) {
        EXPECT_EQ(sender, &label);
        calls << u"filter:"_s + text;
        text = text.toUpper();
    };
    report.state = rsPreparing;
    EXPECT_TRUE(label.WillPrint());
    EXPECT_TRUE(label.PrintFlag());
    // BeforeText receives the control's own text, and the filter sees BeforeText's change; the
    // caption ends with both changes.
    EXPECT_EQ(calls, (QStringList{u"plain"_s, u"text:Total"_s, u"filter:Total geral"_s}));
    EXPECT_EQ(label.Caption(), u"TOTAL GERAL"_s);
}

TEST_F(PrintTest, PlainBeforePrintRefusingStopsTheRest)
{
    bool textEvent = false;
    bool filtered = false;
    label.BeforePrint = [](QObject*, bool& printIt) { printIt = false; };
    label.BeforeText = [&](QObject*, QString&, bool&) { textEvent = true; };
    report.filter = [&](TRLCustomControl*, QString&, bool&) { filtered = true; };
    // A refusal from BeforePrint also clears PrintFlag and keeps BeforeText and the filter from
    // running.
    EXPECT_FALSE(label.WillPrint());
    EXPECT_FALSE(label.PrintFlag());
    EXPECT_FALSE(textEvent);
    EXPECT_FALSE(filtered);
}

TEST_F(PrintTest, RefusalsKeepTheCaptionAndInvisibleControlsAskNobody)
{
    label.SetCaption(u"design"_s);
    report.filter = [](TRLCustomControl*, QString& text, bool& printIt) {
        text = u"changed"_s;
        printIt = false;
    };
    EXPECT_FALSE(label.WillPrint());
    // The filter refused, so its text change is dropped and the caption stays as designed.
    EXPECT_EQ(label.Caption(), u"design"_s);

    bool asked = false;
    label.BeforePrint = [&](QObject*, bool&) { asked = true; };
    label.SetVisible(false);
    EXPECT_FALSE(label.WillPrint());
    // An invisible control does not print, and no event is raised.
    EXPECT_FALSE(asked);
}

TEST_F(PrintTest, CaptionsWhilePreparingLeaveTheStoredOneAlone)
{
    label.SetCaption(u"Stored"_s);
    report.state = rsPreparing;
    label.SetCaption(u"Printed"_s);
    EXPECT_EQ(label.Caption(), u"Printed"_s);
    report.state = rsFinishing;
    EXPECT_EQ(label.Caption(), u"Printed"_s);
    report.state = rsPrepared;
    // While preparing or finishing, SetCaption changes only the printed caption; once prepared,
    // the stored caption shows again, and a caption set then changes both.
    EXPECT_EQ(label.Caption(), u"Stored"_s);
    label.SetCaption(u"Both"_s);
    report.state = rsPreparing;
    EXPECT_EQ(label.Caption(), u"Both"_s);
}

TEST_F(PrintTest, BlankBandsPrintEmptyTexts)
{
    // The text goes blank when the report is in completion mode or its record action is
    // raBlankAndRetain, and not under raUseAndRetain.
    EXPECT_EQ(label.PrintText(), u"Total"_s);
    report.completionMode = true;
    EXPECT_EQ(label.PrintText(), QString());
    report.completionMode = false;
    report.recordAction = raBlankAndRetain;
    EXPECT_EQ(label.PrintText(), QString());
    report.recordAction = raUseAndRetain;
    EXPECT_EQ(label.PrintText(), u"Total"_s);

    // The nearest pager decides, and the nearest skipper, each on its own.
    band.roles = crSite | crBand | crPager;
    band.completionMode = true;
    EXPECT_EQ(label.PrintText(), QString());
    band.completionMode = false;
    report.completionMode = true;
    EXPECT_EQ(label.PrintText(), u"Total"_s) << "the band is the nearer pager";
    report.completionMode = false;
    report.recordAction = raBlankAndRetain;
    EXPECT_EQ(label.PrintText(), QString()) << "the report is still the nearest skipper";
}

TEST_F(PrintTest, BlankTextStillRecordsBackgroundAndBorders)
{
    report.completionMode = true;
    label.SetColor(QColor(255, 0, 0));
    label.Borders()->SetSides(sdAll);
    ASSERT_TRUE(label.WillPrint());
    label.Render();
    EXPECT_EQ(label.Caption(), QString());
    // The blank text still records one fill and four border sides.
    EXPECT_EQ(band.surface.objectCount(), 5);
}

TEST_F(PrintTest, RenderRecordsFillAndBordersInOneGroup)
{
    label.SetColor(QColor(0x11, 0x22, 0x33));
    EXPECT_FALSE(label.Transparent());
    label.Borders()->SetWidth(2);
    label.Borders()->SetDraw(TRLBorderEdge::Left, true);
    label.Borders()->SetDraw(TRLBorderEdge::Bottom, true);
    label.Render();

    TRLGraphicSurface& surface = band.surface;
    ASSERT_EQ(surface.objectCount(), 3);
    // The fill covers the label's bounds in band coordinates. The left side is 10 to 12 and the
    // bottom 20 to 22, sharing the fill's group. The content area loses those 2 pixels on the left
    // and at the bottom.
    const auto& fill = dynamic_cast<const TRLFillRectObject&>(surface.object(0));
    EXPECT_EQ(fill.bounds(), (TRect{10, 5, 75, 22}));
    EXPECT_EQ(fill.brush().color, (TRLMetaColor{0x11, 0x22, 0x33}));
    EXPECT_EQ(surface.object(1).bounds(), (TRect{10, 5, 12, 22}));
    EXPECT_EQ(surface.object(2).bounds(), (TRect{10, 20, 75, 22}));
    EXPECT_EQ(surface.object(0).group(), surface.object(2).group());
    EXPECT_EQ(label.ContentRect(), (TRect{12, 5, 75, 20}));
}

TEST_F(PrintTest, TransparentRecordsNoFill)
{
    label.Borders()->SetSides(sdAll);
    label.Render();
    // With no colour set, the label is transparent, so only the four sides are recorded.
    ASSERT_EQ(band.surface.objectCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(dynamic_cast<const TRLRectangleObject*>(&band.surface.object(i)), nullptr);
}

TEST_F(PrintTest, PrintRectAddsUpParentsThatAreNotSites)
{
    ContentControl panel;
    panel.SetParentControl(&band);
    panel.SetBounds(100, 50, 200, 40);
    ContentControl inner;
    inner.SetParentControl(&panel);
    inner.SetBounds(3, 4, 10, 10);
    // The panel is not a site, so its offset adds to the inner control's (100 + 3, 50 + 4), and
    // rendering goes to the band's surface.
    EXPECT_EQ(inner.PrintRect(), (TRect{103, 54, 113, 64}));
    inner.Render();
    EXPECT_EQ(inner.ParentSurface(), &band.surface);
}

TEST_F(PrintTest, FixedOnlyQualityAndNoReportPrintOnlyFixedSides)
{
    label.Borders()->SetSides(sdAll);
    label.Borders()->SetFixed(TRLBorderEdge::Top, true);
    report.quality = pqFixedOnly;
    label.Render();
    ASSERT_EQ(band.surface.objectCount(), 1);
    // Only the fixed top side is recorded, 1 pixel high at the default width. With no report
    // above, the content area also loses only that top pixel.
    EXPECT_EQ(band.surface.object(0).bounds(), (TRect{10, 5, 75, 6}));

    report.roles = crSite;  // no report above: only fixed sides either
    EXPECT_EQ(label.ContentRect(), (TRect{10, 6, 75, 22}));
}

TEST_F(PrintTest, LookupsFindTheNearestKindOrFailByName)
{
    EXPECT_EQ(label.FindParentSite(), &band);
    EXPECT_EQ(label.FindParentBand(), &band);
    EXPECT_EQ(label.ParentPager(), &report);
    EXPECT_EQ(label.ParentSkipper(), &report);
    EXPECT_EQ(label.ParentReport(), &report);
    EXPECT_EQ(label.ParentSurface(), &band.surface);
    EXPECT_EQ(band.ParentReport(), &report);

    ContentControl loose;
    loose.setObjectName(u"RLMemo1"_s);
    // Each message is MsgNotFound, the object name and the failing lookup. Render reports
    // ParentSurface, the lookup it depends on.
    const QString prefix = msg().MsgNotFound + u": RLMemo1"_s;
    const std::pair<std::function<void()>, QString> failing[] = {
        {[&] { loose.ParentPager(); }, prefix + u".ParentPager"_s},
        {[&] { loose.ParentSkipper(); }, prefix + u".ParentSkipper"_s},
        {[&] { loose.ParentReport(); }, prefix + u".ParentReport"_s},
        {[&] { loose.ParentSurface(); }, prefix + u".ParentSurface"_s},
        {[&] { loose.Render(); }, prefix + u".ParentSurface"_s},
    };
    // Each lookup must throw RLError with exactly that message; one that returns normally is a
    // failure.
    for (const auto& [lookup, message] : failing) {
        try {
            lookup();
            ADD_FAILURE() << "no error for " << message.toStdString();
        } catch (const RLError& error) {
            EXPECT_EQ(error.message(), message);
        }
    }
}

TEST_F(PrintTest, MeasureHeightTakesThePrintTextWithoutEvents)
{
    bool textEvent = false;
    int measured = 0;
    label.BeforeText = [&](QObject*, QString&, bool&) { textEvent = true; };
    label.OnMeasureHeight = [&](QObject* sender) {
        EXPECT_EQ(sender, &label);
        ++measured;
    };
    report.state = rsPreparing;
    label.MeasureHeight();
    EXPECT_EQ(measured, 1);
    EXPECT_FALSE(textEvent);
    // MeasureHeight calls OnMeasureHeight once and fetches the print text without raising
    // BeforeText, so the caption is the plain Total.
    EXPECT_EQ(label.Caption(), u"Total"_s);

    label.SetVisible(false);
    label.MeasureHeight();
    // An invisible control is not measured.
    EXPECT_EQ(measured, 1);
}

TEST_F(PrintTest, MeasureHeightNeedsAutoSizeOrAHandler)
{
    report.state = rsPreparing;
    label.MeasureHeight();
    // With neither auto size nor a handler, no print text is fetched, so the caption stays empty.
    // With auto size fitting the height, the caption is taken and the needed 30 becomes the
    // height.
    EXPECT_EQ(label.Caption(), QString());  // nothing to measure
    label.needed = QSize(40, 30);
    label.dims = adHeight;
    label.SetAutoSize(true);
    label.MeasureHeight();
    EXPECT_EQ(label.Caption(), u"Total"_s);
    EXPECT_EQ(label.Height(), 30);
}

TEST_F(PrintTest, PrintSequenceDecidesAllThenRendersInCreationOrder)
{
    QStringList events;
    ContentControl second;
    second.SetBounds(100, 0, 20, 20);
    StandInSite childSite;
    childSite.SetParentControl(&band);
    second.SetParentControl(&band);  // created after the label, placed last
    const auto track = [&](ContentControl& control, const QString& name) {
        control.BeforePrint = [&events, name](QObject*, bool&) { events << u"decide "_s + name; };
        control.AfterPrint = [&events, name](QObject*) { events << u"after "_s + name; };
    };
    track(label, u"label"_s);
    track(second, u"second"_s);
    childSite.BeforePrint = [&](QObject*, bool&) { events << u"site"_s; };

    // Every plain control is decided before any is rendered, in declaration order: the label,
    // declared before second, comes first even though second joined the band later. The child
    // site's BeforePrint is never raised.
    PrintPlainControls(band);
    EXPECT_EQ(events, (QStringList{u"decide label"_s, u"decide second"_s, u"after label"_s,
                                   u"after second"_s}));
}

TEST_F(PrintTest, PrintSequenceSkipsControlsThatDoNotPrint)
{
    label.SetColor(QColor(1, 2, 3));
    label.BeforePrint = [](QObject*, bool& printIt) { printIt = false; };
    bool after = false;
    label.AfterPrint = [&](QObject*) { after = true; };
    PrintPlainControls(band);
    EXPECT_EQ(band.surface.objectCount(), 0);
    // A refused control records nothing, not even its fill, and gets no AfterPrint.
    EXPECT_FALSE(after);
}

}  // namespace
}  // namespace rl
