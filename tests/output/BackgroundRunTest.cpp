/*
 * Tests runs of a save filter over a page store when RunOverPages is asked for the background: the
 * call returns while pages are written on another thread, backgroundRunCount counts the runs still
 * going, and WaitForBackgroundRuns blocks until they end. The fixture collects background error
 * messages for each test and checks that they arrive on the application thread. The tests cover
 * where pages and progress run, refusing a busy filter, cleaning up the output file after an
 * error, and destroying the filter or the store during a run. Once runs end, the store's reference
 * count must be back at zero.
 */
#include "FilterFixture.h"

#include "common/RLConsts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <QPointer>

#include <atomic>
#include <mutex>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::RecordingFilter;

// Takes the messages of background errors for the length of a test.
class BackgroundRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler in place is kept so that TearDown can restore it and this test's handler
        // does not stay on for later tests.
        m_previous = backgroundRunErrorHandler();
        // The check makes a test fail if an error is reported straight from the run's own thread
        // instead of being passed to the application thread.
        backgroundRunErrorHandler() = [this](const QString& message) {
            EXPECT_EQ(QThread::currentThread(), qApp->thread());
            errors.append(message);
        };
    }
    void TearDown() override
    {
        // Waiting comes first so that no run still going can call a handler that captures this
        // fixture after it is gone.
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
    // The window is read while a page is written, so the thread recorded is the one the progress
    // window has during the run.
    filter.onPage = [&](const QString&) {
        if (filter.progressWindow())
            progressThread = filter.progressWindow()->thread();
    };
    // With three pages, the range 1 to -1 writes pages 1 through 3, as the expected calls below
    // show.
    filter.RunOverPages(store, 1, -1, true);
    EXPECT_EQ(backgroundRunCount(), 1);
    WaitForBackgroundRuns();
    EXPECT_EQ(backgroundRunCount(), 0);
    EXPECT_EQ(filter.calls(), (QStringList{u"start"_s, u"page 1"_s, u"open"_s, u"page 2"_s,
                                           u"open"_s, u"page 3"_s, u"finish"_s}));
    EXPECT_NE(filter.pageThread(), qApp->thread());
    EXPECT_EQ(progressThread, qApp->thread());
    // Zero means the finished run has let go of the store.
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
    // Page 1 is held here until release is set, so the filter stays busy through both refused
    // calls below.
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
    // The run is refused whether or not the second call asks for the background.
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
    // The run throws while writing its last page, so a file has been opened and partly written
    // before the failure.
    filter.failAt = u"page 3"_s;
    filter.RunOverPages(store, 1, -1, true);
    WaitForBackgroundRuns();
    EXPECT_EQ(errors, QStringList{u"failed at page 3"_s});
    EXPECT_TRUE(filter.calls().endsWith(u"abandon"_s));
    EXPECT_FALSE(QFile::exists(fileName));
    // The whole folder is listed, so any leftover partial or temporary file would also fail the
    // test.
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
        // The filter leaves scope at once, and its destructor calls WaitForRun, so all three pages
        // (20 ms each) are done before the check below.
        filter.RunOverPages(store, 1, -1, true);
    }
    EXPECT_EQ(pagesDone, 3);
    EXPECT_EQ(store.referenceCount(), 0);
}

TEST_F(BackgroundRunTest, AStoreWithoutAnOwnerGoesWithItsLastHolderNotBefore)
{
    // A store without an owner belongs to its holders: here a filter that is
    // destroyed during its run, and a preview that outlives it.
    QPointer<TRLGraphicStorage> store = new TRLGraphicStorage;
    test::addNumberedPages(*store, 3);
    auto preview = std::make_unique<QObject>();
    // The preview's reference keeps the ownerless store alive after the filter's run lets go of
    // it.
    store->AddReference(preview.get());
    std::atomic<int> pagesDone = 0;
    {
        RecordingFilter filter;
        filter.setShowProgress(false);
        filter.onPage = [&pagesDone](const QString&) {
            QThread::msleep(10);
            ++pagesDone;
        };
        filter.RunOverPages(*store, 1, -1, true);
    }
    EXPECT_EQ(pagesDone, 3);
    ASSERT_FALSE(store.isNull()) << "the preview still holds it";
    EXPECT_EQ(store->referenceCount(), 1);
    preview.reset();
    // A QPointer turns null when its object is deleted, so letting go of the last reference
    // deleted the store.
    EXPECT_TRUE(store.isNull());
}

TEST_F(BackgroundRunTest, AStoreDestroyedDuringARunWaitsForThePageInHandAndTheRunStopsThere)
{
    auto owner = std::make_unique<QObject>();
    auto* store = new TRLGraphicStorage(owner.get());
    test::addNumberedPages(*store, 5);
    RecordingFilter filter;
    filter.setShowProgress(false);
    std::mutex eventsMutex;
    QStringList events;
    std::atomic<bool> onPage = false;
    std::atomic<bool> release = false;
    filter.onPage = [&](const QString& text) {
        // This flag tells the main thread that page 1 is in hand before the callback starts to
        // block.
        onPage = true;
        while (!release)
            QThread::msleep(1);
        std::lock_guard lock(eventsMutex);
        events << text + u" done"_s;
    };
    filter.RunOverPages(*store, 1, -1, true);
    while (!onPage)
        QThread::msleep(1);
    // The page is let go only later, from elsewhere: this thread is held by
    // the store's destruction until then.
    std::thread releaser([&release] {
        QThread::msleep(100);
        release = true;
    });
    // Deleting the owner deletes the store, which blocks until the releaser lets page 1 go, so
    // "page 1 done" is recorded before "store gone".
    owner.reset();
    {
        std::lock_guard lock(eventsMutex);
        events << u"store gone"_s;
    }
    releaser.join();
    WaitForBackgroundRuns();
    EXPECT_EQ(events, (QStringList{u"page 1 done"_s, u"store gone"_s}));
    // The run ends with finish after page 1, not abandon, and no error is reported.
    EXPECT_EQ(filter.calls(), (QStringList{u"start"_s, u"page 1"_s, u"finish"_s}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u" | "_s).toStdString();
    EXPECT_FALSE(filter.Running());
    EXPECT_EQ(filter.Pages(), nullptr);
}

}  // namespace
}  // namespace rl
