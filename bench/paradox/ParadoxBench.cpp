/*
 * Times reading Paradox tables in two ways. decodeRecords writes a five-field table into memory
 * with ParadoxWriter and times decoding every field of every record through ParadoxTable.
 * locateOrderAndWalkItems builds the ItemsDatabase once and opens it as linked TTable objects:
 * items follow the current order, and the product follows the current item. It then times locating
 * random orders and reading the texts of their items and products. The time to open the tables is
 * printed to stderr once and is not part of any iteration.
 */
#include "ItemsDatabase.h"

#include "platform/db/ParadoxTable.h"
#include "platform/db/TTable.h"
#include "tools/paradox-writer/ParadoxWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::platform::TDataSource;
using rl::platform::TTable;

namespace {

constexpr int simpleRecords = 200000;
constexpr int orderCount = 100000;
constexpr int itemsPerOrder = 10;  // 1,000,000 items
constexpr int productCount = 20000;

// Decodes every field of every record of a five-field table held in memory.
void decodeRecords(benchmark::State& state)
{
    rl::paradox_writer::WriterOptions options;
    options.blockSizeKiB = 32;
    ParadoxWriter writer({{u"NOME"_s, FieldKind::Alpha, 20}, {u"N"_s, FieldKind::Long, 0},
                          {u"VALOR"_s, FieldKind::Number, 0}, {u"DIA"_s, FieldKind::Date, 0},
                          {u"OK"_s, FieldKind::Logical, 0}},
                         options);
    for (int i = 0; i < simpleRecords; ++i)
        writer.addRecord({u"Cliente %1"_s.arg(i), i, i * 0.25, QDate(2024, 1, 1).addDays(i % 1000), i % 2 == 0});
    // The table is built once, outside the timed loop, so each iteration measures decoding only.
    const rl::platform::paradox::ParadoxTable table(writer.tableBytes(u"S.DB"_s), std::nullopt, u"S.DB"_s);
    for (auto _ : state) {
        for (int r = 0; r < table.recordCount(); ++r) {
            for (int f = 0; f < 5; ++f)
                benchmark::DoNotOptimize(table.value(r, f));
        }
    }
    // Reporting records per iteration lets the benchmark show a records-per-second rate.
    state.SetItemsProcessed(state.iterations() * table.recordCount());
}
BENCHMARK(decodeRecords)->Unit(benchmark::kMillisecond);

// The order database opened as the program opens it: orders, their items
// through a master link, the item's product through a second one.
struct OpenDatabase {
    // Declared before the table pointers, so the files exist in their folder before the
    // constructor body opens them.
    rl::bench::ItemsDatabase files{orderCount, itemsPerOrder, productCount};
    // Parent of every TTable and TDataSource made by table(), so they are freed together with the
    // struct.
    QObject owner;
    TTable* orders = nullptr;
    TTable* items = nullptr;
    TTable* products = nullptr;

    OpenDatabase()
    {
        orders = table(u"Acadpedd.DB"_s, QString(), nullptr, QString());
        // Items are indexed on their three key fields and follow the order's CODIGO through the
        // master link, so only the current order's items are visible.
        items = table(u"Pedditem.DB"_s, u"PEDIDO;SEQ;COD_PRODUTO"_s, orders, u"CODIGO"_s);
        // The product follows the current item's COD_PRODUTO, so moving through items repositions
        // it.
        products = table(u"Acadprod.DB"_s, u"CODIGO"_s, items, u"COD_PRODUTO"_s);
        const auto start = std::chrono::steady_clock::now();
        orders->open();
        items->open();
        products->open();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "opening the three tables (%d items): %.0f ms\n", orderCount * itemsPerOrder, took.count());
    }

    TTable* table(const QString& file, const QString& index, TTable* master, const QString& masterFields)
    {
        auto* t = new TTable(&owner);
        t->setDatabaseName(files.folder());
        t->setTableName(file);
        t->setIndexFieldNames(index);
        if (master) {
            auto* source = new TDataSource(&owner);
            source->setDataSet(master);
            t->setMasterSource(source);
            t->setMasterFields(masterFields);
        }
        return t;
    }
};

// Locates one order among 100,000 and walks its items and their products,
// reading the texts the note prints.
void locateOrderAndWalkItems(benchmark::State& state)
{
    // Static, so the million-item database is written and opened only once across runs; the fixed
    // seed repeats the same sequence of orders.
    static OpenDatabase db;
    std::mt19937 random(42);
    std::uniform_int_distribution<int> anyOrder(0, orderCount - 1);
    for (auto _ : state) {
        if (!db.orders->locate(u"CODIGO"_s, db.files.orderCode(anyOrder(random))))
            state.SkipWithError("order not found");
        int walked = 0;
        // With the master link active, first/next/eof cover only the located order's items; walked
        // counts them for the check below.
        for (db.items->first(); !db.items->eof(); db.items->next(), ++walked) {
            for (const char* name : {"COD_PRODUTO", "DESCRICAO", "QUANTIDADE", "VL_UNITARIO", "VL_TOTAL"})
                benchmark::DoNotOptimize(db.items->findField(QString::fromLatin1(name))->displayText());
            benchmark::DoNotOptimize(db.products->findField(u"NOME"_s)->displayText());
        }
        // Each order was written with exactly itemsPerOrder items, so any other count means the
        // link or the index selected the wrong rows.
        if (walked != itemsPerOrder)
            state.SkipWithError("wrong number of items");
    }
}
BENCHMARK(locateOrderAndWalkItems)->Unit(benchmark::kMillisecond);

}  // namespace

