#include "ReportTestSupport.h"

#include "engine/RLBorders.h"
#include "engine/RLPageSetup.h"
#include "engine/RLPrinterMetrics.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::ReportLayout;

// A printer at 600 dots per inch whose unprintable edges are, in page
// pixels, 48 on the left, 16 at the top, 0 on the right and 64 at the bottom.
class AdjustableMarginsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setPrinterMetricsSource([] { return TRLPrinterMetrics{600, 600, TRect{300, 100, 0, 400}}; });
    }
    void TearDown() override { setPrinterMetricsSource({}); }
};

TEST_F(AdjustableMarginsTest, PageMarginsWidenToThePrintersEdgesOnlyWhenAsked)
{
    ReportLayout layout;
    TRLReport& report = layout.report;
    EXPECT_EQ(report.ClientRect(), (TRect{38, 38, 794 - 38, 1123 - 38}));
    report.SetAdjustableMargins(true);
    EXPECT_EQ(report.ClientRect(), (TRect{48, 38, 794 - 38, 1123 - 64}));
    // In landscape the page's left edge is the printer's top one, and so on.
    report.PageSetup()->SetOrientation(poLandscape);
    EXPECT_EQ(report.ClientRect(), (TRect{38, 38, 1123 - 64, 794 - 48}));
    report.SetAdjustableMargins(false);
    EXPECT_EQ(report.ClientRect(), (TRect{38, 38, 1123 - 38, 794 - 38}));
}

TEST_F(AdjustableMarginsTest, BandsAndFootersFollowTheAdjustedMargins)
{
    ReportLayout layout;
    layout.report.SetAdjustableMargins(true);
    layout.addBand(btDetail, 16, u"detail"_s);
    layout.addBand(btFooter, 20, u"footer"_s);
    layout.needRecords(1);
    ASSERT_TRUE(layout.report.Prepare());
    const auto texts = test::placedTexts(*layout.report.Pages());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].bounds.left, 48);
    EXPECT_EQ(texts[0].bounds.top, 38);
    EXPECT_EQ(texts[1].bounds.top, 1123 - 64 - 20);
}

TEST(AdjustableMargins, WithoutAPrinterTheMarginsStay)
{
    ReportLayout layout;
    layout.report.SetAdjustableMargins(true);
    EXPECT_EQ(layout.report.ClientRect(), (TRect{38, 38, 794 - 38, 1123 - 38}));
}

// A band records its contents with its surface's margins set to its client
// area: inside its borders.
TEST(SurfaceMargins, AreTheSitesClientArea)
{
    ReportLayout layout;
    TRLBand& band = layout.addBand(btDetail, 40);
    band.Borders()->SetSides(sdAll);
    band.Borders()->SetWidth(3);
    auto* marker = new test::TextMarker(&band, u"x"_s, 0, 10);
    std::optional<TRect> seen;
    marker->BeforePrint = [&](QObject*, bool&) { seen = marker->ParentSurface()->margins(); };
    layout.needRecords(1);
    ASSERT_TRUE(layout.report.Prepare());
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, band.ClientRect());
    EXPECT_EQ(*seen, (TRect{3, 3, band.Width() - 3, 40 - 3}));
}

}  // namespace
}  // namespace rl
