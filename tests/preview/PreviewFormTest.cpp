/*
 * Exercises the preview form's toolbar on a ten-page store through typed text, key clicks and
 * mouse clicks: the zoom and page boxes, the find shortcut, scrolling, split views, the repeating
 * Next button, closing and the kept window state. Free-standing tests cover preparePreviewWindow
 * with the shared zoom factor, the single TRLPreviewSetup and the buttons it enables, the save
 * command with its before and after events, and how accelerator letters are chosen. Shared
 * settings that a test changes are set back at its end.
 */
#include "LocaleScope.h"
#include "PreviewFixture.h"
#include "TextsFit.h"

#include "common/RLError.h"
#include "platform/RLTextFit.h"
#include "preview/RLAccelerators.h"
#include "preview/RLFindDialog.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewBox.h"
#include "preview/RLPreviewCommands.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewSetup.h"
#include "preview/RLPreviewWindow.h"
#include "preview/RLPreviewZoom.h"
#include "preview/RLZoomText.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// Window settings with only the state and caption set; the rest keep their defaults.
TRLPreviewWindowSettings settingsWith(TRLWindowState state, const QString& caption = QString())
{
    TRLPreviewWindowSettings settings;
    settings.windowState = state;
    settings.caption = caption;
    return settings;
}

class FormTest : public ::testing::Test {
protected:
    // The form is shown and activated so that key clicks reach it.
    FormTest() : pages(10)
    {
        form.ActiveView().ShowStore(pages.store());
        form.TimerRepeat->stop();  // the tests tick it themselves
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QLineEdit& zoomEdit() { return *form.ComboBoxZoom->lineEdit(); }
    // Clears the edit and types text key by key, so the form reacts to each partial text as it
    // would to a user's typing.
    void typeZoom(const QString& text)
    {
        zoomEdit().clear();
        QTest::keyClicks(&zoomEdit(), text);
    }
    // As typeZoom, for the page box: each keystroke counts, so typing "11" first goes to page 1.
    void typePage(const QString& text)
    {
        form.EditPageNo->clear();
        QTest::keyClicks(form.EditPageNo, text);
    }

    StoreFixture pages;
    TRLPreviewForm form;
};

TEST_F(FormTest, ToolbarTextsFitAndLongerOnesPushTheirNeighboursRight)
{
    EXPECT_EQ(badlyShownControls(form), QStringList());
    const int next = form.SpeedButtonNext->x();
    const int zoom = form.PanelZoom->x();
    // Longer captions, once fitted, push the controls after them to the right, while the toolbar
    // keeps the window's width.
    form.LabelPage->setText(u"Página atual"_s);
    form.SpeedButtonPrint->setText(u"&Imprimir agora"_s);
    platform::fitTextsToFont(form);
    EXPECT_EQ(badlyShownControls(form), QStringList());
    EXPECT_GT(form.SpeedButtonNext->x(), next);
    EXPECT_GT(form.PanelZoom->x(), zoom);
    EXPECT_EQ(form.PanelTools->width(), form.width()) << "the toolbar still spans the window";
}

TEST_F(FormTest, TypedZoomsAcceptCommaAndPercentAndIgnoreSmallOrNonNumbers)
{
    // "12,5%" reads as 12.5: the comma is a decimal point and the percent sign is dropped.
    typeZoom(u"12,5%"_s);
    EXPECT_EQ(form.ActiveView().Zoom(), 12.5);
    // 5 is below what the box accepts, and text without a number is ignored; both leave 12.5.
    typeZoom(u"5"_s);
    EXPECT_EQ(form.ActiveView().Zoom(), 12.5);
    typeZoom(u"abc"_s);
    EXPECT_EQ(form.ActiveView().Zoom(), 12.5);
    typeZoom(u"75.5"_s);
    EXPECT_EQ(form.ActiveView().Zoom(), 75.5);
    // List entry 9 is the whole-page fit and entry 0 is 500 %, as the expected values show.
    form.ComboBoxZoom->setCurrentIndex(9);
    EXPECT_EQ(form.ActiveView().Zoom(), wholePageZoom(form.ActiveView().viewport()->size(), {794, 1123}));
    form.ComboBoxZoom->setCurrentIndex(0);
    EXPECT_EQ(form.ActiveView().Zoom(), 500);
}

TEST_F(FormTest, ZoomDisplayUsesTheLocaleDecimalSeparator)
{
    // The Brazilian locale writes decimals with a comma.
    const LocaleScope brazil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    form.ActiveView().SetZoom(12.5);
    EXPECT_EQ(zoomEdit().text(), u"12,5%"_s);
    // Zooming down from 12.5 lands on 10, and a further click leaves 10.
    form.SpeedButtonZoomDown->click();
    EXPECT_EQ(zoomEdit().text(), u"10%"_s);
    form.SpeedButtonZoomDown->click();
    EXPECT_EQ(form.ActiveView().Zoom(), 10);
}

TEST_F(FormTest, PageBoxIgnoresEmptyZeroAndTooLargeNumbers)
{
    form.ActiveView().GoToIndex(4);
    EXPECT_EQ(form.EditPageNo->text(), u"5"_s);
    EXPECT_EQ(form.PanelPageCount->text(), u"10"_s);
    form.EditPageNo->clear();
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 4);
    EXPECT_EQ(form.EditPageNo->text(), QString()) << "the box is left for typing";
    // 0 is not a page, so index 4 stays.
    QTest::keyClicks(form.EditPageNo, u"0"_s);
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 4);
    typePage(u"3"_s);
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 2);
    // The first key goes to page 1; with the second the text is 11, beyond the 10 pages, and is
    // ignored.
    typePage(u"11"_s);
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 0) << "1 was typed first";
}

