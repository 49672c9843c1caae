// The find dialog closes when it loses activation. The offscreen platform
// never moves activation between windows, so these tests run on a real X
// server (Xvfb, the xcb platform; see with-xvfb.sh).

#include "PreviewFixture.h"

#include "preview/RLFindDialog.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

constexpr int kWaitMs = 5000;

class FindDialogActivation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s) << "run through with-xvfb.sh";
        form.ActiveView().ShowStore(pages.store());
        form.show();
        form.activateWindow();
        ASSERT_TRUE(waitActive(form));
    }
    // The application's own view of activation, which is what the dialog
    // reacts to; it follows the X server's focus events.
    static bool waitActive(const QWidget& window)
    {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, kWaitMs);
    }
    TfrmRLFindDialog& openDialog()
    {
        QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
        TfrmRLFindDialog* dialog = form.FindDialog();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(waitActive(*dialog));
        return *dialog;
    }
    bool waitHidden(const QWidget& window) const
    {
        return QTest::qWaitFor([&] { return !window.isVisible(); }, kWaitMs);
    }

    StoreFixture pages{{{794, 1123, {u"um"_s}}, {794, 1123, {u"dois"_s}}}};
    TRLPreviewForm form;
};

// A click into the preview makes the window manager activate it; there is no
// window manager on the test server, so the test activates the window itself.
TEST_F(FindDialogActivation, ActivatingThePreviewClosesTheDialogAndCtrlFBringsItBack)
{
    TfrmRLFindDialog& dialog = openDialog();
    QTest::keyClicks(dialog.EditTextToFind, u"dois"_s);
    dialog.BitBtnFindNext->click();
    EXPECT_EQ(form.ActiveView().CurrentIndex(), 1);
    EXPECT_TRUE(dialog.isVisible()) << "a found text leaves the dialog open for the next search";

    form.activateWindow();
    ASSERT_TRUE(waitActive(form));
    EXPECT_TRUE(waitHidden(dialog));

    EXPECT_EQ(&openDialog(), &dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.EditTextToFind->text(), u"dois"_s);
}

TEST_F(FindDialogActivation, TheNotFoundMessageTakesTheActivationAndClosesTheDialog)
{
    TfrmRLFindDialog& dialog = openDialog();
    dialog.EditTextToFind->setText(u"três"_s);
    bool hiddenWhileShown = false;
    bool messageShown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        messageShown = box != nullptr;
        if (box) {
            // The dialog hides once the message box is the active window.
            hiddenWhileShown = waitActive(*box) && waitHidden(dialog);
            box->accept();
        }
    });
    dialog.BitBtnFindNext->click();
    EXPECT_TRUE(messageShown);
    EXPECT_TRUE(hiddenWhileShown);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace rl::test
