#include "ShopTables.h"
#include "TestPaths.h"

#include "platform/db/ParadoxError.h"
#include "platform/db/RawKey.h"

#include <QDirIterator>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterOptions;
using rl::platform::TDataSource;
using rl::platform::TTable;
using rl::platform::paradox::KeyValues;
using rl::platform::paradox::Matches;
using rl::platform::paradox::ParadoxTable;
using rl::platform::paradox::SearchRoute;
using rl::test::readFile;
using rl::test::writeFile;

namespace {

constexpr int lastOrder = 80;

QString orderCode(int n)
{
    return u"O%1"_s.arg(n, 3, 10, QChar(u'0'));
}

// Items of the even orders "O002" to "O080"; "O026", "O052" and "O078" have
// none, the others 1 to 12, some sharing a SEQ. Records are added out of key
// order, and 31 fit in a 1 KiB block, so orders straddle blocks.
ParadoxWriter itemsWriter(WriterOptions options)
{
    options.blockSizeKiB = 1;
    ParadoxWriter writer({{u"PEDIDO"_s, FieldKind::Alpha, 6}, {u"COD_PRODUTO"_s, FieldKind::Alpha, 10},
                          {u"SEQ"_s, FieldKind::Number, 0}, {u"QUANTIDADE"_s, FieldKind::Number, 0}},
                         options);
    for (int n = lastOrder; n >= 2; n -= 2) {
        for (int i = 0; i < (n * 7) % 13; ++i)
            writer.addRecord({orderCode(n), u"P%1"_s.arg((i * 3) % 17), double((i * 5) % 4 + 1), double(n + i)});
    }
    return writer;
}

WriterOptions keyedOn(int fields, bool reversed = false, bool index = true)
{
    WriterOptions options;
    options.keyFieldCount = fields;
    options.reverseBlockPlacement = reversed;
    options.primaryIndex = index;
    return options;
}

// The records of an order by reading the table through, in record order.
std::vector<qsizetype> readThrough(const ParadoxTable& table, const QString& code)
{
    std::vector<qsizetype> records;
    for (int r = 0; r < table.recordCount(); ++r) {
        if (table.value(r, 0).toString() == code)
            records.push_back(table.recordOffset(r));
    }
    return records;
}

// Looks up every order from before the first to past the last, present,
// absent between present ones, and present without items, each compared
// with a read through the table; returns the routes taken.
std::set<SearchRoute> lookUpEveryOrder(const ParadoxTable& table)
{
    std::set<SearchRoute> routes;
    for (int n = 0; n <= lastOrder + 2; ++n) {
        SCOPED_TRACE(orderCode(n).toStdString());
        const auto expected = readThrough(table, orderCode(n));
        const Matches all = table.find(rl::test::firstFieldKey(table, orderCode(n)));
        EXPECT_EQ(all.records, expected);
        const Matches first = table.find(rl::test::firstFieldKey(table, orderCode(n)), true);
        EXPECT_EQ(first.records, expected.empty() ? expected : decltype(expected){expected.front()});
        routes.insert(all.route);
    }
    return routes;
}

void put16(QByteArray& bytes, qsizetype at, int value)
{
    qToLittleEndian<quint16>(quint16(value), bytes.data() + at);
}

}  // namespace