TEST_F(FormTest, CtrlFOpensTheFindDialogAndPlainFGoesToTheFocusedControl)
{
    zoomEdit().setFocus();
    zoomEdit().clear();
    // Plain F is typed into the focused zoom edit.
    QTest::keyClick(&zoomEdit(), Qt::Key_F);
    EXPECT_EQ(zoomEdit().text(), u"f"_s);
    EXPECT_EQ(form.FindDialog(), nullptr);
    // Ctrl+F opens the find dialog without adding to the edit.
    QTest::keyClick(&zoomEdit(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(form.FindDialog(), nullptr);
    EXPECT_TRUE(form.FindDialog()->isVisible());
    EXPECT_EQ(zoomEdit().text(), u"f"_s);
}

TEST_F(FormTest, ArrowKeysScrollTheViewEvenFromThePageBox)
{
    // At 300 % the page is wider than the view, so Right has room to scroll, 10 pixels a press.
    form.ActiveView().SetZoom(300);
    form.EditPageNo->setFocus();
    QTest::keyClick(form.EditPageNo, Qt::Key_Right);
    EXPECT_EQ(form.ActiveView().horizontalScrollBar()->value(), 10);
    // Ctrl+End goes to the last page, index 9, and PageUp to the one before it.
    QTest::keyClick(form.EditPageNo, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 9);
    QTest::keyClick(form.EditPageNo, Qt::Key_PageUp);
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 8);
}

TEST_F(FormTest, ClickingTheLowerViewMakesItActiveAndRemovingItActivatesTheUpper)
{
    // Adds a second view on the same store; the second call below removes it again.
    form.ToggleViews();
    ASSERT_EQ(form.ViewCount(), 2);
    TRLPreview& lower = form.View(1);
    EXPECT_EQ(lower.Store(), pages.store());
    lower.GoToIndex(3);
    lower.SetZoom(50);
    EXPECT_EQ(form.EditPageNo->text(), u"1"_s) << "commands act on the first view until one is entered";
    // Clicking the lower view's viewport makes it active, and the page and zoom boxes then show
    // its page 4 and 50 %.
    QTest::mouseClick(lower.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(form.ActiveIndex(), 1);
    EXPECT_TRUE(lower.ActiveLook());
    EXPECT_EQ(form.EditPageNo->text(), u"4"_s);
    EXPECT_EQ(zoomEdit().text(), u"50%"_s);

    form.ToggleViews();
    EXPECT_EQ(form.ViewCount(), 1);
    EXPECT_EQ(form.ActiveIndex(), 0);
    EXPECT_TRUE(form.View(0).ActiveLook());
    EXPECT_EQ(form.EditPageNo->text(), u"1"_s);
}

TEST_F(FormTest, HeldNextRepeatsFromTheSeventhTickUntilReleased)
{
    // A press moves one page at once; the test ticks TimerRepeatTimer itself, and the first six
    // ticks change nothing.
    QTest::mousePress(form.SpeedButtonNext, Qt::LeftButton);
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 1);
    for (int tick = 1; tick <= 6; ++tick)
        form.TimerRepeatTimer();
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 1);
    // From the seventh tick on, each tick moves one page.
    form.TimerRepeatTimer();
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 2);
    form.TimerRepeatTimer();
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 3);
    QTest::mouseRelease(form.SpeedButtonNext, Qt::LeftButton);
    // After release, a tick moves nothing.
    form.TimerRepeatTimer();
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 3);
}

