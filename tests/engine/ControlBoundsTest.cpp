/*
 * Tests the size and position rules of TRLCustomControl, mostly through ContentControl, which
 * reports a settable needed size, and StandInSite, a container that counts arrange requests. It
 * covers auto-size fitting by alignment and layout, constraints, fixed size, the exclusion between
 * align and anchors, child lists with their arrange notices, and absolute positions. HoldTest
 * covers controls that follow a holder's position or size, and ExpanderTest covers a child that
 * grows and shrinks its band.
 */
#include "TestControls.h"

#include "common/RLError.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::ContentControl;
using test::StandInSite;

// One auto-size case: the alignment and layout to apply, the size the control says it needs, and
// the bounds expected as left, top, right, bottom.
struct FitCase {
    TRLTextAlignment alignment;
    TRLTextLayout layout;
    QSize needed;
    TRect expected;
};

TEST(ControlBounds, FitBoundsKeepsTheEdgeOrCentreOfItsAlignment)
{
    // Starting from (10, 20) with size 31 x 17.
    const FitCase cases[] = {
        {taLeftJustify, tlTop, {50, 17}, {10, 20, 60, 37}},
        {taJustify, tlJustify, {50, 30}, {10, 20, 60, 50}},
        {taRightJustify, tlTop, {50, 17}, {-9, 20, 41, 37}},
        {taRightJustify, tlTop, {20, 17}, {21, 20, 41, 37}},
        // centre: 51 becomes 52; (31 - 52) div 2 truncates to -10
        {taCenter, tlTop, {51, 17}, {0, 20, 52, 37}},
        {taCenter, tlTop, {20, 17}, {15, 20, 35, 37}},
        {taLeftJustify, tlBottom, {31, 30}, {10, 7, 41, 37}},
        // 9 becomes 10; (17 - 10) div 2 = 3
        {taLeftJustify, tlCenter, {31, 9}, {10, 23, 41, 33}},
    };
    // The right edge of 41 stays for right justification, so 50 wide gives left -9. The bottom of
    // 37 stays for tlBottom, so 30 high gives top 7.
    for (const FitCase& c : cases) {
        ContentControl control;
        control.SetBounds(10, 20, 31, 17);
        control.SetAlignment(c.alignment);
        control.SetLayout(c.layout);
        control.needed = c.needed;
        // Turning auto size on fits the control at once, so needed must be set first and no
        // further call is made.
        control.SetAutoSize(true);
        EXPECT_EQ(control.BoundsRect(), c.expected) << c.alignment << "/" << c.layout;
    }
}

TEST(ControlBounds, ConstraintsLimitEverySizeChange)
{
    ContentControl control;
    // The needed 140 width is held to 100 and the 10 height raised to 20. The zeros set no limit,
    // so the later width of 5 and height of 500 both pass.
    control.SetConstraints({0, 100, 20, 0});
    control.needed = QSize(140, 10);
    control.SetAutoSize(true);
    EXPECT_EQ(control.Width(), 100);
    EXPECT_EQ(control.Height(), 20);
    control.SetBounds(0, 0, 5, 500);
    EXPECT_EQ(control.Width(), 5);  // no minimum width
    EXPECT_EQ(control.Height(), 500);
}

TEST(ControlBounds, FixedSizeReplacesRequestedSizesAndPreviousBoundsAreKept)
{
    TRLCustomControl report;
    report.SetBounds(0, 0, 100, 100);
    report.SetFixedSize(QSize(794, 1123));
    EXPECT_EQ(report.BoundsRect(), (TRect{0, 0, 794, 1123}));
    EXPECT_EQ(report.PreviousBounds(), (TRect{0, 0, 100, 100}));
    report.SetBounds(5, 6, 10, 10);
    // The fixed size outlasts later SetBounds calls, which only move the control: 5 + 794 = 799
    // and 6 + 1123 = 1129.
    EXPECT_EQ(report.BoundsRect(), (TRect{5, 6, 799, 1129}));
}

TEST(ControlBounds, AlignAndAnchorsExcludeEachOther)
{
    TRLCustomControl control;
    control.SetAnchors(fkLeft | fkBottom);
    // Setting an align clears the anchors, setting anchors resets the align to faNone, and
    // returning to faNone keeps the anchors.
    control.SetAlign(faTop);
    EXPECT_EQ(control.Anchors(), TRLControlAnchors());
    control.SetAnchors(fkRight);
    EXPECT_EQ(control.Align(), faNone);
    control.SetAlign(faNone);
    EXPECT_EQ(control.Anchors(), TRLControlAnchors(fkRight));
}

