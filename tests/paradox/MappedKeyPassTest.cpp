#include "WrittenTables.h"

#include "common/RLError.h"
#include "platform/db/BusErrorGuard.h"
#include "platform/db/MappedKeyPass.h"
#include "platform/db/MappedWindow.h"
#include "platform/db/ParadoxError.h"
#include "tests/support/ErrorOf.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterOptions;
using rl::platform::paradox::KeyMatcher;
using rl::platform::paradox::mappedKeyPass;
using rl::platform::paradox::ParadoxError;
using rl::platform::paradox::ParadoxTable;
using rl::platform::paradox::ReadOnlyFile;
using rl::test::cutShort;
using rl::test::readFile;
using rl::test::writeFile;

namespace {

constexpr qsizetype neverSplit = qsizetype(1) << 60;
constexpr qsizetype alwaysSplit = 0;
constexpr int tableHeaderSize = 2048;
constexpr int rows = 100000;
constexpr int perOrder = 7;

QString orderCode(int n)
{
    return u"O%1"_s.arg(n, 5, 10, QChar(u'0'));
}

// Items of orders "O00000" on, `perOrder` each, records of 90 bytes: with
// 100,000 rows, about 9 MB, so that the pass maps three windows.
ParadoxWriter itemsWriter(WriterOptions options, int rows, int perOrder)
{
    ParadoxWriter writer({{u"PEDIDO"_s, FieldKind::Alpha, 6}, {u"SEQ"_s, FieldKind::Long, 0},
                          {u"DESCRICAO"_s, FieldKind::Alpha, 80}},
                         options);
    for (int i = 0; i < rows; ++i)
        writer.addRecord({orderCode(i / perOrder), i % perOrder, u"item %1"_s.arg(i)});
    return writer;
}

WriterOptions blocksOf(int kib, bool reversed)
{
    WriterOptions options;
    options.blockSizeKiB = kib;
    options.reverseBlockPlacement = reversed;
    return options;
}

struct PassResult {
    std::optional<std::vector<qsizetype>> records;
    QString error;
};

std::shared_ptr<const ReadOnlyFile> openItems(const QString& path)
{
    return ReadOnlyFile::open(path, u"ITENS.DB"_s);
}

// The mapped pass over the file for the order, keyed as in table.
PassResult runPass(const ReadOnlyFile& file, const ParadoxTable& table, const QVariant& order, bool firstOnly,
                   qsizetype splitAbove, qsizetype windowSize = rl::platform::paradox::mappedWindowSize)
{
    const auto key = rl::test::firstFieldKey(table, order);
    const KeyMatcher matcher(table.fields(), key);
    PassResult result;
    result.error = rl::test::errorOf([&] {
        result.records = mappedKeyPass(file, table.header(), matcher, firstOnly, splitAbove, windowSize);
    });
    return result;
}

}  // namespace

// The mapped pass, on one thread or two, gives the records the checked pass
// over the same bytes in memory gives, in the same order: the first and
// last orders, orders at window edges, an absent one, and the first match
// only. Blocks of 3 KiB straddle the ends of the windows; blocks laid out in
// the reverse of their chain make the chain run against file order.
TEST(MappedKeyPass, FindsWhatTheCheckedPassFinds)
{
    const struct {
        const char* layout;
        WriterOptions options;
    } layouts[] = {
        {"4 KiB blocks in chain order", blocksOf(4, false)},
        {"3 KiB blocks, straddling the windows", blocksOf(3, false)},
        {"blocks laid out against the chain", blocksOf(4, true)},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.layout);
        const rl::test::TableFolder folder;
        const ParadoxWriter writer = itemsWriter(layout.options, rows, perOrder);
        folder.write(u"ITENS.DB"_s, writer);
        const QString path = folder.filePath(u"ITENS.DB"_s);
        ASSERT_GT(QFileInfo(path).size(), 8 * 1024 * 1024);
        const ParadoxTable inMemory(readFile(path), std::nullopt, u"ITENS.DB"_s);
        const QVariant orders[] = {orderCode(0), orderCode(rows / perOrder / 2), orderCode((rows - 1) / perOrder),
                                   orderCode(rows / perOrder + 5), u"O"_s, QVariant()};
        for (const QVariant& order : orders) {
            for (const bool firstOnly : {false, true}) {
                const auto expected = inMemory.find(rl::test::firstFieldKey(inMemory, order), firstOnly).records;
                for (const qsizetype split : {neverSplit, alwaysSplit}) {
                    SCOPED_TRACE(order.toString().toStdString() + (firstOnly ? " first only" : "")
                                 + (split == alwaysSplit ? " on two threads" : ""));
                    const PassResult result = runPass(*openItems(path), inMemory, order, firstOnly, split);
                    ASSERT_TRUE(result.records.has_value()) << result.error.toStdString();
                    EXPECT_EQ(*result.records, expected);
                }
            }
        }
    }
}