TEST_F(FormTest, EscClosesAndTheWindowStateIsKeptForTheNextWindow)
{
    form.showMaximized();
    // Esc hides the form, and its maximised state is saved in the shared settings.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(sharedPreviewSettings().WindowState, wsMaximized);

    TRLPreviewForm next;
    // A window prepared from the saved state opens maximised.
    preparePreviewWindow(next, pages.store(), settingsWith(sharedPreviewSettings().WindowState));
    EXPECT_TRUE(next.windowState().testFlag(Qt::WindowMaximized));
    next.show();
    next.showNormal();
    // Closing it after restoring saves the normal state, which the third window takes.
    next.close();
    EXPECT_EQ(sharedPreviewSettings().WindowState, wsNormal);
    TRLPreviewForm third;
    preparePreviewWindow(third, pages.store(), settingsWith(sharedPreviewSettings().WindowState));
    EXPECT_FALSE(third.windowState().testFlag(Qt::WindowMaximized));
    sharedPreviewSettings().WindowState = wsMaximized;
}

TEST(PreviewWindowSetup, SharedZoomFactorChoosesTheFitting)
{
    StoreFixture pages(3);
    const double saved = sharedPreviewSettings().ZoomFactor;
    // A negative factor chooses a fitting and a positive one is a zoom in percent: -3 shows all
    // three boxes at once, 42 shows one box at 42 %.
    for (double factor : {-3.0, 42.0}) {
        sharedPreviewSettings().ZoomFactor = factor;
        TRLPreviewForm form;
        preparePreviewWindow(form, pages.store(), settingsWith(wsNormal, u"Nota"_s));
        EXPECT_EQ(form.ActiveView().BoxesShown(), factor == -3 ? 3 : 1);
        if (factor > 0) {
            EXPECT_EQ(form.ActiveView().Zoom(), 42);
        }
        EXPECT_EQ(form.windowTitle(), u"Nota"_s);
        // preparePreviewWindow sets the caption and makes the form modal.
        EXPECT_TRUE(form.isModal());
    }
    sharedPreviewSettings().ZoomFactor = saved;
}

// The window is prepared (zoom fitted) before it is shown and maximised.
TEST(PreviewWindowSetup, PageWidthFillsTheShownWindowAndFollowsItsSize)
{
    StoreFixture pages(3);
    const double saved = sharedPreviewSettings().ZoomFactor;
    // -1 chooses the page-width fitting.
    sharedPreviewSettings().ZoomFactor = -1;
    TRLPreviewForm form;
    preparePreviewWindow(form, pages.store(), settingsWith(wsMaximized));
    sharedPreviewSettings().ZoomFactor = saved;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const TRLPreview& view = form.ActiveView();
    // For page width the zoom matches pageWidthZoom, the page lies within 4 pixels of the
    // viewport's width and is centred, and the zoom box shows the fitted zoom.
    const auto expectPageWidth = [&] {
        const QSize viewport = view.viewport()->size();
        EXPECT_EQ(view.Zoom(), pageWidthZoom(viewport, {794, 1123}));
        EXPECT_NEAR(view.Box(0).width(), viewport.width(), 4) << "the page fills the width";
        EXPECT_EQ(view.Box(0).x(), (viewport.width() - view.Box(0).width()) / 2);
        EXPECT_EQ(form.ComboBoxZoom->currentText(), zoomText(view.Zoom()));
    };
    expectPageWidth();
    const double maximised = view.Zoom();
    // The fitting holds across a resize: the smaller window gets a lower zoom that still fills the
    // width.
    form.showNormal();
    form.resize(600, 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == QSize(600, 400); }));
    EXPECT_LT(view.Zoom(), maximised);
    expectPageWidth();
}