TEST(ControlBounds, ChildrenKeepCreationOrderAndAskTheirSiteToArrange)
{
    StandInSite site;
    TRLCustomControl first;
    TRLCustomControl second;
    second.SetParentControl(&site);
    first.SetParentControl(&site);
    // Children are listed in the order they were declared, not the order they joined the site.
    EXPECT_EQ(site.Controls(), (QList<TRLCustomControl*>{&first, &second}));
    const int arranged = site.arranged;
    first.SetBounds(1, 2, 3, 4);
    // Each SetBounds of a child asks its site to arrange once; a loading child asks nothing.
    EXPECT_EQ(site.arranged, arranged + 1);
    first.SetLoading(true);
    first.SetBounds(2, 2, 3, 4);
    EXPECT_EQ(site.arranged, arranged + 1);

    StandInSite other;
    const int arrangedBeforeMove = site.arranged;
    second.SetParentControl(&other);
    EXPECT_EQ(site.arranged, arrangedBeforeMove + 1);  // the site it left
    EXPECT_EQ(site.Controls(), QList<TRLCustomControl*>{&first});
    second.SetParentControl(&site);

    // Parenting a site to its own child is refused with RLError.
    EXPECT_THROW(site.SetParentControl(&first), RLError);
    {
        TRLCustomControl gone;
        gone.SetParentControl(&site);
    }
    // The destroyed control drops out of the list, leaving first and second.
    EXPECT_EQ(site.Controls().size(), 2);
}

TEST(ControlBounds, AbsolutePositionsAddUpOverParents)
{
    StandInSite report;
    report.SetBounds(5, 7, 800, 1000);
    StandInSite band;
    band.SetParentControl(&report);
    band.SetBounds(10, 20, 700, 100);
    TRLCustomControl control;
    control.SetParentControl(&band);
    control.SetBounds(3, 4, 10, 10);
    // Offsets add up through each parent: 5 + 10 + 3 = 18 and 7 + 20 + 4 = 31.
    EXPECT_EQ(control.AbsoluteLeft(), 18);
    EXPECT_EQ(control.AbsoluteTop(), 31);
}

// The holder sits at (100, 10) and the held control at (300, 40), both 17 high and both in the
// same 700 x 200 site.
class HoldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site.SetBounds(0, 0, 700, 200);
        holder.SetParentControl(&site);
        holder.SetBounds(100, 10, 80, 17);
        held.SetParentControl(&site);
        held.SetBounds(300, 40, 50, 17);
    }
    StandInSite site;
    ContentControl holder;
    ContentControl held;
};

TEST_F(HoldTest, VerticallyFollowsTheHolderDown)
{
    held.SetHoldStyle(hsVertically);
    held.SetHolder(&holder);
    // Linking moves nothing yet. The holder then moves down 20, and the held control follows from
    // 40 to 60 while keeping its left.
    EXPECT_EQ(held.BoundsRect(), (TRect{300, 40, 350, 57}));
    holder.SetTop(30);
    EXPECT_EQ(held.Top(), 60);
    EXPECT_EQ(held.Left(), 300);
    EXPECT_EQ(holder.HeldControls(), QList<TRLCustomControl*>{&held});
}

TEST_F(HoldTest, BottomLayoutFollowsTheHolderGrowing)
{
    held.SetLayout(tlBottom);
    held.SetHoldStyle(hsVertically);
    held.SetHolder(&holder);
    const int top = held.Top();
    holder.SetHeight(47);  // 30 taller, downwards
    // With a bottom layout, the held control follows the holder's bottom edge, so the holder
    // growing 30 moves it down 30.
    EXPECT_EQ(held.Top(), top + 30);
}

TEST_F(HoldTest, AsColumnTakesTheHoldersLeftAndWidth)
{
    held.SetHolder(&holder);  // hsAsColumn is the default
    // The column style copies the holder's left and width but keeps the held control's own top and
    // height.
    EXPECT_EQ(held.BoundsRect(), (TRect{100, 40, 180, 57}));
    holder.SetBounds(120, 10, 60, 17);
    EXPECT_EQ(held.BoundsRect(), (TRect{120, 40, 180, 57}));
}

TEST_F(HoldTest, AutoSizedWidthIsNotCopied)
{
    held.needed = QSize(50, 17);
    held.SetAutoSize(true);
    held.SetHoldStyle(hsCopySize);
    held.SetHolder(&holder);
    // Copying the size skips the width of an auto-sized control, but the height follows every
    // change of the holder's height.
    EXPECT_EQ(held.Width(), 50);   // its auto-size governs the width
    EXPECT_EQ(held.Height(), 17);  // the holder's height
    holder.SetHeight(25);
    EXPECT_EQ(held.Height(), 25);
}

TEST_F(HoldTest, RelativelyKeepsTheOffsetWithRightAlignment)
{
    held.SetAlignment(taRightJustify);
    held.SetHoldStyle(hsRelatively);
    held.SetHolder(&holder);
    // offset (200, 30) plus holder width - own width (80 - 50)
    EXPECT_EQ(held.BoundsRect(), (TRect{330, 40, 380, 57}));
    holder.SetBounds(90, 20, 80, 17);
    // The holder moves by (-10, +10), and the held control moves by the same amount.
    EXPECT_EQ(held.BoundsRect(), (TRect{320, 50, 370, 67}));
}

