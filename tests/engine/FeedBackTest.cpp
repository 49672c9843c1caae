/*
 * Exercises the progress window TfrmRLFeedBack: its fixed pixel layout and the extra bars that
 * grow it. It also checks how Step advances the current bar up to its maximum, how NextBar moves
 * between bars and where the window opens. Cancel requests by button, Escape or close only set a
 * flag and call OnCancel, and the window stays open. Layout checks compare exact geometry.
 */
#include "TextsFit.h"

#include "engine/RLFeedBack.h"

#include "common/RLConsts.h"
#include "common/RLError.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

TEST(FeedBack, OneBarWindowLayout)
{
    // The second argument is the number of progress bars. A count of one gives the base window of
    // 393 by 129.
    TfrmRLFeedBack window(u"Preparando"_s, 1);
    EXPECT_EQ(window.windowTitle(), u"Preparando"_s);
    EXPECT_EQ(window.size(), QSize(393, 129));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.LabelStepName()->text(), msg().MsgWait);
    EXPECT_EQ(window.LabelStepName()->pos(), QPoint(14, 12));
    ASSERT_EQ(window.ProgressBars().size(), 1);
    QProgressBar* bar = window.ProgressBars().first();
    EXPECT_EQ(bar->objectName(), u"ProgressBar"_s);
    EXPECT_EQ(bar->geometry(), QRect(14, 28, 355, 17));
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(window.BitBtnCancel()->text(), msg().MsgCancel);
    EXPECT_EQ(window.BitBtnCancel()->geometry(), QRect(151, 65, 85, 25));
    EXPECT_FALSE(window.Cancelled());
    EXPECT_EQ(test::badlyShownControls(window), QStringList());
}

TEST(FeedBack, ExtraBarsStackAndGrowTheWindow)
{
    TfrmRLFeedBack window(u"t"_s, 3);
    ASSERT_EQ(window.ProgressBars().size(), 3);
    EXPECT_EQ(window.ProgressBars().at(1)->objectName(), u"ProgressBar2"_s);
    EXPECT_EQ(window.ProgressBars().at(2)->objectName(), u"ProgressBar3"_s);
    // Each extra bar sits 19 pixels below the one before (28, 47, 66). With three bars the window
    // and the Cancel button move down by 38, two bars' worth.
    EXPECT_EQ(window.ProgressBars().at(1)->geometry(), QRect(14, 47, 355, 17));
    EXPECT_EQ(window.ProgressBars().at(2)->geometry(), QRect(14, 66, 355, 17));
    EXPECT_EQ(window.size(), QSize(393, 129 + 38));
    EXPECT_EQ(window.BitBtnCancel()->geometry(), QRect(151, 65 + 38, 85, 25));

    // A count of zero still yields one bar.
    TfrmRLFeedBack none(u"t"_s, 0);
    EXPECT_EQ(none.ProgressBars().size(), 1);
}

TEST(FeedBack, MaximumStepAndText)
{
    TfrmRLFeedBack window(u"t"_s);
    window.show();
    QProgressBar* bar = window.ProgressBars().first();
    // A Step before SetMaximum(3) is followed by a value of 0, so setting a maximum restarts the
    // bar.
    window.Step();
    window.SetMaximum(3);
    EXPECT_EQ(bar->value(), 0);
    // Five steps against a maximum of 3 stop at 3.
    for (int i = 0; i < 5; ++i)
        window.Step();
    EXPECT_EQ(bar->value(), 3);  // a bar never runs past its end

    // A negative maximum throws RLError and leaves both the maximum and the value as they were.
    EXPECT_THROW(window.SetMaximum(-1), RLError);
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 3);

    window.SetText(u"Página 2"_s);
    EXPECT_EQ(window.LabelStepName()->text(), u"Página 2"_s);

    // With maximum 0 the bar still gets a maximum above its minimum, and a Step leaves it at 0.
    window.SetMaximum(0);
    window.Step();
    EXPECT_GT(bar->maximum(), bar->minimum()) << "an empty range would show a busy animation";
    EXPECT_EQ(bar->value(), 0) << "nothing to do: the bar stays empty";
}

TEST(FeedBack, OpensCentredOverTheActiveWindow)
{
    QWidget starter;
    // The starter window must be active before the feedback window opens, because the check
    // compares the two frame centres.
    starter.setGeometry(40, 60, 600, 400);
    starter.show();
    starter.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&starter));
    TfrmRLFeedBack window(u"t"_s);
    window.show();
    EXPECT_EQ(window.frameGeometry().center(), starter.frameGeometry().center());
}

TEST(FeedBack, NextBarMovesToTheFollowingBarOnly)
{
    TfrmRLFeedBack window(u"t"_s, 2);
    // NextBar before any step moves to the second bar. SetMaximum and Step then touch only bar 1,
    // while bar 0 keeps its default maximum of 100 and value of 0.
    window.NextBar();
    window.SetMaximum(10);
    window.Step();
    EXPECT_EQ(window.ProgressBars().at(0)->maximum(), 100);
    EXPECT_EQ(window.ProgressBars().at(0)->value(), 0);
    EXPECT_EQ(window.ProgressBars().at(1)->value(), 1);
    window.NextBar();  // past the last bar: stays on it
    window.Step();
    EXPECT_EQ(window.CurrentBarIndex(), 1);
    EXPECT_EQ(window.ProgressBars().at(1)->value(), 2);
}

TEST(FeedBack, CancelSetsTheFlagAndNotifiesEachTime)
{
    TfrmRLFeedBack window(u"t"_s);
    window.show();
    int notices = 0;
    window.OnCancel = [&](TfrmRLFeedBack* sender) {
        EXPECT_EQ(sender, &window);
        ++notices;
    };
    // Two clicks give two notices, so OnCancel runs on every click, even once Cancelled is already
    // true. The sender passed is the window itself.
    QTest::mouseClick(window.BitBtnCancel(), Qt::LeftButton);
    QTest::mouseClick(window.BitBtnCancel(), Qt::LeftButton);
    EXPECT_TRUE(window.Cancelled());
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(window.isVisible());  // the owner frees it
}

TEST(FeedBack, EscapeAndClosingCancelWithoutClosing)
{
    TfrmRLFeedBack window(u"t"_s);
    window.show();
    int notices = 0;
    window.OnCancel = [&](TfrmRLFeedBack*) { ++notices; };
    // Escape and close() each count as a cancel and fire OnCancel, yet the window stays visible.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(notices, 1);
    window.close();
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(window.isVisible());
}

TEST(FeedBack, StepLetsAPendingCancelRun)
{
    TfrmRLFeedBack window(u"t"_s);
    window.show();
    // The click is queued on a zero-delay timer, so it runs only when events are processed.
    // Cancelled turns true only after Step, which shows that Step processes pending events, and
    // Step still does not throw.
    QTimer::singleShot(0, window.BitBtnCancel(), [&] {
        QTest::mouseClick(window.BitBtnCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(window.Cancelled());
    EXPECT_NO_THROW(window.Step());  // cancelling is the owner's to act on
    EXPECT_TRUE(window.Cancelled());
}

}  // namespace
}  // namespace rl