TEST(PreviewSetup, OnlyOneInstanceAndItDecidesWhichButtonsAreEnabled)
{
    {
        // With no setup registered, Print and Save are enabled and Send is not.
        TRLPreviewForm bare;
        EXPECT_TRUE(bare.SpeedButtonPrint->isEnabled());
        EXPECT_TRUE(bare.SpeedButtonSave->isEnabled());
        EXPECT_FALSE(bare.SpeedButtonSend->isEnabled());
    }
    TRLPreviewSetup setup;
    // A second setup throws RLError while the first one exists.
    try {
        TRLPreviewSetup second;
        ADD_FAILURE() << "a second setup was accepted";
    } catch (const RLError& error) {
        EXPECT_EQ(error.message(), u"Only one instance of TRLPreviewSetup is allowed."_s);
    }
    EXPECT_EQ(TRLPreviewSetup::Registered(), &setup);
    // Send needs both its flag and an OnSend handler, Print goes off when its flag is left out,
    // and Edit follows eoCanPointOut.
    setup.EnabledButtons = pbSave | pbSend;
    setup.OnSend = [](QObject*) {};
    setup.EditOptions = eoCanPointOut;
    TRLPreviewForm form;
    EXPECT_FALSE(form.SpeedButtonPrint->isEnabled());
    EXPECT_TRUE(form.SpeedButtonSave->isEnabled());
    EXPECT_TRUE(form.SpeedButtonSend->isEnabled());
    EXPECT_TRUE(form.SpeedButtonEdit->isEnabled());
    setup.OnSend = nullptr;
    setup.EditOptions = {};
    TRLPreviewForm plain;
    EXPECT_FALSE(plain.SpeedButtonSend->isEnabled());
    EXPECT_FALSE(plain.SpeedButtonEdit->isEnabled());
}

TEST(PreviewSetup, SaveProposesTheTitleAsAFileNameAndCallsTheEventsAround)
{
    StoreFixture pages(1);
    // " a/b:c " loses its spaces, slash and colon, giving the file name abc in the current
    // directory.
    pages.store()->setTitle(u" a/b:c "_s);
    TRLPreviewSetup setup;
    QStringList calls;
    setup.BeforeSave = [&](QObject*) { calls << u"before"_s; };
    setup.AfterSave = [&](QObject*) { calls << u"after"_s; };
    // Stands in for the real save and records the name it is given.
    previewCommandHooks().save = [&](TRLGraphicStorage&, const QString& name) {
        calls << name;
        return true;
    };
    TRLPreviewForm form;
    form.ActiveView().ShowStore(pages.store());
    form.SpeedButtonSave->click();
    // Cleared before the checks, so a failing check leaves no hook set for later tests.
    previewCommandHooks().save = nullptr;
    EXPECT_EQ(calls, QStringList({u"before"_s, QDir::current().absoluteFilePath(u"abc"_s), u"after"_s}));
    // A title made only of such characters gives no name at all.
    EXPECT_EQ(defaultSaveFileName(u"\t*?\"<>|\\"_s), QString());
}

TEST(PreviewAccelerators, EachButtonTakesTheFirstLetterNotYetUsed)
{
    // Each entry takes its first character, skipping spaces, that no earlier entry has taken,
    // regardless of case; empty and "-" entries stay as they are, so "pr 2" gets its 2.
    EXPECT_EQ(withAccelerators({u"Imprimir"_s, QString(), u"Fechar"_s, u"Salvar"_s, u"Enviar"_s}),
              QStringList({u"&Imprimir"_s, QString(), u"&Fechar"_s, u"&Salvar"_s, u"&Enviar"_s}));
    EXPECT_EQ(withAccelerators({u"Print"_s, u"Preview"_s, u"-"_s, u"pr 2"_s}),
              QStringList({u"&Print"_s, u"P&review"_s, u"-"_s, u"pr &2"_s}));
}

}  // namespace
}  // namespace rl::test
