#include "EnvironmentScope.h"
#include "common/RLError.h"
#include "pages/RLMetaFile.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

std::unique_ptr<TRLGraphicSurface> numberedPage(int number)
{
    auto page = std::make_unique<TRLGraphicSurface>();
    page->setWidth(794);
    page->setHeight(1123);
    page->TextRect({0, 0, 100, 20}, 0, 0, u"Página %1"_s.arg(number), mtaLeft, mtlTop, tfKeepWhole);
    return page;
}

QString firstText(const TRLGraphicSurface& page)
{
    return static_cast<const TRLTextObject&>(page.object(0)).text();
}

void addPages(TRLGraphicStorage& store, int count)
{
    for (int i = 0; i < count; ++i)
        store.AddPage(numberedPage(store.PageCount()));
}

TEST(GraphicStorage, KeepsTheLastFivePagesAndReadsOthersFromTheFile)
{
    TRLGraphicStorage store;
    addPages(store, 6);
    EXPECT_EQ(store.PageCount(), 6);
    EXPECT_EQ(store.cachedPageIndexes(), (QList<int>{1, 2, 3, 4, 5}));
    {
        const TRLPageLock page = store.GetPage(0);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->storeIndex(), 0);
        EXPECT_EQ(page->storage(), &store);
        EXPECT_FALSE(page->isModified());
        EXPECT_EQ(firstText(*page), u"Página 0"_s);
    }
    EXPECT_EQ(store.cachedPageIndexes(), (QList<int>{2, 3, 4, 5, 0}));
    const TRLPageLock cached = store.GetPage(3);
    EXPECT_EQ(firstText(*cached), u"Página 3"_s);
}

TEST(GraphicStorage, OutOfRangePagesAreNone)
{
    TRLGraphicStorage store;
    EXPECT_FALSE(store.GetPage(0));
    addPages(store, 2);
    EXPECT_FALSE(store.GetPage(-1));
    EXPECT_FALSE(store.GetPage(store.PageCount()));
    EXPECT_FALSE(store.GetPage(1000));
    EXPECT_TRUE(store.GetPage(1));
}

TEST(GraphicStorage, AModifiedPageIsWrittenAgainBeforeItLeavesTheCache)
{
    TRLGraphicStorage store;
    addPages(store, 1);
    const qint64 sizeAfterOne = QFileInfo(store.temporaryFileName()).size();
    {
        TRLPageLock page = store.GetPage(0);
        page->FillRect({1, 2, 3, 4});
    }
    addPages(store, 4);
    const qint64 sizeBeforeEviction = QFileInfo(store.temporaryFileName()).size();
    addPages(store, 1);  // the sixth page pushes page 0 out
    const qint64 sizeAfterEviction = QFileInfo(store.temporaryFileName()).size();
    EXPECT_GT(sizeAfterEviction - sizeBeforeEviction, sizeAfterOne);  // a new page plus the rewrite

    const TRLPageLock reread = store.GetPage(0);
    ASSERT_EQ(reread->objectCount(), 2);
    EXPECT_EQ(reread->object(1).bounds(), (TRect{1, 2, 3, 4}));
}

TEST(GraphicStorage, AnUnchangedPageIsNotWrittenAgain)
{
    TRLGraphicStorage store;
    addPages(store, 5);
    const qint64 before = QFileInfo(store.temporaryFileName()).size();
    addPages(store, 1);
    const qint64 oneRecord = QFileInfo(store.temporaryFileName()).size() - before;
    EXPECT_EQ(before, 5 * oneRecord);
}

TEST(GraphicStorage, ADamagedRecordReadsAsNone)
{
    TRLGraphicStorage store;
    addPages(store, 7);  // pages 0 and 1 only in the file
    {
        QFile file(store.temporaryFileName());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(4);  // page 0's signature
        file.write("X");
        file.close();
    }
    EXPECT_FALSE(store.GetPage(0));
    const TRLPageLock page = store.GetPage(1);
    ASSERT_TRUE(page);
    EXPECT_EQ(firstText(*page), u"Página 1"_s);
}

