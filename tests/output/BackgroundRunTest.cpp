#include "FilterFixture.h"

#include "common/RLConsts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::RecordingFilter;

// Takes the messages of background errors for the length of a test.
class BackgroundRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = backgroundRunErrorHandler();
        backgroundRunErrorHandler() = [this](const QString& message) {
            EXPECT_EQ(QThread::currentThread(), qApp->thread());
            errors.append(message);
        };
    }
    void TearDown() override
    {
        WaitForBackgroundRuns();
        backgroundRunErrorHandler() = m_previous;
    }

    QStringList errors;

private:
    std::function<void(const QString&)> m_previous;
};

TEST_F(BackgroundRunTest, RunsOnItsOwnThreadWithTheProgressOnTheWindowThread)
{
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::addNumberedPages(store, 3);
    RecordingFilter filter;
    QThread* progressThread = nullptr;
    filter.onPage = [&](const QString&) {
        if (filter.progressWindow())
            progressThread = filter.progressWindow()->thread();
    };
    filter.RunOverPages(store, 1, -1, true);
    EXPECT_EQ(backgroundRunCount(), 1);
    WaitForBackgroundRuns();
    EXPECT_EQ(backgroundRunCount(), 0);
    EXPECT_EQ(filter.calls(), (QStringList{u"start"_s, u"page 1"_s, u"open"_s, u"page 2"_s,
                                           u"open"_s, u"page 3"_s, u"finish"_s}));
    EXPECT_NE(filter.pageThread(), qApp->thread());
    EXPECT_EQ(progressThread, qApp->thread());
    EXPECT_EQ(store.referenceCount(), 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(BackgroundRunTest, ASecondRunOfABusyFilterIsRefused)
{
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::addNumberedPages(store, 2);
    RecordingFilter filter;
    filter.setShowProgress(false);
    std::atomic<bool> release = false;
    filter.onPage = [&](const QString&) {
        while (!release)
            QThread::msleep(1);
    };
    filter.RunOverPages(store, 1, -1, true);
    try {
        filter.RunOverPages(store, 1, -1, false);
        ADD_FAILURE() << "the second run was not refused";
    } catch (const RLError& error) {
        EXPECT_TRUE(error.message().contains(msg().MsgFilterBusy)) << error.what();
    }
    EXPECT_THROW(filter.RunOverPages(store, 1, -1, true), RLError);
    release = true;
    WaitForBackgroundRuns();
    EXPECT_EQ(filter.calls().count(u"start"_s), 1);
    // Idle again, it runs.
    filter.RunOverPages(store, 1, 1, false);
    EXPECT_EQ(filter.calls().count(u"start"_s), 2);
}

TEST_F(BackgroundRunTest, AnErrorReachesTheWindowThreadAndTheFileIsRemoved)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"note.rec"_s);
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::addNumberedPages(store, 3);
    RecordingFilter filter;
    filter.setFileName(fileName);
    filter.failAt = u"page 3"_s;
    filter.RunOverPages(store, 1, -1, true);
    WaitForBackgroundRuns();
    EXPECT_EQ(errors, QStringList{u"failed at page 3"_s});
    EXPECT_TRUE(filter.calls().endsWith(u"abandon"_s));
    EXPECT_FALSE(QFile::exists(fileName));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(BackgroundRunTest, AFilterDestroyedDuringItsRunWaitsForIt)
{
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::addNumberedPages(store, 3);
    std::atomic<int> pagesDone = 0;
    {
        RecordingFilter filter;
        filter.onPage = [&pagesDone](const QString&) {
            QThread::msleep(20);
            ++pagesDone;
        };
        filter.RunOverPages(store, 1, -1, true);
    }
    EXPECT_EQ(pagesDone, 3);
    EXPECT_EQ(store.referenceCount(), 0);
}

}  // namespace
}  // namespace rl
