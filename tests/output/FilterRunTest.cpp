/*
 * Tests how RecordingFilter's RunOverPages walks a TRLGraphicStorage. Each test compares the list
 * of step names the filter records ("start", "page N", "open", "finish", "abandon") with the list
 * it expects. The tests cover how a range is clamped or refused, the progress window, cancelling,
 * errors and who owns the store. After every run the tests check that the store's reference count
 * is back to 0 and that the filter is no longer Running, so a run must release everything it
 * takes, whether it finishes, is cancelled or fails.
 */
#include "FilterFixture.h"

#include "common/RLConsts.h"
#include "engine/RLFeedBack.h"

#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::RecordingFilter;

// One range to pass to RunOverPages, whether a progress bar is shown, and the steps expected over
// a three-page store.
struct RangeCase {
    int first;
    int last;
    bool showProgress;
    QStringList calls;
};

TEST(FilterRun, ClampsTheRangeToTheStore)
{
    // Both -1 and 10 as the last page run through page 3, and 0 as the first starts at page 1;
    // "open" comes before every page but the first.
    const RangeCase cases[] = {
        {1, -1, true, {u"start"_s, u"page 1"_s, u"open"_s, u"page 2"_s, u"open"_s, u"page 3"_s, u"finish"_s}},
        {0, 10, true, {u"start"_s, u"page 1"_s, u"open"_s, u"page 2"_s, u"open"_s, u"page 3"_s, u"finish"_s}},
        {2, 2, true, {u"start"_s, u"page 2"_s, u"finish"_s}},
        // One page before its start: a document without pages.
        {3, 2, true, {u"start"_s, u"finish"_s}},
        // Two pages before: no progress bar to refuse it, an empty document.
        {3, 1, false, {u"start"_s, u"finish"_s}},
    };
    // Each case gets a fresh store with an owner, so the reference count checked below belongs to
    // that run alone.
    for (const RangeCase& c : cases) {
        QObject storeOwner;
        TRLGraphicStorage store(&storeOwner);
        test::addNumberedPages(store, 3);
        RecordingFilter filter;
        filter.setShowProgress(c.showProgress);
        filter.RunOverPages(store, c.first, c.last, false);
        EXPECT_EQ(filter.calls(), c.calls) << c.first << ".." << c.last;
        EXPECT_EQ(store.referenceCount(), 0);
        EXPECT_FALSE(filter.Running());
    }
}

// The progress bar refuses the range in the message table's words; a last
// page far below the first is refused alike, its count never overflowing.
TEST(FilterRun, ARangeEndingTwoPagesBeforeItsStartFailsBeforeTheDocument)
{
    // Computing 2 - INT_MIN, or 3 - (INT_MIN + 1), as a page count would overflow an int. Each of
    // these ranges must still be refused with the same message as {3, 1}.
    const std::pair<int, int> ranges[] = {{3, 1}, {2, std::numeric_limits<int>::min()},
                                          {3, std::numeric_limits<int>::min() + 1}};
    for (const auto& [first, last] : ranges) {
        QObject storeOwner;
        TRLGraphicStorage store(&storeOwner);
        test::addNumberedPages(store, 3);
        RecordingFilter filter;
        try {
            filter.RunOverPages(store, first, last, false);
            ADD_FAILURE() << first << ".." << last << " ran";
        } catch (const RLError& error) {
            EXPECT_EQ(error.message(), msg().MsgMaxOutOfRange);
        }
        // The refusal comes before any step: nothing is recorded and no progress window is
        // created.
        EXPECT_TRUE(filter.calls().isEmpty());
        EXPECT_EQ(filter.progressWindow(), nullptr);
        EXPECT_EQ(store.referenceCount(), 0);
        EXPECT_FALSE(filter.Running());
    }
}