TEST(KeySearch, EveryWayFindsTheRecordsAReadThroughFinds)
{
    const struct {
        const char* layout;
        WriterOptions options;
        SearchRoute route;  // the way most lookups take
    } cases[] = {
        {"keyed, with its index", keyedOn(2), SearchRoute::PrimaryIndex},
        {"keyed, with its index, blocks split over time", keyedOn(2, true), SearchRoute::PrimaryIndex},
        {"keyed, no index", keyedOn(2, false, false), SearchRoute::FileOrder},
        {"keyed, no index, blocks split over time", keyedOn(2, true, false), SearchRoute::ChainOrder},
        {"unkeyed", WriterOptions(), SearchRoute::KeyPass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const rl::test::TableFolder folder;
        folder.write(u"ITENS.DB"_s, itemsWriter(c.options));
        const auto table = ParadoxTable::open(folder.filePath(u"ITENS.DB"_s));
        ASSERT_GT(table->header().fileBlocks, 6);
        const std::set<SearchRoute> routes = lookUpEveryOrder(*table);
        EXPECT_TRUE(routes.count(c.route)) << int(*routes.begin());
        // Only a layout the guess cannot serve goes on to the walk along the chain.
        EXPECT_FALSE(routes.count(SearchRoute::KeyPass) && c.route != SearchRoute::KeyPass);
    }
}

// The pass over an unkeyed table matches whole values: a value that another
// begins with is not the other, bytes after an alpha value's NUL do not
// count, an empty key finds the null values, and every field of a longer
// key must match.
TEST(KeySearch, KeyPassMatchesWholeValuesOnly)
{
    ParadoxWriter writer({{u"NAME"_s, FieldKind::Alpha, 5}, {u"N"_s, FieldKind::Long, 0}}, WriterOptions());
    const std::vector<std::pair<QVariant, int>> rows{
        {u"AB"_s, 1}, {u"A"_s, 1}, {u"ABC"_s, 2}, {QVariant(), 1}, {u"AB"_s, 2}, {u"B"_s, 1}};
    for (const auto& [name, n] : rows)
        writer.addRecord({name, n});
    QByteArray bytes = writer.tableBytes(u"T.DB"_s);
    const ParadoxTable clean(bytes, std::nullopt, u"T.DB"_s);
    bytes[clean.recordOffset(1) + 2] = 'Z';  // "A", NUL, then a stray byte
    const ParadoxTable table(bytes, std::nullopt, u"T.DB"_s);

    const auto stored = [&](int column, const QVariant& value) {
        return *rl::platform::rawKey(table.fields()[column], value, table.codePage());
    };
    const struct {
        const char* sought;
        KeyValues key;
        std::vector<int> rows;
    } cases[] = {
        {"A", {{0}, {stored(0, u"A"_s)}}, {1}},
        {"AB", {{0}, {stored(0, u"AB"_s)}}, {0, 4}},
        {"ABC", {{0}, {stored(0, u"ABC"_s)}}, {2}},
        {"ABCDE, longer than any", {{0}, {stored(0, u"ABCDE"_s)}}, {}},
        {"null", {{0}, {stored(0, QVariant())}}, {3}},
        {"AB and 2", {{0, 1}, {stored(0, u"AB"_s), stored(1, 2)}}, {4}},
        {"1 alone", {{1}, {stored(1, 1)}}, {0, 1, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sought);
        std::vector<qsizetype> expected;
        for (const int row : c.rows)
            expected.push_back(table.recordOffset(row));
        const Matches found = table.find(c.key);
        EXPECT_EQ(found.route, SearchRoute::KeyPass);
        EXPECT_EQ(found.records, expected);
    }
}

TEST(KeySearch, StaleOrDamagedIndexFallsBackToTheRecords)
{
    // The index of the table when it held only the orders from "O040" on:
    // its entries name blocks that now hold other orders.
    ParadoxWriter older({{u"PEDIDO"_s, FieldKind::Alpha, 6}, {u"COD_PRODUTO"_s, FieldKind::Alpha, 10},
                         {u"SEQ"_s, FieldKind::Number, 0}, {u"QUANTIDADE"_s, FieldKind::Number, 0}},
                        [] { WriterOptions o = keyedOn(2); o.blockSizeKiB = 1; return o; }());
    for (int n = 40; n <= lastOrder; n += 2) {
        for (int i = 0; i < 12; ++i)
            older.addRecord({orderCode(n), u"P%1"_s.arg(i), 1.0, 1.0});
    }
    const QByteArray staleIndex = older.indexBytes();
    constexpr qsizetype entries = 2048 + 6;
    constexpr int entrySize = 6 + 10 + 6;

    const struct {
        const char* damage;
        std::function<void(QByteArray&)> apply;
    } cases[] = {
        {"index older than the table", [&](QByteArray& px) { px = staleIndex; }},
        {"root block past the end", [](QByteArray& px) { put16(px, 0x1E, 500); }},
        {"index cut inside its header", [](QByteArray& px) { px.truncate(0x40); }},
        {"index cut inside its entries", [](QByteArray& px) { px.truncate(entries + 30); }},
        {"every entry naming block 1",
         [](QByteArray& px) {
             for (int i = 0; i < 8; ++i) {
                 px[entries + i * entrySize + 16] = char(0x80);
                 px[entries + i * entrySize + 17] = 1;
             }
         }},
        {"entries naming blocks past the table", [](QByteArray& px) { px[entries + 16] = char(0xFF); }},
        {"index of a table keyed otherwise", [](QByteArray& px) { px[0x21] = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const rl::test::TableFolder folder;
        folder.write(u"ITENS.DB"_s, itemsWriter(keyedOn(2)));
        QByteArray index = readFile(folder.filePath(u"ITENS.PX"_s));
        ASSERT_FALSE(index.isEmpty());
        c.apply(index);
        writeFile(folder.filePath(u"ITENS.PX"_s), index);
        const auto table = ParadoxTable::open(folder.filePath(u"ITENS.DB"_s));
        const std::set<SearchRoute> routes = lookUpEveryOrder(*table);
        EXPECT_TRUE(routes.count(SearchRoute::FileOrder));
    }
}

// A master range, put in the order asked for where it goes on past the key
// (SEQ, then product, while the key is order and product).
TEST(KeySearch, MasterRangeComesInTheRequestedOrderWhateverTheLayout)
{
    const struct {
        const char* layout;
        WriterOptions options;
    } cases[] = {
        {"keyed, with its index", keyedOn(2)},
        {"keyed, no index, blocks split over time", keyedOn(2, true, false)},
        {"unkeyed", WriterOptions()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const rl::test::TableFolder folder;
        folder.write(u"ITENS.DB"_s, itemsWriter(c.options));
        ParadoxWriter orders({{u"CODIGO"_s, FieldKind::Alpha, 6}}, keyedOn(1));
        for (int n = 0; n <= lastOrder + 2; ++n)
            orders.addRecord({orderCode(n)});
        folder.write(u"PEDIDOS.DB"_s, orders);

        QObject owner;
        TTable* master = rl::test::makeTable(&owner, folder.path(), u"PEDIDOS.DB"_s);
        auto* source = new TDataSource(&owner);
        source->setDataSet(master);
        TTable* items = rl::test::makeTable(&owner, folder.path(), u"ITENS.DB"_s);
        items->setIndexFieldNames(u"PEDIDO;SEQ;COD_PRODUTO"_s);
        items->setMasterSource(source);
        items->setMasterFields(u"CODIGO"_s);
        master->open();
        items->open();
        const auto table = ParadoxTable::open(folder.filePath(u"ITENS.DB"_s));
        for (int n = 0; n <= lastOrder + 2; ++n) {
            SCOPED_TRACE(orderCode(n).toStdString());
            ASSERT_TRUE(master->locate(u"CODIGO"_s, orderCode(n)));
            std::vector<std::pair<double, QString>> expected;
            for (const qsizetype offset : readThrough(*table, orderCode(n)))
                expected.emplace_back(table->valueAt(offset, 2).toDouble(), table->valueAt(offset, 1).toString());
            std::stable_sort(expected.begin(), expected.end());
            std::vector<std::pair<double, QString>> shown;
            for (items->first(); !items->eof(); items->next())
                shown.emplace_back(items->findField(u"SEQ"_s)->value().toDouble(),
                                   items->findField(u"COD_PRODUTO"_s)->asString());
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(items->recordCount(), int(expected.size()));
        }
    }
}

// The engines' own tables and indexes: every first-key value of a sample
// of records is found through the index, as a read through finds it.
TEST(KeySearch, SampleTablesFindThroughTheirIndexes)
{
    const QString shared = rl::test::sharedDir();
    const QString dir = shared + u"/paradox-samples"_s;
    if (shared.isEmpty() || !QFileInfo(dir).isDir())
        GTEST_SKIP() << "the shared sample tables (../shared/paradox-samples) are not present";
    int indexed = 0;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(u".px"_s, Qt::CaseInsensitive))
            continue;
        SCOPED_TRACE(path.toStdString());
        const QString tablePath = path.chopped(3) + (path.endsWith(u".px"_s) ? u".db"_s : u".DB"_s);
        std::shared_ptr<const ParadoxTable> table;
        try {
            table = ParadoxTable::open(tablePath);
            table->recordCount();
        } catch (const rl::platform::paradox::ParadoxError&) {
            continue;  // the unreadable samples are tested elsewhere
        }
        const auto& key = table->fields()[0];
        const int count = table->recordCount();
        std::vector<int> rows;
        for (int r = 0; r < count; r += std::max(1, count / 40))
            rows.push_back(r);
        if (count > 0)
            rows.push_back(count - 1);  // the last key of the table
        for (const int r : rows) {
            const auto* bytes = table->recordAt(table->recordOffset(r)) + key.offset;
            const KeyValues value{{0}, {QByteArray(reinterpret_cast<const char*>(bytes), key.size)}};
            const auto* sought = reinterpret_cast<const unsigned char*>(value.values[0].constData());
            std::vector<qsizetype> expected;
            for (int other = 0; other < count; ++other) {
                const qsizetype offset = table->recordOffset(other);
                if (rl::platform::compareRaw(key, table->recordAt(offset) + key.offset, sought) == 0)
                    expected.push_back(offset);
            }
            const Matches found = table->find(value);
            EXPECT_EQ(found.records, expected) << r;
            EXPECT_EQ(found.route, SearchRoute::PrimaryIndex) << r;
            ++indexed;
        }
    }
    EXPECT_GT(indexed, 200);
}

// Another program appends records while the table is open: they fill a
// block added at the end of the file and linked after the last one.
TEST(KeySearch, TableAppendedToWhileOpenIsReadWithTheBlocksItHadAtOpen)
{
    const auto writer = [](int records) {
        ParadoxWriter items({{u"PEDIDO"_s, FieldKind::Alpha, 6}, {u"COD_PRODUTO"_s, FieldKind::Alpha, 10},
                             {u"SEQ"_s, FieldKind::Number, 0}, {u"QUANTIDADE"_s, FieldKind::Number, 0}},
                            [] { WriterOptions o; o.blockSizeKiB = 1; return o; }());
        for (int i = 0; i < records; ++i)
            items.addRecord({orderCode(i / 5), u"P%1"_s.arg(i), 1.0, 1.0});
        return items;
    };
    const rl::test::TableFolder folder;
    const QString path = folder.filePath(u"ITENS.DB"_s);
    folder.write(u"ITENS.DB"_s, writer(62));  // two full blocks
    QObject owner;
    TTable* items = rl::test::makeTable(&owner, folder.path(), u"ITENS.DB"_s);
    items->open();
    const auto table = ParadoxTable::open(path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));  // in place, as the other program works
    const QByteArray grown = writer(72).tableBytes(u"ITENS.DB"_s);
    ASSERT_EQ(file.write(grown), grown.size());
    file.close();

    int walked = 0;
    for (items->first(); !items->eof(); items->next())
        ++walked;
    EXPECT_EQ(walked, 62);
    EXPECT_EQ(table->recordCount(), 62);
    EXPECT_EQ(table->find(rl::test::firstFieldKey(*table, orderCode(12))).records.size(), 2u);  // 60 and 61
    EXPECT_TRUE(table->find(rl::test::firstFieldKey(*table, orderCode(13))).records.empty());  // only in the new block
    EXPECT_TRUE(items->locate(u"PEDIDO"_s, orderCode(12)));
    EXPECT_FALSE(items->locate(u"PEDIDO"_s, orderCode(14)));
}
