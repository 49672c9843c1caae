/*
 * Drives the preview form in continuous mode against a 201-page store, where pages lie one below
 * another in a single scrolled strip, using keys, the wheel, buttons and direct calls. Each test
 * checks the page box, the current index, the zoom and which strip boxes lie in the viewport. The
 * fixture resets the shared continuous-pages and side-panel settings both before building the form
 * and after destroying it, since a new form reads them, as the first test shows. The last tests
 * use the side panel's thumbnails and notes, one of them on a bare thumbnail panel whose store is
 * destroyed while it paints.
 */
#include "PreviewFixture.h"

#include "preview/RLPreview.h"
#include "preview/RLPreviewBox.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewSetup.h"
#include "preview/RLPreviewWindow.h"
#include "preview/RLThumbnailPanel.h"
#include "preview/RLZoomText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// Page N of a long store holds "page N"; page 150 also holds "needle" far
// down the sheet, so that finding it must scroll within the page too.
QList<PagePlan> longStore()
{
    QList<PagePlan> pages;
    // 201 pages give store indexes 0 to 200 and page numbers 1 to 201, so index 149 is page 150.
    for (int i = 1; i <= 201; ++i) {
        PagePlan page;
        page.texts = {u"page %1"_s.arg(i)};
        // Page 150 gets 30 more texts after its label, so "needle" is text index 30, whose bounds
        // textBounds(30) puts at top 920.
        if (i == 150)
            for (int j = 0; j < 30; ++j)
                page.texts.append(j == 29 ? u"needle"_s : u"filler"_s);
        pages.append(page);
    }
    return pages;
}

// Sends one wheel event at the centre of target with 120 units of angle delta per step; a negative
// step scrolls the view down, and with Ctrl a positive step zooms in.
void wheel(QWidget& target, int steps, Qt::KeyboardModifiers modifiers = {})
{
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QWheelEvent event(at, target.mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &event);
}

// The store indexes the visible strip boxes show, top first.
QList<int> shownPages(const TRLPreview& view)
{
    QList<int> shown;
    // A box counts only when it is visible and overlaps the viewport rectangle, so a box kept
    // ready below the screen is left out.
    for (const TRLPreviewBox* box : view.StripBoxes())
        if (box->isVisible() && box->geometry().intersects(view.viewport()->rect()))
            shown.append(box->pageIndex());
    return shown;
}