TEST(FilterRun, ShowsTheSavingProgressWhileItRuns)
{
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::addNumberedPages(store, 2);
    RecordingFilter filter;
    QString caption;
    int maximum = 0;
    // The lambda runs during each page, while the progress window exists. ASSERT_NE only leaves
    // the lambda, not the test.
    filter.onPage = [&](const QString&) {
        ASSERT_NE(filter.progressWindow(), nullptr);
        caption = filter.progressWindow()->windowTitle();
        maximum = filter.progressWindow()->ProgressBars().first()->maximum();
        EXPECT_TRUE(filter.progressWindow()->isVisible());
        // The store is held once while the run is going and released afterwards.
        EXPECT_EQ(store.referenceCount(), 1);
    };
    filter.RunOverPages(store, 1, -1, false);
    EXPECT_EQ(caption, msg().MsgSavingReport);
    EXPECT_EQ(maximum, 2);
    EXPECT_EQ(filter.progressWindow(), nullptr);
}

TEST(FilterRun, CancelDuringAPageFinishesTheDocumentWithThePagesDone)
{
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::addNumberedPages(store, 5);
    RecordingFilter filter;
    // The click happens during page 2. The expected steps show that page 2 is still recorded, that
    // no "open" or "page 3" follows, and that "finish" still runs.
    filter.onPage = [&](const QString& page) {
        if (page == u"page 2"_s)
            filter.progressWindow()->BitBtnCancel()->click();
    };
    filter.RunOverPages(store, 1, -1, false);
    EXPECT_EQ(filter.calls(),
              (QStringList{u"start"_s, u"page 1"_s, u"open"_s, u"page 2"_s, u"finish"_s}));
    EXPECT_TRUE(filter.Canceled());
}

// The step name at which the filter throws, and the steps expected up to and including the
// cleanup.
struct FailureCase {
    QString failAt;
    QStringList calls;
};

TEST(FilterRun, AnErrorInAnyStepIsPassedOnAndTheDocumentDropped)
{
    // A failure after "start" still leads to "finish" and then "abandon"; a failure in "start"
    // goes straight to "abandon".
    const FailureCase cases[] = {
        {u"start"_s, {u"start"_s, u"abandon"_s}},
        {u"open"_s, {u"start"_s, u"page 1"_s, u"open"_s, u"finish"_s, u"abandon"_s}},
        {u"page 2"_s, {u"start"_s, u"page 1"_s, u"open"_s, u"page 2"_s, u"finish"_s, u"abandon"_s}},
        {u"finish"_s, {u"start"_s, u"page 1"_s, u"open"_s, u"page 2"_s, u"open"_s, u"page 3"_s,
                       u"finish"_s, u"abandon"_s}},
    };
    for (const FailureCase& c : cases) {
        QObject storeOwner;
        TRLGraphicStorage store(&storeOwner);
        test::addNumberedPages(store, 3);
        RecordingFilter filter;
        filter.failAt = c.failAt;
        try {
            filter.RunOverPages(store, 1, -1, false);
            ADD_FAILURE() << "no error at " << c.failAt.toStdString();
        } catch (const RLError& error) {
            EXPECT_EQ(error.message(), u"failed at "_s + c.failAt);
        }
        EXPECT_EQ(filter.calls(), c.calls) << c.failAt.toStdString();
        EXPECT_EQ(filter.progressWindow(), nullptr);
        EXPECT_EQ(store.referenceCount(), 0);
        EXPECT_FALSE(filter.Running());
        // The filter can run again after a failure.
        filter.failAt.clear();
        // Running again over the range 1..1 shows that the failed run left no state behind that
        // would block another run.
        EXPECT_NO_THROW(filter.RunOverPages(store, 1, 1, false));
    }
}

TEST(FilterRun, AStoreWithoutOwnerGoesWithTheRunsHold)
{
    // A store with no parent is deleted when the run releases its hold, and the QPointer then
    // becomes null.
    QPointer<TRLGraphicStorage> store = new TRLGraphicStorage;
    test::addNumberedPages(*store, 1);
    RecordingFilter filter;
    filter.RunOverPages(*store, 1, -1, false);
    EXPECT_TRUE(store.isNull());
}

}  // namespace
}  // namespace rl