// Windows of a kilobyte, one page or three: a small table spans many
// mappings, with its 1 KiB blocks straddling their ends, and gives what the
// checked pass gives, on one thread or two.
TEST(MappedKeyPass, SmallWindowsFindWhatTheCheckedPassFinds)
{
    const qsizetype page = sysconf(_SC_PAGESIZE);
    constexpr int smallRows = 2000;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "blocks laid out against the chain" : "blocks in chain order");
        const rl::test::TableFolder folder;
        folder.write(u"ITENS.DB"_s, itemsWriter(blocksOf(1, reversed), smallRows, 3));
        const QString path = folder.filePath(u"ITENS.DB"_s);
        const ParadoxTable inMemory(readFile(path), std::nullopt, u"ITENS.DB"_s);
        for (const int order : {0, smallRows / 6, (smallRows - 1) / 3, smallRows}) {
            for (const bool firstOnly : {false, true}) {
                const auto expected = inMemory.find(rl::test::firstFieldKey(inMemory, orderCode(order)), firstOnly).records;
                for (const qsizetype window : {qsizetype(1024), page, 3 * page}) {
                    for (const qsizetype split : {neverSplit, alwaysSplit}) {
                        SCOPED_TRACE(u"%1 in windows of %2 bytes%3%4"_s.arg(orderCode(order)).arg(window)
                                         .arg(firstOnly ? u", first only"_s : QString())
                                         .arg(split == alwaysSplit ? u", two threads"_s : QString())
                                         .toStdString());
                        const PassResult result =
                            runPass(*openItems(path), inMemory, orderCode(order), firstOnly, split, window);
                        ASSERT_TRUE(result.records.has_value()) << result.error.toStdString();
                        EXPECT_EQ(*result.records, expected);
                    }
                }
            }
        }
    }
}