// Each test starts with a fresh 900 x 700 form showing the long store at 100 % in paged mode, with
// no side panel.
class ContinuousTest : public ::testing::Test {
protected:
    ContinuousTest() : pages(longStore())
    {
        // Reset before the form is made, because the form reads these shared settings when it is
        // built.
        sharedPreviewSettings().ContinuousPages = false;
        sharedPreviewSettings().SidePanel = false;
        form = std::make_unique<TRLPreviewForm>();
        form->resize(900, 700);
        form->ActiveView().ShowStore(pages.store());
        form->ActiveView().SetZoom(100);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    ~ContinuousTest() override
    {
        // The form is destroyed first, so the reset below is what the next test sees, whatever the
        // form left in the settings.
        form.reset();
        sharedPreviewSettings().ContinuousPages = false;
        sharedPreviewSettings().SidePanel = false;
    }
    TRLPreview& view() const { return form->ActiveView(); }
    // The 1-based number in the page box: one more than the current store index.
    int pageBox() const { return form->EditPageNo->text().toInt(); }

    // Declared before form, so the store is destroyed after the form that holds it.
    StoreFixture pages;
    std::unique_ptr<TRLPreviewForm> form;
};

TEST_F(ContinuousTest, KeyAndButtonToggleTheModeWhichTheNextWindowRemembers)
{
    // Index 4 is page 5.
    view().GoToIndex(4);
    // Ctrl+M reaches the form through the page box and toggles continuous mode.
    QTest::keyClick(form->EditPageNo, Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(view().Continuous());
    EXPECT_TRUE(form->SpeedButtonContinuous->isChecked());
    EXPECT_EQ(view().CurrentIndex(), 4) << "the page shown stays the current one";
    EXPECT_EQ(shownPages(view()).value(0), 4);
    // In continuous mode the paged box 0 is hidden and strip boxes show the pages instead.
    EXPECT_FALSE(view().Box(0).isVisible());
    {
        // A form made while the mode is on opens in it, because the mode is kept in the shared
        // settings.
        TRLPreviewForm next;
        EXPECT_TRUE(next.IsContinuous());
        EXPECT_TRUE(next.ActiveView().Continuous());
    }
    // The toolbar button switches back, and the shared setting is cleared with it.
    form->SpeedButtonContinuous->click();
    EXPECT_FALSE(view().Continuous());
    EXPECT_EQ(view().CurrentIndex(), 4);
    EXPECT_TRUE(view().Box(0).isVisible());
    EXPECT_FALSE(sharedPreviewSettings().ContinuousPages);
}

TEST_F(ContinuousTest, WheelAndKeysScrollAcrossPagesAndThePageBoxFollows)
{
    form->SetContinuous(true);
    QScrollBar& bar = *view().verticalScrollBar();
    // The distance between the tops of the first two pages in the strip; at 100 % a 1123-high page
    // makes it more than 1000.
    const int page = view().ContinuousTop(1) - view().ContinuousTop(0);
    ASSERT_GT(page, 1000);
    wheel(*view().viewport(), -1);
    EXPECT_GT(bar.value(), 0);
    EXPECT_LT(bar.value(), page / 4) << "a wheel step moves a little, not a page";
    EXPECT_EQ(pageBox(), 1);
    // Ctrl+Down scrolls a screen at a time, until the view lies within page 2.
    while (bar.value() < page)
        QTest::keyClick(form->EditPageNo, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(pageBox(), 2);
    EXPECT_EQ(view().CurrentIndex(), 1);
    // PageDown jumps to the top of the next page, so the bar then sits exactly at page 3's offset
    // in the strip.
    QTest::keyClick(form->EditPageNo, Qt::Key_PageDown);
    EXPECT_EQ(pageBox(), 3);
    EXPECT_EQ(bar.value(), view().ContinuousTop(2) - view().ContinuousTop(0));
    // Ctrl+End goes to the last page, index 200, and the count box still shows 201.
    QTest::keyClick(form->EditPageNo, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(pageBox(), 201);
    EXPECT_EQ(form->PanelPageCount->text(), u"201"_s);
    EXPECT_TRUE(shownPages(view()).contains(200));
    // Typing a page number scrolls to it.
    form->EditPageNo->setText(u"77"_s);
    EXPECT_EQ(shownPages(view()).value(0), 76);
}

TEST_F(ContinuousTest, OnlyThePagesInViewAndTheNextHaveBoxesAndTheCacheStaysBounded)
{
    form->SetContinuous(true);
    QScrollBar& bar = *view().verticalScrollBar();
    std::size_t boxes = 0;
    qsizetype cached = 0;
    // Steps of half a viewport show every stretch of the strip at least once, from top to bottom;
    // only the peak box count and peak cache size are kept.
    for (int value = 0; value <= bar.maximum(); value += bar.pageStep() / 2) {
        bar.setValue(value);
        QApplication::processEvents();  // paints what is in view
        boxes = std::max(boxes, view().StripBoxes().size());
        cached = std::max(cached, pages.store()->cachedPageIndexes().size());
    }
    // Having reached the bar's maximum, the last page is the current one.
    EXPECT_EQ(pageBox(), 201);
    EXPECT_LE(boxes, 3u) << "a view lower than a page needs two boxes and one ahead";
    EXPECT_LE(cached, 16) << "pages scrolled past leave memory";
}

TEST_F(ContinuousTest, ZoomAndFittingKeepTheCurrentPage)
{
    form->SetContinuous(true);
    view().GoToIndex(99);
    // Zooming to 50 % keeps page 100, index 99, at the top.
    view().SetZoom(50);
    EXPECT_EQ(view().CurrentIndex(), 99);
    EXPECT_EQ(shownPages(view()).value(0), 99);
    // One forward notch with Ctrl zooms in one step, from 50 to 60.
    wheel(*view().viewport(), 1, Qt::ControlModifier);
    EXPECT_EQ(view().Zoom(), 60);
    EXPECT_EQ(view().CurrentIndex(), 99);
    view().FitPageWidth();
    EXPECT_EQ(view().CurrentIndex(), 99);
    // Fitting to width makes the page no wider than the viewport and at most 30 pixels narrower.
    EXPECT_LE(view().StripBoxes().front()->width(), view().viewport()->width());
    EXPECT_GE(view().StripBoxes().front()->width(), view().viewport()->width() - 30);
    // For the whole-page fit, page 100 must still be among those shown, not necessarily at the
    // top.
    view().FitWholePage();
    EXPECT_EQ(view().CurrentIndex(), 99);
    const QList<int> shown = shownPages(view());
    EXPECT_TRUE(shown.contains(99));
}

// As in paged view, a double click switches between reading and seeing
// whole: here the page's width and the whole page, on the page clicked.
TEST_F(ContinuousTest, DoubleClickTogglesWidthAndWholePageOnThePageClicked)
{
    form->SetContinuous(true);
    view().GoToIndex(40);
    // At 25 % a page is small enough that the one below it, index 41, is in view too.
    view().SetZoom(25);
    // Double-clicks the first visible strip box of the given index, 10 pixels below its top
    // centre, and reports whether one was found, so a missing box fails the ASSERT instead of
    // being skipped.
    const auto doubleClickPage = [&](int index) {
        for (TRLPreviewBox* box : view().StripBoxes())
            if (box->isVisible() && box->pageIndex() == index) {
                QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, 10));
                return true;
            }
        return false;
    };
    ASSERT_TRUE(doubleClickPage(41)) << "at 25 % the page below is in view";
    // The first double click fits the page width and makes the clicked page current and topmost.
    EXPECT_EQ(view().ZoomFit(), TRLZoomFit::PageWidth);
    EXPECT_EQ(view().CurrentIndex(), 41);
    EXPECT_EQ(shownPages(view()).value(0), 41);
    EXPECT_EQ(form->ComboBoxZoom->currentText(), zoomText(view().Zoom())) << "the zoom box follows";
    // A second double click on the same page fits the whole page, and a third returns to the
    // width, so the gesture toggles.
    ASSERT_TRUE(doubleClickPage(41));
    EXPECT_EQ(view().ZoomFit(), TRLZoomFit::WholePage);
    EXPECT_EQ(view().CurrentIndex(), 41);
    for (const TRLPreviewBox* box : view().StripBoxes()) {
        if (box->isVisible() && box->pageIndex() == 41) {
            EXPECT_TRUE(view().viewport()->rect().contains(box->geometry())) << "the whole sheet shows, with its gap";
        }
    }
    ASSERT_TRUE(doubleClickPage(41));
    EXPECT_EQ(view().ZoomFit(), TRLZoomFit::PageWidth);
}

TEST_F(ContinuousTest, FindScrollsTheMatchIntoView)
{
    form->SetContinuous(true);
    // The first match is on page 150, store index 149.
    ASSERT_TRUE(view().SearchText(u"needle"_s, false, false));
    EXPECT_EQ(view().LastMatch().storeIndex, 149);
    EXPECT_EQ(pageBox(), 150);
    // The needle's rectangle on its page, top 920 and 20 high; its place in the viewport is the
    // page's strip offset plus 920, less the bar's value.
    const QRect match = toQRect(textBounds(30));
    const int top = view().ContinuousTop(149) + match.top() - view().verticalScrollBar()->value();
    EXPECT_GE(top, 0);
    EXPECT_LE(top + match.height(), view().viewport()->height());
    // The window is 700 high, so the viewport is lower than 920 and the match needed scrolling
    // within the page, not only to it.
    ASSERT_GT(match.top(), view().viewport()->height()) << "the fixture puts the match below the first screen";
    // Searching on continues behind the match, and back finds the page's own text.
    EXPECT_FALSE(view().SearchText(u"needle"_s, false, false));
    // The label is text 0 of index 149, above the needle, so a backward search stops on the same
    // page.
    ASSERT_TRUE(view().SearchText(u"page 150"_s, true, false));
    EXPECT_EQ(view().LastMatch().storeIndex, 149);
}

TEST_F(ContinuousTest, ThumbnailsPaintInTheBackgroundFollowThePageAndGoWhereClicked)
{
    // Showing the side panel starts thumbnail painting, and the counts below are read at once
    // while it is still running.
    form->SetSidePanelShown(true);
    TRLThumbnailPanel& thumbnails = *form->Thumbnails;
    ASSERT_TRUE(thumbnails.isVisible());
    EXPECT_TRUE(thumbnails.Painting());
    EXPECT_LT(thumbnails.PaintedCount(), 201) << "painting does not hold up the window";
    // Up to 20 seconds are allowed for all 201 thumbnails; after that, painting is reported as
    // finished.
    QTRY_COMPARE_WITH_TIMEOUT(thumbnails.PaintedCount(), 201, 20000);
    EXPECT_FALSE(thumbnails.Painting());
    view().GoToIndex(30);
    EXPECT_EQ(thumbnails.MarkedPage(), 30);
    // Row 12 is index 12, page 13; it is scrolled into view so that the click lands on it.
    const QModelIndex target = thumbnails.model()->index(12, 0);
    thumbnails.scrollTo(target);
    QTest::mouseClick(thumbnails.viewport(), Qt::LeftButton, {}, thumbnails.visualRect(target).center());
    EXPECT_EQ(view().CurrentIndex(), 12);
    EXPECT_EQ(pageBox(), 13);
    // From the keyboard: the list keeps its arrows, Enter goes to the page.
    thumbnails.setFocus();
    QTest::keyClick(&thumbnails, Qt::Key_Down);
    // Down moves the list to row 13, and Return goes to that page.
    QTest::keyClick(&thumbnails, Qt::Key_Return);
    EXPECT_EQ(view().CurrentIndex(), 13);
    EXPECT_TRUE(form->ButtonNotes->isHidden()) << "no notes for a single report";
    // F9, sent through the page box, hides the side panel again.
    QTest::keyClick(form->EditPageNo, Qt::Key_F9);
    EXPECT_FALSE(form->SidePanel->isVisible());
}

// The pictures are painted on a thread of their own: a store that goes
// while one is painted waits for it, and the panel stops.
TEST(ThumbnailPanelTest, AStoreGoneWhilePicturesArePaintedStopsThePanel)
{
    // Held in a unique_ptr so the store can be destroyed in the middle of painting while the panel
    // lives on.
    auto pages = std::make_unique<StoreFixture>(longStore());
    TRLThumbnailPanel panel;
    panel.resize(150, 600);
    panel.ShowStore(pages->store());
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // More than two painted pages shows that painting has started but, with 201 pages, has not yet
    // finished.
    QTRY_VERIFY_WITH_TIMEOUT(panel.PaintedCount() > 2, 10000);
    ASSERT_TRUE(panel.Painting());
    // Deletes the store while the panel's thread may still be painting one of its pages.
    pages.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.Painting(), 5000);
    const int painted = panel.PaintedCount();
    // 50 ms pass, so a page still being painted would show up in the count.
    QTest::qWait(50);
    EXPECT_EQ(panel.PaintedCount(), painted) << "nothing more is painted";
    EXPECT_LT(painted, 201) << "the pages left are not asked for";
    // A new store is painted again.
    StoreFixture next(3);
    panel.ShowStore(next.store());
    QTRY_COMPARE_WITH_TIMEOUT(panel.PaintedCount(), 3, 10000);
}

TEST(NotesPanelTest, ListsTheNotesOfABatchAndGoesToTheirFirstPages)
{
    StoreFixture pages(6);
    // Each mark pairs a caption with the store index of its first page: 0, 2 and 5.
    pages.store()->Marks = {{u"Consignação 101 – Ana"_s, 0}, {u"Consignação 102 – Bruno"_s, 2},
                            {u"Consignação 103 – Carla"_s, 5}};
    TRLPreviewForm form;
    form.resize(900, 700);
    form.SetSidePanelShown(true);
    form.ActiveView().ShowStore(pages.store());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QListWidget& notes = *form.NotesList;
    ASSERT_EQ(notes.count(), 3);
    EXPECT_EQ(notes.item(1)->text(), u"Consignação 102 – Bruno"_s);
    EXPECT_TRUE(form.ButtonNotes->isVisible());
    EXPECT_TRUE(notes.isVisible()) << "a batch opens on its notes";
    // Clicking the third note goes to its first page, index 5.
    QTest::mouseClick(notes.viewport(), Qt::LeftButton, {}, notes.visualItemRect(notes.item(2)).center());
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 5);
    // Index 3 lies between the marks at 2 and 5, so the note that starts at 2, row 1, is the one
    // marked.
    form.ActiveView().GoToIndex(3);
    EXPECT_EQ(notes.currentRow(), 1) << "the note of the page shown is marked";
    // Cleared for the tests that follow, which expect the side panel off.
    sharedPreviewSettings().SidePanel = false;
}

}  // namespace
}  // namespace rl::test
