// The preview window under a window manager: its content must fill the
// window the manager gives it. Runs on an Xvfb server with a window manager
// of its own (with-xvfb.sh --wm).

#include "DesktopInput.h"
#include "PreviewFixture.h"

#include "preview/RLPreview.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

constexpr int kWaitMs = 10000;

// The toolbar along the top and the views below it take the whole window.
void expectContentFills(TRLPreviewForm& form)
{
    EXPECT_EQ(form.PanelContainer->geometry().bottomRight(), form.rect().bottomRight());
    EXPECT_EQ(form.PanelTools->width(), form.width());
    const QWidget& view = *form.ActiveView().viewport();
    EXPECT_GT(view.height(), form.height() - 60) << "the view fills what the toolbar leaves";
}

TEST(PreviewMaximised, ContentFillsTheWindowTheManagerGives)
{
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s) << "run through with-xvfb.sh --wm";
    ASSERT_TRUE(windowManagerReady()) << "no window manager manages windows";
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    StoreFixture pages(3);
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        TRLPreviewForm form;
        TRLPreviewWindowSettings settings;
        settings.windowState = wsMaximized;
        preparePreviewWindow(form, pages.store(), settings);
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry().size() == available.size(); }, kWaitMs))
            << "frame " << form.frameGeometry().width() << " x " << form.frameGeometry().height();
        // The content follows the window's size, not the designed 815 x 375.
        EXPECT_GT(form.width(), 815);
        expectContentFills(form);
        // When the window thread was busy while the manager moved the window
        // into its frame and then maximised it, both configure notices are
        // read before the first is delivered: the window takes the maximised
        // size at once, the resize event delivered carries the restored size,
        // and none follows. Seen under openbox after a long preparation.
        QResizeEvent stale(QSize(815, 375), QSize(815, 375));
        QCoreApplication::sendEvent(&form, &stale);
        expectContentFills(form);
    }
}

}  // namespace
}  // namespace rl::test