// A copy comes from the cache where the page is there (with changes not yet
// written), from the file otherwise, and leaves the cache as it was.
TEST(GraphicStorage, ACopyOfAPageLeavesTheCacheAsItWas)
{
    TRLGraphicStorage store;
    addPages(store, 7);  // pages 0 and 1 only in the file
    {
        TRLPageLock page = store.GetPage(6);
        page->FillRect({1, 2, 3, 4});  // not yet written to the file
    }
    const QList<int> cached = store.cachedPageIndexes();
    for (const int index : {0, 6}) {
        SCOPED_TRACE(index);
        const std::unique_ptr<TRLGraphicSurface> copy = store.CopyPage(index);
        ASSERT_TRUE(copy);
        EXPECT_EQ(firstText(*copy), u"Página %1"_s.arg(index));
        EXPECT_EQ(copy->storeIndex(), index);
        EXPECT_EQ(copy->storage(), &store) << "for the store's macros";
        EXPECT_EQ(copy->objectCount(), index == 6 ? 2 : 1);
    }
    EXPECT_EQ(store.cachedPageIndexes(), cached);
    EXPECT_FALSE(store.CopyPage(-1));
    EXPECT_FALSE(store.CopyPage(7));
    {
        QFile file(store.temporaryFileName());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(4);  // page 0's signature
        file.write("X");
    }
    EXPECT_FALSE(store.CopyPage(0)) << "a damaged record copies as none";
}

TEST(GraphicStorage, APageInUseStaysWhileTheSameReaderFetchesOthers)
{
    TRLGraphicStorage store;
    addPages(store, 8);
    const TRLPageLock first = store.GetPage(0);
    for (int i = 1; i < 8; ++i)
        EXPECT_TRUE(store.GetPage(i));
    EXPECT_TRUE(store.cachedPageIndexes().contains(0));
    EXPECT_EQ(firstText(*first), u"Página 0"_s);
}

TEST(GraphicStorage, ClearForgetsPagesAndMacrosAndEmptiesTheFile)
{
    TRLGraphicStorage store;
    store.setTitle(u"Nota"_s);
    addPages(store, 7);
    store.Clear();
    EXPECT_EQ(store.PageCount(), 0);
    EXPECT_TRUE(store.cachedPageIndexes().isEmpty());
    EXPECT_TRUE(store.macros().isEmpty());
    EXPECT_EQ(QFileInfo(store.temporaryFileName()).size(), 0);
    addPages(store, 1);
    EXPECT_EQ(firstText(*store.GetPage(0)), u"Página 0"_s);
}

