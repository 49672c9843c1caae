#include "FilterFixture.h"

#include "common/RLError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::RecordingFilter;

// The calls of one document of count pages, as a serial run makes them.
QStringList documentCalls(int count)
{
    QStringList calls{u"start"_s};
    for (int page = 1; page <= count; ++page) {
        if (page > 1)
            calls.append(u"open"_s);
        calls.append(u"page %1"_s.arg(page));
    }
    calls.append(u"finish"_s);
    return calls;
}

QByteArray contentsOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Lets the preparation wait until the writing thread has written a page.
class PageSignal {
public:
    void written(const QString& text)
    {
        std::lock_guard lock(m_mutex);
        m_written.append(text);
        m_changed.notify_all();
    }
    bool waitFor(const QString& text)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_written.contains(text); });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_written;
};

class FilterPipeline : public ::testing::Test {
protected:
    QString fileName() const { return m_folder.filePath(u"out.rec"_s); }
    QStringList filesLeft() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QObject m_storeOwner;
    TRLGraphicStorage m_store{&m_storeOwner};
    RecordingFilter m_filter;
    PageSignal m_signal;

    void SetUp() override
    {
        m_filter.setShowProgress(false);
        m_filter.setFileName(fileName());
        m_filter.onPage = [this](const QString& text) { m_signal.written(text); };
    }

private:
    QTemporaryDir m_folder;
};

}  // namespace

// The first page is written while the preparation is still under way (it
// waits for it), and the file is the one a run after the preparation writes.
TEST_F(FilterPipeline, WritesEachPageWhileThePreparationGoesOn)
{
    bool firstWrittenDuringPreparation = false;
    const bool prepared = m_filter.RunWhilePreparing(m_store, [&] {
        test::addNumberedPages(m_store, 1);
        firstWrittenDuringPreparation = m_signal.waitFor(u"page 1"_s);
        test::addNumberedPages(m_store, 39);
        return true;
    });
    EXPECT_TRUE(prepared);
    EXPECT_TRUE(firstWrittenDuringPreparation);
    EXPECT_EQ(m_filter.calls(), documentCalls(40));
    EXPECT_EQ(contentsOf(fileName()), (documentCalls(40).join(u'\n') + u'\n').toUtf8());
    EXPECT_EQ(m_store.referenceCount(), 0);
    EXPECT_FALSE(m_filter.Running());
}

// A writer that fails while pages keep coming stops holding the preparation
// back; its error is raised once the preparation is over, with no file left.
TEST_F(FilterPipeline, AWriterFailingWhileThePreparationRunsLeavesNoFile)
{
    m_filter.failAt = u"page 2"_s;
    int pagesPrepared = 0;
    try {
        m_filter.RunWhilePreparing(m_store, [&] {
            // More pages than the writer may fall behind: they must not wait for it.
            test::addNumberedPages(m_store, 3 * TRLGraphicStorage::kGrowingLead);
            pagesPrepared = m_store.PageCount();
            return true;
        });
        ADD_FAILURE() << "the run did not fail";
    } catch (const RLError& error) {
        EXPECT_EQ(error.message(), u"failed at page 2"_s);
    }
    EXPECT_EQ(pagesPrepared, 3 * TRLGraphicStorage::kGrowingLead);
    EXPECT_EQ(m_filter.calls(), (QStringList{u"start"_s, u"page 1"_s, u"open"_s, u"page 2"_s, u"finish"_s,
                                             u"abandon"_s}));
    EXPECT_EQ(filesLeft(), QStringList());
    EXPECT_EQ(m_store.referenceCount(), 0);
    EXPECT_FALSE(m_filter.Running());
}