// Damage on the chain is left to the checked pass, so that a table read
// from its file gives the very error the same bytes give read in memory;
// a damaged block off the chain does not matter to either.
TEST(MappedKeyPass, DamagedChainGivesTheErrorOfTheCheckedPass)
{
    constexpr int blockSize = 1024;
    const auto blockAt = [](int block) { return tableHeaderSize + qsizetype(block - 1) * blockSize; };
    const auto put16 = [](QByteArray& bytes, qsizetype at, int value) {
        qToLittleEndian<quint16>(quint16(value), bytes.data() + at);
    };
    const struct {
        const char* damage;
        std::function<void(QByteArray&)> apply;
        bool fallsBack;  // the mapped pass cannot answer alone
    } cases[] = {
        {"chain loops back", [&](QByteArray& t) { put16(t, blockAt(5), 2); }, true},
        {"chain points past the last block", [&](QByteArray& t) { put16(t, blockAt(3), 60000); }, true},
        {"chain points past the end of the file",
         [&](QByteArray& t) { put16(t, 0x0C, 90); put16(t, blockAt(3), 90); }, true},
        {"impossible record count on the chain", [&](QByteArray& t) { put16(t, blockAt(4) + 4, 30000); }, true},
        {"file cut inside the last block's only record", [&](QByteArray& t) { t.truncate(blockAt(10) + 50); },
         true},
        {"chain ends early, the blocks after it damaged",
         [&](QByteArray& t) { put16(t, blockAt(6), 0); put16(t, blockAt(8) + 4, 30000); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const rl::test::TableFolder folder;
        folder.write(u"ITENS.DB"_s, itemsWriter(blocksOf(1, false), 100, 3));
        const QString path = folder.filePath(u"ITENS.DB"_s);
        QByteArray bytes = readFile(path);
        c.apply(bytes);
        writeFile(path, bytes);

        const ParadoxTable inMemory(bytes, std::nullopt, u"ITENS.DB"_s);
        const auto fromFile = ParadoxTable::open(path);
        for (const int order : {1, 30}) {
            const auto key = rl::test::firstFieldKey(inMemory, orderCode(order));
            std::vector<qsizetype> expected;
            QString expectedError = rl::test::errorOf([&] { expected = inMemory.find(key).records; });
            std::vector<qsizetype> found;
            const QString error = rl::test::errorOf([&] { found = fromFile->find(key).records; });
            EXPECT_EQ(error, expectedError.replace(u"ITENS.DB"_s, path));
            EXPECT_EQ(found, expected);
            EXPECT_EQ(!runPass(*openItems(path), inMemory, orderCode(order), false, neverSplit).records, c.fallsBack);
        }
    }
}

// A file cut short between open and pass, on either thread of a split
// pass: the error a read would give, naming the file, and no crash.
TEST(MappedKeyPass, FileCutShortBeforeThePassIsTheReadError)
{
    const rl::test::TableFolder folder;
    folder.write(u"ITENS.DB"_s, itemsWriter(blocksOf(4, false), rows, perOrder));
    const QString path = folder.filePath(u"ITENS.DB"_s);
    const qint64 size = QFileInfo(path).size();
    const ParadoxTable inMemory(readFile(path), std::nullopt, u"ITENS.DB"_s);
    const struct {
        const char* cut;
        qint64 size;
        qsizetype split;
    } cases[] = {
        {"to nothing", 0, neverSplit},
        {"to its header, two threads", tableHeaderSize, alwaysSplit},
        {"in its second half, which the second thread reads", size * 3 / 4, alwaysSplit},
        {"inside its last window", size - 5000, neverSplit},
        {"inside its first window's last page", 4 * 1024 * 1024 - 100, neverSplit},
    };
    const QByteArray original = readFile(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        writeFile(path, original);
        const auto file = openItems(path);
        cutShort(path, c.size);
        const QString error = runPass(*file, inMemory, orderCode((rows - 1) / perOrder), false, c.split).error;
        EXPECT_TRUE(error.startsWith(u"ITENS.DB: "_s)) << error.toStdString();
        EXPECT_TRUE(error.contains(u"cut short"_s)) << error.toStdString();
    }
}

// Another program cuts the file short while passes run: each pass gives
// the records or the read error, never a crash, and once the file is short
// every pass gives the error.
TEST(MappedKeyPass, FileCutShortDuringPassesIsTheReadError)
{
    const rl::test::TableFolder folder;
    folder.write(u"ITENS.DB"_s, itemsWriter(blocksOf(4, false), rows, perOrder));
    const QString path = folder.filePath(u"ITENS.DB"_s);
    const ParadoxTable inMemory(readFile(path), std::nullopt, u"ITENS.DB"_s);
    const QVariant order = orderCode(3000);
    const auto expected = inMemory.find(rl::test::firstFieldKey(inMemory, order)).records;
    const auto file = openItems(path);

    std::atomic<bool> passing = false;
    std::thread cutter([&] {
        while (!passing)
            std::this_thread::yield();
        QFile(path).resize(tableHeaderSize + 4096);
    });
    int errors = 0;
    for (int pass = 0; pass < 50; ++pass) {
        passing = true;
        for (const qsizetype split : {neverSplit, alwaysSplit}) {
            const PassResult result = runPass(*file, inMemory, order, false, split);
            if (result.error.isEmpty()) {
                ASSERT_TRUE(result.records.has_value());
                EXPECT_EQ(*result.records, expected);
            } else {
                EXPECT_TRUE(result.error.contains(u"cut short"_s)) << result.error.toStdString();
                ++errors;
            }
        }
    }
    cutter.join();
    EXPECT_GE(errors, 90);  // all but those done before the cut
}

// A bus error raised outside any guard is not swallowed: the process dies
// of it as it would without the handler (or a sanitizer reports it).
TEST(MappedKeyPassDeathTest, BusErrorOutsideTheGuardStillEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const rl::test::TableFolder folder;
    folder.write(u"ITENS.DB"_s, itemsWriter(blocksOf(4, false), 100, 3));
    const QString path = folder.filePath(u"ITENS.DB"_s);
    const auto readAfterCut = [&] {
        auto nothing = [] {};
        rl::platform::paradox::runCatchingBusError(nothing);  // installs the handler
        const auto file = openItems(path);
        const rl::platform::paradox::MappedWindow window(*file, 0, file->size());
        QFile(path).resize(0);
        std::printf("%d\n", int(*window.at(tableHeaderSize)));
    };
    EXPECT_DEATH(readAfterCut(), "");
}