TEST_F(HoldTest, SecondHolderAppliesAfterTheFirst)
{
    ContentControl second;
    second.SetParentControl(&site);
    second.SetBounds(0, 100, 10, 33);
    held.SetHoldStyle(hsHorizontally);
    held.SetHolder(&holder);
    held.SetSecondHoldStyle(hsCopyHeight);
    held.SetSecondHolder(&second);
    EXPECT_EQ(held.Height(), 33);
    holder.SetLeft(150);
    // The first holder's horizontal follow moves the control 50 right to 350, and the second
    // holder's copied height of 33 makes its bottom 40 + 33 = 73.
    EXPECT_EQ(held.BoundsRect(), (TRect{350, 40, 400, 73}));
}

TEST_F(HoldTest, DestroyingEitherSideClearsTheLink)
{
    {
        ContentControl transient;
        transient.SetParentControl(&site);
        transient.SetHolder(&holder);
        EXPECT_EQ(holder.HeldControls().size(), 1);
    }
    // Destroying the held control removes it from the holder's list, and destroying the holder
    // clears Holder(), after which the held control moves freely.
    EXPECT_TRUE(holder.HeldControls().isEmpty());
    {
        ContentControl transientHolder;
        held.SetHolder(&transientHolder);
    }
    EXPECT_EQ(held.Holder(), nullptr);
    held.SetTop(45);  // no holder left to follow
    EXPECT_EQ(held.Top(), 45);
}

TEST_F(HoldTest, MutualHoldersSettle)
{
    held.SetHoldStyle(hsVertically);
    held.SetHolder(&holder);
    holder.SetHoldStyle(hsHorizontally);
    holder.SetHolder(&held);
    holder.SetBounds(110, 15, 80, 17);
    // Two controls holding each other must settle. The holder's 5-pixel drop moves the held
    // control from 40 to 45, and the held control did not move sideways, so the holder stays put.
    EXPECT_EQ(held.Top(), 45);
    held.SetHolder(&held);  // a control never holds itself
    // A request for a control to hold itself is ignored, and the previous holder stays.
    EXPECT_EQ(held.Holder(), &holder);
}

// A top-aligned band 700 x 16 that expands to fit, holding an auto-sized memo 185 x 16 that fits
// only its height and expands its site.
class ExpanderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        band.SetBounds(0, 0, 700, 16);
        band.SetAlign(faTop);
        band.autoExpand = true;
        memo.SetParentControl(&band);
        memo.SetBounds(0, 0, 185, 16);
        memo.dims = adHeight;
        memo.SetBehavior(beSiteExpander);
        memo.needed = QSize(185, 16);
        memo.SetAutoSize(true);
    }
    StandInSite band;
    ContentControl memo;
};

TEST_F(ExpanderTest, AnExpandingChildGrowsAndShrinksItsBand)
{
    memo.needed = QSize(185, 46);
    memo.FitBounds();
    EXPECT_EQ(band.Height(), 46);
    memo.needed = QSize(185, 16);
    memo.FitBounds();
    EXPECT_EQ(band.Height(), 16);
    // The band follows the memo's height both up and down.
    EXPECT_EQ(band.Width(), 700);  // a top-aligned band's width is not the child's to change
}

TEST_F(ExpanderTest, NoGrowthWithoutTheBehaviourOrWhileLoadingOrRestoring)
{
    memo.SetBehavior({});
    memo.needed = QSize(185, 46);
    memo.FitBounds();
    EXPECT_EQ(band.Height(), 16);

    memo.SetBehavior(beSiteExpander);
    memo.SetLoading(true);
    memo.needed = QSize(185, 30);
    memo.FitBounds();
    EXPECT_EQ(band.Height(), 16);
    memo.SetLoading(false);

    memo.RestoreBounds({0, 0, 185, 100});
    // Restoring bounds directly bypasses the expansion.
    EXPECT_EQ(band.Height(), 16);
}

TEST_F(ExpanderTest, AnAutoSizedSiteRefitsItself)
{
    struct FittingSite : StandInSite {
        int fits = 0;
        QSize MeasureSize() override
        {
            ++fits;
            // Returning the current size means only the MeasureSize call itself is observed, not
            // any change of size.
            return {Width(), Height()};
        }
    } site;
    site.SetAutoSize(true);
    memo.SetParentControl(&site);
    const int before = site.fits;
    memo.needed = QSize(185, 40);
    memo.FitBounds();
    // The memo's growth must make the auto-sized site measure itself at least once more.
    EXPECT_GT(site.fits, before);
}

}  // namespace
}  // namespace rl