TEST(GraphicStorage, AWriterWaitsForAReaderToFinish)
{
    TRLGraphicStorage store;
    addPages(store, 1);
    std::atomic<bool> added{false};
    std::thread writer;
    {
        const TRLPageLock page = store.GetPage(0);
        writer = std::thread([&] {
            store.AddPage(numberedPage(1));
            added = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(added);
    }
    writer.join();
    EXPECT_TRUE(added);
    EXPECT_EQ(store.PageCount(), 2);
}

// While growing, pages added stay in memory until the reader takes them,
// and the preparation waits when the reader is kGrowingLead pages behind;
// once the reader is done it waits no more, and the pages it never took
// still read back.
TEST(GraphicStorage, AGrowingStoreWaitsForItsReaderUntilTheReaderIsDone)
{
    constexpr int lead = TRLGraphicStorage::kGrowingLead;
    TRLGraphicStorage store;
    store.BeginGrowing();
    std::atomic<int> added{0};
    std::thread preparation([&] {
        for (int i = 0; i < 3 * lead; ++i) {
            store.AddPage(numberedPage(i));
            ++added;
        }
    });
    for (int waited = 0; store.PageCount() < lead && waited < 1000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(store.PageCount(), lead);
    EXPECT_EQ(store.cachedPageIndexes().size(), lead);
    {
        const TRLPageLock first = store.WaitForPage(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(firstText(*first), u"Página 0"_s);
    }
    store.ReaderDone();
    preparation.join();
    store.EndGrowing();
    EXPECT_EQ(added, 3 * lead);
    EXPECT_LE(store.cachedPageIndexes().size(), TRLPageCache::kCapacity);
    EXPECT_FALSE(store.WaitForPage(3 * lead));
    const TRLPageLock middle = store.GetPage(lead + 1);
    ASSERT_TRUE(middle);
    EXPECT_EQ(firstText(*middle), u"Página %1"_s.arg(lead + 1));
}

// The reader draws the page it waited for while the preparation goes on: it
// adds pages, and may even empty the store (a report prepared again), which
// leaves the reader's page whole until the reader lets it go.
TEST(GraphicStorage, TheGrowingStoresReaderDrawsWhileThePreparationGoesOn)
{
    TRLGraphicStorage store;
    store.BeginGrowing();
    addPages(store, 1);
    TRLPageLock drawn = store.WaitForPage(0);
    ASSERT_TRUE(drawn);
    auto preparation = std::async(std::launch::async, [&] {
        addPages(store, 3);
        store.Clear();
        store.AddPage(numberedPage(7));
    });
    if (preparation.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "the preparation waited for the page being drawn";
        drawn = {};
    }
    preparation.get();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(firstText(*drawn), u"Página 0"_s);
    drawn = {};
    store.EndGrowing();
    EXPECT_FALSE(store.ReaderSawFinalValues());  // emptied after a page was taken
    const TRLPageLock first = store.GetPage(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(firstText(*first), u"Página 7"_s);
}

// Pages the reader took and the store dropped are gone: a copy of one, as
// the thumbnails ask, reads as none, as a damaged page does.
TEST(GraphicStorage, ADroppedPageCopiesAsNone)
{
    constexpr int pages = 3 * TRLPageCache::kCapacity;
    TRLGraphicStorage store;
    store.BeginGrowing(TRLGraphicStorage::TakenPages::Dropped);
    for (int i = 0; i < pages; ++i) {
        store.AddPage(numberedPage(i));
        EXPECT_TRUE(store.WaitForPage(i));
    }
    store.ReaderDone();
    store.EndGrowing();
    ASSERT_TRUE(store.PagesDropped());
    std::unique_ptr<TRLGraphicSurface> copy;
    EXPECT_NO_THROW(copy = store.CopyPage(0));
    EXPECT_FALSE(copy);
    EXPECT_FALSE(store.GetPage(0));
}

// The reader writes the pages it took to the temporary file; when that
// fails, the preparation hears of it at its next page and at its end.
TEST(GraphicStorage, APageTheReaderCannotWriteFailsThePreparation)
{
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const test::EnvironmentScope tmp("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    TRLGraphicStorage store;
    store.BeginGrowing();
    addPages(store, 2);
    std::thread reader([&] {
        EXPECT_TRUE(store.WaitForPage(0));
        EXPECT_TRUE(store.WaitForPage(1));  // page 1 taken: page 0 is written
    });
    reader.join();
    for (const auto& step : std::initializer_list<std::function<void()>>{[&] { addPages(store, 1); },
                                                                          [&] { store.FlushPages(); }}) {
        try {
            step();
            ADD_FAILURE() << "no error";
        } catch (const RLError& error) {
            EXPECT_TRUE(error.message().contains(u"Cannot create a temporary file"_s))
                << error.message().toStdString();
        }
    }
    store.EndGrowing();
}

TEST(GraphicStorage, WithoutAnOwnerTheLastHolderDestroysItAndItsFile)
{
    QPointer<TRLGraphicStorage> store = new TRLGraphicStorage;
    auto report = std::make_unique<QObject>();
    auto preview = std::make_unique<QObject>();
    store->AddReference(report.get());
    store->AddReference(preview.get());
    store->AddReference(preview.get());
    EXPECT_EQ(store->referenceCount(), 2);
    addPages(*store, 1);
    const QString fileName = store->temporaryFileName();
    EXPECT_TRUE(QFile::exists(fileName));

    store->ReleaseReference(report.get());
    ASSERT_TRUE(store);
    preview.reset();  // a destroyed holder is released
    EXPECT_FALSE(store);
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST(GraphicStorage, WithAnOwnerItOutlivesItsHolders)
{
    QObject report;
    QPointer<TRLGraphicStorage> store = new TRLGraphicStorage(&report);
    store->AddReference(&report);  // the owner is not a holder
    EXPECT_EQ(store->referenceCount(), 0);
    {
        QObject preview;
        store->AddReference(&preview);
    }
    EXPECT_TRUE(store);
}

}  // namespace
}  // namespace rl
