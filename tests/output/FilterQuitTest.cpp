// In a binary of its own: the application's quit request that this test
// makes must not reach the other tests.

#include "FilterFixture.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

TEST(FilterQuit, TheApplicationEndsOnlyAfterABackgroundSaveIsWritten)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"note.rec"_s);
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::addNumberedPages(store, 4);
    test::RecordingFilter filter;
    filter.setFileName(fileName);
    filter.onPage = [](const QString&) { QThread::msleep(30); };
    filter.RunOverPages(store, 1, -1, true);
    // As the program does when its preview window closes.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_EQ(backgroundRunCount(), 0);
    EXPECT_FALSE(filter.Running());
    EXPECT_EQ(filter.calls().last(), u"finish"_s);
    EXPECT_TRUE(QFile::exists(fileName));
}

}  // namespace
}  // namespace rl
