/*
 * Drives a shown TRLPreview over fixture page stores and checks its layout, paging, zoom limits,
 * scrolling, pointing selection, double-click switching, clipboard copy and Ctrl+wheel zoom.
 * Expected values come from the fixture's zoom and box-size formulas. ViewTest opens a 900 x 700
 * view on a store, and each test then calls view methods and reads back boxes, zoom and scroll bar
 * positions. The fitting test builds its own views to check that a fitting chosen before showing
 * tracks later resizes until a zoom is set. Pixel checks grab a box as an image and compare
 * colours.
 */
#include "PreviewFixture.h"

#include "common/RLConsts.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewBox.h"
#include "preview/RLPreviewZoom.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// The paper size the tests expect for boxes with no page behind them, and the page size passed to
// every zoom formula.
const QSize kA4(794, 1123);
const QRgb kGrey = qRgb(0x80, 0x80, 0x80);
const QRgb kSilver = qRgb(0xC0, 0xC0, 0xC0);

// A shown view of the store, 900 x 700 outside.
class ViewTest : public ::testing::Test {
protected:
    void open(TRLGraphicStorage* store)
    {
        view.resize(900, 700);
        view.show();
        view.ShowStore(store);
    }
    // Grabs what the box actually painted, including its frame and shadow, so pixel checks see the
    // drawn result.
    QImage boxImage(int position) { return view.Box(position).grab().toImage(); }

    TRLPreview view;
};

TEST_F(ViewTest, SeveralPagesOfAOnePageStoreShowTwoGreyBoxesOfThePaperSize)
{
    StoreFixture pages({{500, 400, {u"only"_s}}});
    open(pages.store());
    view.FitSeveralPages();
    // Three boxes show even though the store holds one page; positions 1 and 2 have no page and
    // are drawn as grey paper.
    ASSERT_EQ(view.BoxesShown(), 3);
    const double zoom = view.Zoom();
    // Exact double comparison holds because both sides come from the same formula on the same
    // viewport size.
    EXPECT_EQ(zoom, severalPagesZoom(view.viewport()->size(), kA4));
    EXPECT_EQ(view.Box(0).size(), previewBoxSize({500, 400}, zoom));
    for (int position : {1, 2}) {
        SCOPED_TRACE(position);
        TRLPreviewBox& box = view.Box(position);
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.size(), previewBoxSize(kA4, zoom));
        const QImage image = boxImage(position);
        // Each empty box is expected to have silver at (1,1), near its inner corner, and a grey
        // edge along its top.
        EXPECT_EQ(image.pixel(1, 1), kSilver) << "a diagonal starts at the inner corner";
        EXPECT_EQ(image.pixel(image.width() / 2, 4), kGrey);
    }
    const QImage first = boxImage(0);
    EXPECT_EQ(first.pixel(first.width() / 2, first.height() / 2), qRgb(255, 255, 255));
    const QRgb midGrey = qRgb(0xA0, 0xA0, 0xA0);
    // The top-right pixel of a page box is expected to show the view's background, the same mid
    // grey as the viewport's far corner.
    EXPECT_EQ(first.pixel(first.width() - 1, 0), midGrey) << "the notch above the shadow shows the view's background";
    const QImage around = view.viewport()->grab().toImage();
    EXPECT_EQ(around.pixel(around.width() - 1, around.height() - 1), midGrey);
}

TEST_F(ViewTest, PagingKeepsTheLastBoxesOnTheLastPages)
{
    StoreFixture pages(10);
    open(pages.store());
    view.FitSeveralPages();
    view.GoLast();
    // Ten pages in three boxes: GoLast starts at page 8, so the boxes hold 8, 9 and 10 and none is
    // empty.
    EXPECT_EQ(view.PageNumber(), 8);
    view.GoToPageNumber(9);
    view.GoNext();
    // A step of three from page 9 would pass the end, so it lands on 10, the last page.
    EXPECT_EQ(view.PageNumber(), 10);
    view.GoPrior();
    // GoPrior steps back by the three boxes: 10 - 3 = 7.
    EXPECT_EQ(view.PageNumber(), 7);
    view.FitPageWidth();
    view.GoFirst();
    view.GoLast();
    EXPECT_EQ(view.PageNumber(), 10);
    EXPECT_EQ(view.CurrentIndex(), 9);
    // Index 10 is past the last page (indices 0 to 9), so the current index stays at 9.
    view.GoToIndex(10);
    EXPECT_EQ(view.CurrentIndex(), 9);
}