// A preparation that fails, by its error or by saying so, while the writer
// waits for the next page: the document is dropped and no file is left.
TEST_F(FilterPipeline, APreparationFailingWhileTheWriterWaitsLeavesNoFile)
{
    for (const bool throws : {true, false}) {
        SCOPED_TRACE(throws ? "error" : "false");
        RecordingFilter filter;
        filter.setShowProgress(false);
        filter.setFileName(fileName());
        PageSignal signal;
        filter.onPage = [&](const QString& text) { signal.written(text); };
        bool result = false;
        try {
            result = filter.RunWhilePreparing(m_store, [&] {
                test::addNumberedPages(m_store, 3);
                EXPECT_TRUE(signal.waitFor(u"page 3"_s));
                if (throws)
                    throw RLError(u"no data"_s);
                return false;
            });
            EXPECT_FALSE(throws) << "the error was not raised";
            EXPECT_FALSE(result);
        } catch (const RLError& error) {
            EXPECT_EQ(error.message(), u"no data"_s);
        }
        QStringList calls = documentCalls(3);
        calls.append(u"abandon"_s);
        EXPECT_EQ(filter.calls(), calls);
        EXPECT_EQ(filesLeft(), QStringList());
        EXPECT_EQ(m_store.referenceCount(), 0);
        EXPECT_FALSE(filter.Running());
    }
}

// A preparation that fails before its first page: no document at all.
TEST_F(FilterPipeline, APreparationFailingBeforeAnyPageStartsNoDocument)
{
    EXPECT_FALSE(m_filter.RunWhilePreparing(m_store, [] { return false; }));
    EXPECT_EQ(m_filter.calls(), QStringList());
    EXPECT_EQ(filesLeft(), QStringList());
}

namespace {

// Records the text each page shows, its macros resolved.
class DisplayFilter : public RecordingFilter {
public:
    QStringList shown;
    void RenderPage(TRLGraphicSurface& surface) override
    {
        shown.append(static_cast<const TRLTextObject&>(surface.object(0)).DisplayText());
        RecordingFilter::RenderPage(surface);
    }
};

void addPageShowing(TRLGraphicStorage& store, const QString& text)
{
    auto page = std::make_unique<TRLGraphicSurface>();
    page->TextRect({0, 0, 100, 20}, 0, 0, text, mtaLeft, mtlTop, tfKeepWhole);
    store.AddPage(std::move(page));
}

}  // namespace

// A page that shows a report-wide value known only at the end of the
// preparation ("of 3"): the document is written again once it is known, and
// only that one is kept. Known from the start, the document is written once.
TEST_F(FilterPipeline, APageThatReadAValueBeforeItsFinalOneIsWrittenAgain)
{
    struct Case {
        bool knownFromTheStart;
        QStringList shown;
        int documents;
    };
    const Case cases[] = {
        {false,
         {u"1 of {LastPageNumber}"_s, u"2 of {LastPageNumber}"_s, u"3 of {LastPageNumber}"_s, u"1 of 3"_s,
          u"2 of 3"_s, u"3 of 3"_s},
         2},
        {true, {u"1 of 3"_s, u"2 of 3"_s, u"3 of 3"_s}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knownFromTheStart);
        DisplayFilter filter;
        filter.setShowProgress(false);
        filter.setFileName(fileName());
        PageSignal signal;
        filter.onPage = [&](const QString& text) { signal.written(text); };
        ASSERT_TRUE(filter.RunWhilePreparing(m_store, [&] {
            if (c.knownFromTheStart)
                m_store.setLastPageNumber(3);
            for (int page = 1; page <= 3; ++page) {
                addPageShowing(m_store, u"%1 of {LastPageNumber}"_s.arg(page));
                EXPECT_TRUE(signal.waitFor(u"%1 of {LastPageNumber}"_s.arg(page)));
            }
            m_store.setLastPageNumber(3);
            return true;
        }));
        EXPECT_EQ(filter.shown, c.shown);
        const QStringList calls = filter.calls();
        EXPECT_EQ(calls.count(u"start"_s), c.documents);
        EXPECT_EQ(calls.count(u"finish"_s), c.documents);
        EXPECT_EQ(calls.count(u"abandon"_s), c.documents - 1);
        // The file kept is the last document's, whole.
        QStringList last = documentCalls(3);
        for (QString& call : last)
            call.replace(QRegularExpression(u"^page (\\d)$"_s), u"\\1 of {LastPageNumber}"_s);
        EXPECT_EQ(contentsOf(fileName()), (last.join(u'\n') + u'\n').toUtf8());
    }
}

