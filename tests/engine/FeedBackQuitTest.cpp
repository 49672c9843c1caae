// In a binary of its own: the application's quit request that this test makes
// must not reach the other tests.

#include "engine/RLFeedBack.h"

#include "common/RLError.h"

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

TEST(FeedBackQuit, StepAbortsSilentlyWhenTheApplicationIsAskedToEnd)
{
    TfrmRLFeedBack window(u"t"_s);
    window.show();
    window.Step();
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    EXPECT_THROW(window.Step(), RLAbort);
    EXPECT_FALSE(window.Cancelled());
}

}  // namespace
}  // namespace rl