TEST_F(ViewTest, ZoomBelowTenIsRefusedAndThereIsNoUpperBound)
{
    StoreFixture pages(1);
    open(pages.store());
    view.SetZoom(9.9);
    // 9.9 is below the floor of 10, so the zoom keeps its starting value of 100.
    EXPECT_EQ(view.Zoom(), 100);
    view.SetZoom(10);
    EXPECT_EQ(view.Zoom(), 10);
    // At 10%, 794 x 1123 truncates to 79 x 112, and the box adds 7 in each direction for its
    // frame.
    EXPECT_EQ(view.Box(0).size(), QSize(79 + 7, 112 + 7));
    view.SetZoom(500);
    EXPECT_EQ(view.Box(0).size(), previewBoxSize(kA4, 500));
}

TEST_F(ViewTest, NarrowPageIsCentredAndAWideOneScrollsFromItsLeftEdge)
{
    StoreFixture pages(1);
    open(pages.store());
    view.SetZoom(25);
    const QSize viewSize = view.viewport()->size();
    const QSize box = view.Box(0).size();
    // At 25% the page is smaller than the viewport both ways and sits centred, with the scroll bar
    // at 0.
    EXPECT_EQ(view.Box(0).pos(), QPoint((viewSize.width() - box.width()) / 2, (viewSize.height() - box.height()) / 2));
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);

    view.SetZoom(300);
    const int rowWidth = view.Box(0).width();
    // At 300% the box is wider than the viewport, so the horizontal range is the excess width.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), rowWidth - viewSize.width());
    EXPECT_EQ(view.Box(0).x(), 0);
    view.ScrollLineRight();
    // One line to the right moves the box 10 pixels left.
    EXPECT_EQ(view.Box(0).x(), -10);
    view.ScrollToRight();
    EXPECT_EQ(view.Box(0).x(), viewSize.width() - rowWidth);
    view.ScrollScreenDown();
    EXPECT_EQ(view.verticalScrollBar()->value(), viewSize.height());
}

TEST_F(ViewTest, PointingPicksTheSmallestObjectAndOutlinesItsGroup)
{
    StoreFixture pages({{400, 300, {}}});
    open(pages.store());
    {
        TRLPageLock page = pages.store()->GetPage(0);
        // NewGroup before each set of objects: the rectangle forms a group alone, and the text and
        // the fill form a second group.
        NewGroup();
        page->Rectangle(0, 0, 380, 280);
        NewGroup();
        page->TextRect({100, 100, 160, 115}, 100, 100, u"small"_s, mtaLeft, mtlTop, 0);
        page->FillRect({100, 120, 160, 130});
    }
    view.SetPointing(true);
    // (110,105) lies inside both the big rectangle and the text; the smaller text, object 1, is
    // expected to win.
    QTest::mouseClick(&view.Box(0), Qt::LeftButton, {}, QPoint(110, 105));
    EXPECT_EQ(view.Box(0).selectedObject(), 1);
    EXPECT_EQ(boxImage(0).pixel(100, 100), kSilver) << "a group of two is outlined in silver";

    QTest::mouseClick(&view.Box(0), Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(view.Box(0).selectedObject(), 0);
    // (300,250) lies only in the rectangle, object 0, whose group of one gets a black outline at
    // its right edge.
    EXPECT_EQ(boxImage(0).pixel(380, 140), qRgb(0, 0, 0)) << "a lone object is outlined in black";

    view.SetPointing(false);
    // Turning pointing off clears the selection.
    EXPECT_EQ(view.Box(0).selectedObject(), -1);
}

TEST_F(ViewTest, ClickWithoutPointingSelectsNothing)
{
    StoreFixture pages(1);
    open(pages.store());
    QTest::mouseClick(&view.Box(0), Qt::LeftButton, {}, QPoint(30, 25));
    EXPECT_EQ(view.Box(0).selectedObject(), -1);
}

TEST_F(ViewTest, DoubleClickOnTheSecondBoxShowsThatPageAtPageWidth)
{
    StoreFixture pages(5);
    open(pages.store());
    view.FitSeveralPages();
    // In several-pages mode, a double click on a box makes its page current and switches to one
    // box at page width.
    QTest::mouseDClick(&view.Box(1), Qt::LeftButton);
    EXPECT_EQ(view.CurrentIndex(), 1);
    EXPECT_EQ(view.BoxesShown(), 1);
    EXPECT_FALSE(view.Box(1).isVisible());
    EXPECT_EQ(view.Zoom(), pageWidthZoom(view.viewport()->size(), kA4));
    // Box 0 now holds page index 1; a second double click returns to three boxes and keeps that
    // page current.
    QTest::mouseDClick(&view.Box(0), Qt::LeftButton);
    EXPECT_EQ(view.CurrentIndex(), 1);
    EXPECT_EQ(view.BoxesShown(), 3);
}

TEST_F(ViewTest, CopyPutsTheBoxPageOnTheClipboardAtScaleOne)
{
    StoreFixture pages({{300, 200, {u"first"_s}}, {400, 250, {u"second"_s}}});
    open(pages.store());
    view.FitSeveralPages();
    QAction* copy = view.ContextMenu().actions().value(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), msg().MsgCopy);
    EXPECT_EQ(copy->shortcut(), QKeySequence(u"Ctrl+C"_s));

    QGuiApplication::clipboard()->clear();
    // ShowContextMenu does not return while the menu is open, so a zero timer queued beforehand
    // triggers Copy and then closes the popup.
    QTimer::singleShot(0, [copy] {
        copy->trigger();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            menu->close();
    });
    view.ShowContextMenu(view.Box(1), view.mapToGlobal(QPoint(10, 10)));
    const QImage picture = QGuiApplication::clipboard()->image();
    // The copy is box 1's page at its own size, 400 x 250, whatever the current zoom.
    EXPECT_EQ(picture.size(), QSize(400, 250));

    QGuiApplication::clipboard()->clear();
    // In a two-page store, box 2 has no page.
    view.Box(2).CopyPageToClipboard();
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull()) << "a box without a page copies nothing";
}