// A store emptied after the writer took pages (a preparation that starts
// over), more than the writer may fall behind: the new pages do not wait for
// it, and the file is written again from the final pages.
TEST_F(FilterPipeline, AStoreEmptiedAfterPagesWereTakenIsWrittenAgain)
{
    constexpr int taken = TRLGraphicStorage::kGrowingLead + 2;
    constexpr int final = 2 * TRLGraphicStorage::kGrowingLead;
    ASSERT_TRUE(m_filter.RunWhilePreparing(m_store, [&] {
        test::addNumberedPages(m_store, taken);
        EXPECT_TRUE(m_signal.waitFor(u"page %1"_s.arg(taken)));
        m_store.Clear();
        test::addNumberedPages(m_store, final);
        return true;
    }));
    EXPECT_EQ(contentsOf(fileName()), (documentCalls(final).join(u'\n') + u'\n').toUtf8());
    EXPECT_EQ(m_filter.calls().mid(m_filter.calls().lastIndexOf(u"start"_s)), documentCalls(final));
}

// Pages not filed once written: the file is the same, and the store, no
// longer whole, is left empty; filed, every page can still be read. More
// pages than the store keeps in memory, so that pages do leave it.
TEST_F(FilterPipeline, PagesDroppedOnceWrittenGiveTheSameFileAndAnEmptyStore)
{
    constexpr int count = 40;
    for (const auto taken : {TRLGraphicStorage::TakenPages::Filed, TRLGraphicStorage::TakenPages::Dropped}) {
        const bool dropped = taken == TRLGraphicStorage::TakenPages::Dropped;
        SCOPED_TRACE(dropped);
        RecordingFilter filter;
        filter.setShowProgress(false);
        filter.setFileName(fileName());
        ASSERT_TRUE(filter.RunWhilePreparing(
            m_store,
            [&] {
                test::addNumberedPages(m_store, count);
                return true;
            },
            taken));
        EXPECT_EQ(contentsOf(fileName()), (documentCalls(count).join(u'\n') + u'\n').toUtf8());
        EXPECT_EQ(m_store.PageCount(), dropped ? 0 : count);
        for (int index = 0; index < m_store.PageCount(); ++index)
            EXPECT_TRUE(m_store.GetPage(index)) << index;
    }
}

// A document written again after its pages were dropped is prepared again
// for it, and the file is that document's, whole.
TEST_F(FilterPipeline, ADocumentWrittenAgainAfterItsPagesWereDroppedIsPreparedAgain)
{
    constexpr int count = 20;
    DisplayFilter filter;
    filter.setShowProgress(false);
    filter.setFileName(fileName());
    PageSignal signal;
    filter.onPage = [&](const QString& text) { signal.written(text); };
    int preparations = 0;
    ASSERT_TRUE(filter.RunWhilePreparing(
        m_store,
        [&] {
            ++preparations;
            for (int page = 1; page <= count; ++page) {
                addPageShowing(m_store, u"%1 of {LastPageNumber}"_s.arg(page));
                if (preparations == 1 && page == 1) {
                    EXPECT_TRUE(signal.waitFor(u"1 of {LastPageNumber}"_s));
                }
            }
            m_store.setLastPageNumber(count);
            return true;
        },
        TRLGraphicStorage::TakenPages::Dropped));
    EXPECT_EQ(preparations, 2);
    QStringList shownLast;
    for (int page = 1; page <= count; ++page)
        shownLast.append(u"%1 of %2"_s.arg(page).arg(count));
    EXPECT_EQ(filter.shown.mid(filter.shown.size() - count), shownLast);
    QStringList last = documentCalls(count);
    for (QString& call : last)
        call.replace(QRegularExpression(u"^page (\\d+)$"_s), u"\\1 of {LastPageNumber}"_s);
    EXPECT_EQ(contentsOf(fileName()), (last.join(u'\n') + u'\n').toUtf8());
}

}  // namespace rl
