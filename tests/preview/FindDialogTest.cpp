/*
 * Tests the find dialog alone and inside the preview form: option bits taken from the controls,
 * the wait cursor around the OnFind callback, growth of the fixed-size window when its texts
 * lengthen, the not-found message, and a search through the preview whose text stays between uses.
 * OnFind is called by Find Next with the text and the option bits; a false result brings the
 * message box.
 */
#include "PreviewFixture.h"
#include "TextsFit.h"
#include "WhenShown.h"

#include "common/RLConsts.h"
#include "platform/RLTextFit.h"
#include "preview/RLFindDialog.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// Whole words alone gives bit 1; match case together with searching up adds 6, so 7 with whole
// words and 6 without it.
TEST(FindDialog, OptionBitsFollowTheControls)
{
    TfrmRLFindDialog dialog;
    EXPECT_EQ(dialog.SearchOptions(), 0);
    dialog.CheckBoxWholeWords->setChecked(true);
    EXPECT_EQ(dialog.SearchOptions(), 1);
    dialog.CheckBoxMatchCase->setChecked(true);
    dialog.RadioButtonUp->setChecked(true);
    EXPECT_EQ(dialog.SearchOptions(), 7);
    dialog.CheckBoxWholeWords->setChecked(false);
    EXPECT_EQ(dialog.SearchOptions(), 6);
    EXPECT_EQ(dialog.windowTitle(), msg().MsgFind);
}

TEST(FindDialog, TheCallbackRunsUnderTheHourglassWhichIsRestoredEvenOnFailure)
{
    TfrmRLFindDialog dialog;
    dialog.EditTextToFind->setText(u"total"_s);
    std::optional<Qt::CursorShape> during;
    QString seen;
    // Records the cursor shape at the moment of the call; ArrowCursor stands for no override
    // cursor at all.
    dialog.OnFind = [&](TfrmRLFindDialog*, const QString& text, int) {
        during = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        seen = text;
        return true;
    };
    dialog.BitBtnFindNextClick();
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(seen, u"total"_s);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A throwing callback: the exception leaves BitBtnFindNextClick, and the override cursor must
    // still have been removed.
    dialog.OnFind = [](TfrmRLFindDialog*, const QString&, int) -> bool { throw std::runtime_error("broken"); };
    EXPECT_THROW(dialog.BitBtnFindNextClick(), std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(FindDialog, LongerTextsGrowTheirControlsAndTheWindow)
{
    TfrmRLFindDialog dialog;
    EXPECT_EQ(badlyShownControls(dialog), QStringList());
    const int designedWidth = dialog.width();
    const QPoint findNext = dialog.BitBtnFindNext->pos();
    // Taken before the texts change, to show later that the edit, which is not in the way of the
    // longer texts, does not move.
    const QRect edit = dialog.EditTextToFind->geometry();  // where the dialog's own texts put it
    dialog.CheckBoxMatchCase->setText(u"Diferenciar maiúsculas de minúsculas"_s);
    dialog.RadioButtonDown->setText(u"Para baixo, até o fim"_s);
    // fitTextsToFont widens the controls for their new texts and moves what stands to their right,
    // growing the window with them.
    platform::fitTextsToFont(dialog);
    EXPECT_EQ(badlyShownControls(dialog), QStringList());
    EXPECT_GT(dialog.width(), designedWidth);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "still a window of fixed size";
    EXPECT_GT(dialog.BitBtnFindNext->x(), findNext.x()) << "what stood to the right moves right";
    EXPECT_EQ(dialog.BitBtnFindNext->y(), findNext.y());
    EXPECT_EQ(dialog.EditTextToFind->geometry(), edit) << "what does not stand in the way stays";
}

TEST(FindDialog, AFailedSearchSaysNotFound)
{
    TfrmRLFindDialog dialog;
    dialog.OnFind = [](TfrmRLFindDialog*, const QString&, int) { return false; };
    QString shown;
    // The message box is modal; whenShown answers it once it appears, so BitBtnFindNextClick can
    // return.
    whenShown<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    dialog.BitBtnFindNextClick();
    EXPECT_EQ(shown, msg().MsgNotFound);
}

TEST(FindDialog, FindsThroughThePreviewAndKeepsItsTextBetweenUses)
{
    // Two pages, "um" and "dois"; match case is off by default (options 0 above), so "DOIS" in
    // capitals finds the second page, index 1.
    StoreFixture pages({{794, 1123, {u"um"_s}}, {794, 1123, {u"dois"_s}}});
    TRLPreviewForm form;
    form.ActiveView().ShowStore(pages.store());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    TfrmRLFindDialog* dialog = form.FindDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClicks(dialog->EditTextToFind, u"DOIS"_s);
    dialog->BitBtnFindNext->click();
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 1);
    EXPECT_TRUE(dialog->isVisible());

    // Cancel hides the dialog without destroying it: Ctrl+F3 shows the same dialog again, with its
    // text still there.
    dialog->BitBtnCancel->click();
    EXPECT_FALSE(dialog->isVisible());
    QTest::keyClick(&form, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->EditTextToFind->text(), u"DOIS"_s) << "the text stays between uses";
}

}  // namespace
}  // namespace rl::test