TEST_F(ViewTest, CtrlWheelZoomsInStepsOfTen)
{
    StoreFixture pages(1);
    open(pages.store());
    const QPoint at(50, 50);
    // 120 is one wheel notch; with Ctrl held it raises the zoom from 100 to 110.
    QWheelEvent up(at, view.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                   false);
    QApplication::sendEvent(view.viewport(), &up);
    EXPECT_EQ(view.Zoom(), 110);
    view.SetZoom(15);
    QWheelEvent down(at, view.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &down);
    // 15 - 10 would be 5, below the floor; the wheel stops at 10 instead of being refused the way
    // SetZoom(9.9) was.
    EXPECT_EQ(view.Zoom(), 10);
}

// A view fitted before it is shown, as the preview window does, fits its
// real size once shown, and again at every resize until a zoom is set.
TEST(PreviewZoomFitting, AFittingFollowsTheViewSizeUntilAZoomIsSet)
{
    using Fitting = double (*)(QSize, QSize);
    // Each fitting method is paired with the fixture formula its zoom must equal.
    const struct {
        void (TRLPreview::*fit)();
        Fitting expected;
    } cases[] = {{&TRLPreview::FitPageWidth, pageWidthZoom},
                 {&TRLPreview::FitWholePage, wholePageZoom},
                 {&TRLPreview::FitSeveralPages, severalPagesZoom}};
    StoreFixture pages(3);
    for (const auto& c : cases) {
        TRLPreview view;
        view.ShowStore(pages.store());
        (view.*c.fit)();
        view.resize(900, 700);
        view.show();
        // The viewport has its real size only once the window is exposed, so the zoom is checked
        // after that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const double shown = view.Zoom();
        EXPECT_EQ(shown, c.expected(view.viewport()->size(), kA4));
        view.resize(500, 1000);
        // The resize can take effect later, so the test waits until the view reports the new size.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.size() == QSize(500, 1000); }));
        EXPECT_NE(view.Zoom(), shown);
        EXPECT_EQ(view.Zoom(), c.expected(view.viewport()->size(), kA4));

        // 5 is refused, so the fitting stays and keeps following the view's size.
        view.SetZoom(5);
        view.resize(700, 800);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.size() == QSize(700, 800); }));
        EXPECT_EQ(view.Zoom(), c.expected(view.viewport()->size(), kA4)) << "a refused zoom keeps the fitting";
        // An accepted zoom ends the fitting: the zoom stays at 40 across the resize and ZoomFit
        // reads None.
        view.SetZoom(40);
        view.resize(900, 700);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.size() == QSize(900, 700); }));
        EXPECT_EQ(view.Zoom(), 40);
        EXPECT_EQ(view.ZoomFit(), TRLZoomFit::None);
    }
}

TEST(PreviewZoomFitting, FormulasLeaveRoomForTheBoxFrame)
{
    // 800 wide: (80000 - 700) / 794 = 99.87; 600 high: (60000 - 700) / 1123 = 52.8;
    // three across: (800 - 7) / 3 * 100 / 794 = 33.29.
    EXPECT_EQ(pageWidthZoom({800, 600}, kA4), 100);
    EXPECT_EQ(wholePageZoom({800, 600}, kA4), 53);
    EXPECT_EQ(severalPagesZoom({800, 600}, kA4), 33);
    // An empty paper size gives 100.
    EXPECT_EQ(pageWidthZoom({800, 600}, {}), 100);
}

}  // namespace
}  // namespace rl::test
