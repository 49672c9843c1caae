/*
 * Checks how a site places its children and how a report stacks its bands: the order of bands by
 * type, group and design top, how faClient and faCenter children share the room, the order in
 * which edge alignments cut the work area, margins and borders that narrow the client area,
 * anchors on resize, placement after loading, and auto-size measuring. Each expected rectangle is
 * worked out from the sizes set in that test. ArrangeTest gives each test a fresh TRLCustomSite,
 * and the band tests build their own report through test::ReportLayout.
 */
#include "ReportTestSupport.h"

#include "engine/RLBorders.h"
#include "engine/RLCustomSite.h"
#include "engine/RLMargins.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace rl {
namespace {

// A plain site to hold children; a report for the bands.
class ArrangeTest : public ::testing::Test {
protected:
    // Adds one more child with the given design bounds and alignment. The tests read bounds
    // straight after each call, so each expectation shows the site as arranged with all the
    // children added so far.
    TRLCustomControl& child(TRLControlAlign align, int left, int top, int width, int height)
    {
        auto* c = new TRLCustomControl(&site);
        c->SetParentControl(&site);
        c->SetBounds(left, top, width, height);
        c->SetAlign(align);
        return *c;
    }
    TRLCustomSite site;
};

TEST_F(ArrangeTest, TopBandsStackByTypeWhateverTheirDesignOrder)
{
    test::ReportLayout layout;
    TRLBand& detail = layout.addBand(btDetail, 16);
    TRLBand& header = layout.addBand(btColumnHeader, 234);
    TRLBand& title = layout.addBand(btTitle, 50);
    // The bands are added as detail, column header, title, yet the title comes first: it sits at
    // 38,38 in the 718-wide area (756 - 38), and its height of 50 ends at 88, where the header
    // starts; the detail follows 234 lower.
    EXPECT_EQ(title.BoundsRect(), (TRect{38, 38, 756, 88}));
    EXPECT_EQ(header.Top(), 88);
    EXPECT_EQ(detail.Top(), 88 + 234);
    EXPECT_EQ(detail.Width(), 718);
}

TEST_F(ArrangeTest, BandsOfOneTypeStackByGroupThenByTop)
{
    test::ReportLayout layout;
    TRLBand& later = layout.addBand(btDetail, 10);
    TRLBand& grouped = layout.addBand(btDetail, 20);
    grouped.SetGroupIndex(2);
    TRLBand& first = layout.addBand(btDetail, 30);
    first.SetTop(0);  // the smallest design top among ungrouped bands
    // Among the ungrouped details the smaller design top goes first: first runs from 38 to 68,
    // then later from 68 to 78. The grouped band was added second but follows both, at 78.
    EXPECT_EQ(first.Top(), 38);
    EXPECT_EQ(later.Top(), 68);
    EXPECT_EQ(grouped.Top(), 78);
}

TEST_F(ArrangeTest, ClientChildrenShareTheWidthTheLastTakingTheRest)
{
    site.SetBounds(0, 0, 101, 40);
    TRLCustomControl& a = child(faClient, 0, 0, 10, 10);
    TRLCustomControl& b = child(faClient, 5, 0, 10, 10);
    // Two children share 101: the first gets 101 / 2 = 50, and the last takes the 51 left over,
    // from 50 to 101. Both fill the height of 40.
    EXPECT_EQ(a.BoundsRect(), (TRect{0, 0, 50, 40}));
    EXPECT_EQ(b.BoundsRect(), (TRect{50, 0, 101, 40}));
}

TEST_F(ArrangeTest, CentreUsesTheSumOfWidthsAndHeights)
{
    site.SetBounds(0, 0, 100, 50);
    TRLCustomControl& one = child(faCenter, 0, 0, 21, 11);
    // Alone: (100 - 21) / 2 = 39 across, rounded down from 39.5, and (50 - 11) / 2 = 19 down.
    EXPECT_EQ(one.BoundsRect(), (TRect{39, 19, 60, 30}));
    TRLCustomControl& two = child(faCenter, 80, 0, 20, 10);
    // Side by side from (100 - 41) / 2, both at (50 - 21) / 2.
    EXPECT_EQ(one.BoundsRect(), (TRect{29, 14, 50, 25}));
    // Each child keeps its own height under the shared top of 14: 14 + 11 = 25 for one and 14 + 10
    // = 24 for two.
    EXPECT_EQ(two.BoundsRect(), (TRect{50, 14, 70, 24}));
}

TEST_F(ArrangeTest, EdgeAlignmentsShrinkTheWorkAreaInStepOrder)
{
    site.SetBounds(0, 0, 200, 100);
    TRLCustomControl& left = child(faLeft, 0, 0, 20, 5);
    TRLCustomControl& top = child(faTop, 0, 0, 5, 10);
    TRLCustomControl& bottom = child(faBottom, 0, 0, 5, 15);
    TRLCustomControl& rightMost = child(faRightMost, 0, 0, 30, 5);
    TRLCustomControl& client = child(faClient, 0, 0, 5, 5);
    // The faRightMost child is added after top and bottom, yet it takes the whole height first,
    // from 200 - 30 = 170. Top and bottom then span only the 170 to its left, left fits between
    // them from 10 to 100 - 15 = 85, and the client child gets what remains.
    EXPECT_EQ(rightMost.BoundsRect(), (TRect{170, 0, 200, 100}));
    EXPECT_EQ(top.BoundsRect(), (TRect{0, 0, 170, 10}));
    EXPECT_EQ(bottom.BoundsRect(), (TRect{0, 85, 170, 100}));
    EXPECT_EQ(left.BoundsRect(), (TRect{0, 10, 20, 85}));
    EXPECT_EQ(client.BoundsRect(), (TRect{20, 10, 170, 85}));
}

TEST_F(ArrangeTest, CornersAndClientColumns)
{
    site.SetBounds(0, 0, 100, 100);
    TRLCustomControl& leftTop = child(faLeftTop, 0, 0, 10, 20);
    TRLCustomControl& rightBottom = child(faRightBottom, 0, 0, 15, 25);
    TRLCustomControl& clientLeft = child(faClientLeft, 0, 0, 8, 5);
    // The corner children keep their own sizes; 100 - 15 = 85 and 100 - 25 = 75 place the
    // bottom-right one.
    EXPECT_EQ(leftTop.BoundsRect(), (TRect{0, 0, 10, 20}));
    EXPECT_EQ(rightBottom.BoundsRect(), (TRect{85, 75, 100, 100}));
    // The left column starts below the top-left corner child.
    EXPECT_EQ(clientLeft.BoundsRect(), (TRect{0, 20, 8, 100}));
}

TEST_F(ArrangeTest, MarginsAndBordersNarrowTheClientArea)
{
    site.SetBounds(0, 0, 200, 100);
    site.Margins()->SetLeftMargin(10);  // 38 pixels
    site.Borders()->SetSides(sdAll);
    site.Borders()->SetWidth(2);
    site.Borders()->SetFixed(TRLBorderEdge::Left, true);
    site.Borders()->SetFixed(TRLBorderEdge::Top, true);
    // Without a report the quality is fixed-only: only the fixed sides print
    // and take room.
    EXPECT_EQ(site.ClientRect(), (TRect{40, 2, 200, 100}));
    TRLCustomControl& client = child(faClient, 0, 0, 5, 5);
    // A client child fills exactly that area: left 38 + 2 = 40, top 2, and the right and bottom
    // borders, which are not fixed, take nothing.
    EXPECT_EQ(client.BoundsRect(), (TRect{40, 2, 200, 100}));
}

TEST_F(ArrangeTest, BordersTakeRoomOnlyOnTheSidesThatPrintAtTheReportsQuality)
{
    test::ReportLayout layout;
    TRLBand& band = layout.addBand(btTitle, 100);
    band.Borders()->SetSides(sdAll);
    band.Borders()->SetWidth(3);
    band.Borders()->SetFixed(TRLBorderEdge::Bottom, true);
    const int width = band.Width();
    // Before any quality is set, all four sides take 3 each, so the bottom ends at 100 - 3 = 97.
    EXPECT_EQ(band.ClientRect(), (TRect{3, 3, width - 3, 97}));
    // At pqFixedOnly only the fixed bottom keeps its 3; the other sides give their room back.
    layout.report.SetPrintQuality(pqFixedOnly);
    EXPECT_EQ(band.ClientRect(), (TRect{0, 0, width, 97}));
}

TEST_F(ArrangeTest, AnchorsFollowTheSitesResize)
{
    site.SetBounds(0, 0, 100, 50);
    TRLCustomControl& corner = child(faNone, 80, 40, 10, 5);
    corner.SetAnchors(fkRight | fkBottom);
    TRLCustomControl& stretched = child(faNone, 10, 10, 60, 5);
    stretched.SetAnchors(fkLeft | fkTop | fkRight);
    // Held at neither vertical edge: keeps its place in proportion, 10 of 50.
    TRLCustomControl& proportional = child(faNone, 10, 10, 60, 5);
    proportional.SetAnchors(fkLeft | fkRight);
    TRLCustomControl& free = child(faNone, 30, 30, 5, 5);
    // The site grows by 20 across and 30 down. The corner child moves by both, to 80 + 20 = 100
    // and 40 + 30 = 70. The stretched one widens from 60 to 80 at the same top. The proportional
    // one goes to 10 * 80 / 50 = 16 down and widens to 80. The one with no anchors set stays at
    // 30,30.
    site.SetBounds(0, 0, 120, 80);
    EXPECT_EQ(corner.BoundsRect(), (TRect{100, 70, 110, 75}));
    EXPECT_EQ(stretched.BoundsRect(), (TRect{10, 10, 90, 15}));
    EXPECT_EQ(proportional.BoundsRect(), (TRect{10, 16, 90, 21}));
    EXPECT_EQ(free.BoundsRect(), (TRect{30, 30, 35, 35}));
}

// A site of children that stay where they are put is not arranged again when
// one of them moves; a child aligned or shown while it was loading, which
// arranges nothing then, is still placed at the next move of a sibling.
TEST_F(ArrangeTest, ChildChangedWhileLoadingIsPlacedAtASiblingsNextMove)
{
    // Each case makes a change that needs the site arranged: giving the late child an alignment,
    // or showing an aligned child that was hidden.
    struct Case {
        const char* what;
        bool visible;
        TRLControlAlign align;
        std::function<void(TRLCustomControl&)> change;
    };
    const std::vector<Case> cases = {
        {"aligned", true, faNone, [](TRLCustomControl& c) { c.SetAlign(faTop); }},
        {"shown", false, faTop, [](TRLCustomControl& c) { c.SetVisible(true); }},
    };
    for (const Case& c : cases) {
        TRLCustomSite holder;
        holder.SetBounds(0, 0, 100, 50);
        auto* plain = new TRLCustomControl(&holder);
        plain->SetParentControl(&holder);
        plain->SetBounds(10, 20, 30, 10);
        auto* late = new TRLCustomControl(&holder);
        late->SetVisible(c.visible);
        late->SetAlign(c.align);
        late->SetParentControl(&holder);
        late->SetBounds(40, 30, 20, 8);
        // A sibling moves before the change, while late is still unaligned or hidden, and late
        // keeps its bounds.
        plain->SetBounds(10, 20, 35, 10);
        // Loading is on only around the change, so the change itself arranges nothing, as the
        // first expectation checks.
        late->SetLoading(true);
        c.change(*late);
        late->SetLoading(false);
        EXPECT_EQ(late->BoundsRect(), (TRect{40, 30, 60, 38})) << c.what << ": not placed while loading";
        // The next move of plain arranges the site: late now fills the top across the full 100 at
        // its height of 8, and plain takes its new width of 40 at its own place.
        plain->SetBounds(10, 20, 40, 10);
        EXPECT_EQ(late->BoundsRect(), (TRect{0, 0, 100, 8})) << c.what;
        EXPECT_EQ(plain->BoundsRect(), (TRect{10, 20, 50, 30})) << c.what;
    }
}

TEST_F(ArrangeTest, AutoSizedSiteMeasuresWhatItsChildrenNeed)
{
    site.SetBounds(0, 0, 50, 50);
    // The children reach 10 + 100 = 110 across and 40 + 30 = 70 down. Once auto-size is on, the
    // site takes that size, although it was set to 50 by 50.
    child(faNone, 10, 5, 100, 20);
    child(faNone, 0, 40, 10, 30);
    site.SetAutoSize(true);
    EXPECT_EQ(site.Width(), 110);
    EXPECT_EQ(site.Height(), 70);

    site.Margins()->SetRightMargin(10);  // 38 pixels more to keep free
    // The needed width is the children's 110 plus the margin's 38, which gives 148.
    EXPECT_EQ(site.Width(), 148) << "a changed margin re-measures the site";
}

}  // namespace
}  // namespace rl
