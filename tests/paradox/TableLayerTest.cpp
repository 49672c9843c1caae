/*
 * Tests the table layer over the shop tables: exact-value locate, master-detail links chained from
 * orders to items to products, field declarations checked against the file, index order, and
 * errors when opening fails. SetUp builds all three tables and wires items to orders through
 * ordersSource on CODIGO, and products to items through itemsSource on COD_PRODUTO, but opens none
 * of them. Each test opens tables itself, mostly through openAll, because several tests check
 * behaviour before or across opening. Every table and source is a child of the fixture's owner
 * object.
 */
#include "ShopTables.h"

#include "common/RLError.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::platform::TDataSet;
using rl::platform::TDataSource;
using rl::platform::TFieldType;
using rl::platform::TTable;
using rl::test::makeTable;

namespace {

// Walks from first to eof and collects the field's text for each record, so it leaves the cursor
// at eof; on a detail table it yields only the records linked to the master's current record.
QStringList column(TDataSet* table, const QString& field)
{
    QStringList values;
    for (table->first(); !table->eof(); table->next())
        values << table->findField(field)->asString();
    return values;
}

class ShopFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        orders = makeTable(&owner, shop.folder(), u"Acadpedd.DB"_s);
        ordersSource = new TDataSource(&owner);
        ordersSource->setDataSet(orders);
        items = makeTable(&owner, shop.folder(), u"Pedditem.DB"_s);
        // Items are linked to orders by this index: its leading field PEDIDO is matched against
        // the master field CODIGO, and SEQ then COD_PRODUTO set the order of the matching items.
        items->setIndexFieldNames(u"PEDIDO;SEQ;COD_PRODUTO"_s);
        items->setMasterSource(ordersSource);
        items->setMasterFields(u"CODIGO"_s);
        itemsSource = new TDataSource(&owner);
        itemsSource->setDataSet(items);
        products = makeTable(&owner, shop.folder(), u"Acadprod.DB"_s);
        products->setIndexFieldNames(u"CODIGO"_s);
        products->setMasterSource(itemsSource);
        products->setMasterFields(u"COD_PRODUTO"_s);
    }

    // Opens masters before their details; DetailOpenedBeforeItsMasterFollowsOnceTheMasterOpens
    // shows that a detail also follows a master opened after it.
    void openAll()
    {
        orders->open();
        items->open();
        products->open();
    }

    rl::test::ShopTables shop;
    // Declared after shop, so it is destroyed first, and the tables and sources it parents go
    // before the shop folder does.
    QObject owner;
    TTable* orders = nullptr;
    TTable* items = nullptr;
    TTable* products = nullptr;
    TDataSource* ordersSource = nullptr;
    TDataSource* itemsSource = nullptr;
};

}  // namespace

// Each case first moves to "124" so that a failed locate can be seen leaving the cursor there. The
// cases show that matching is exact: case matters, spaces are not trimmed, neither a prefix nor a
// longer value matches, and a null key finds nothing.
TEST_F(ShopFixture, LocateMatchesTheWholeValueExactly)
{
    openAll();
    const struct {
        QString key;
        bool found;
    } cases[] = {
        {u"123"_s, true},  {u"abc"_s, true},      {u" 123"_s, false}, {u"123 "_s, false},
        {u"ABC"_s, false}, {u"1234567"_s, false}, {u"12"_s, false},   {QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        ASSERT_TRUE(orders->locate(u"CODIGO"_s, u"124"_s));
        EXPECT_EQ(orders->locate(u"CODIGO"_s, c.key), c.found);
        // Not found leaves the cursor where it was.
        EXPECT_EQ(orders->findField(u"CODIGO"_s)->asString(), c.found ? c.key : u"124"_s);
    }
    // An unknown field name throws rather than returning false.
    EXPECT_THROW(orders->locate(u"NOPE"_s, u"1"_s), rl::RLError);
}

// Numbers match by value, so 1234.5 finds order "123"; a memo matches on its whole text; a text
// that is no number finds nothing and does not throw.
TEST_F(ShopFixture, LocateOnNumbersAndMemos)
{
    openAll();
    EXPECT_TRUE(orders->locate(u"VLR_TOTAL"_s, 1234.5));
    EXPECT_EQ(orders->findField(u"CODIGO"_s)->asString(), u"123"_s);
    EXPECT_TRUE(orders->locate(u"OBS"_s, u"Entregar à tarde"_s));
    EXPECT_FALSE(orders->locate(u"VLR_TOTAL"_s, u"not a number"_s));
}

TEST_F(ShopFixture, DetailsFollowEveryMoveOfTheMasterAndChain)
{
    openAll();
    ASSERT_TRUE(orders->locate(u"CODIGO"_s, u"123"_s));
    // Same SEQ: ordered by product code.
    EXPECT_EQ(column(items, u"COD_PRODUTO"_s), (QStringList{u"P2"_s, u"P1"_s, u"P3"_s}));
    EXPECT_EQ(items->recordCount(), 3);

    // Products is linked to items, so each move of the items cursor filters products again to that
    // item's COD_PRODUTO.
    items->first();
    EXPECT_EQ(products->findField(u"NOME"_s)->asString(), u"Produto P2"_s);
    items->next();
    EXPECT_EQ(products->findField(u"NOME"_s)->asString(), u"Produto P1"_s);

    // An order whose items name no product: the product is empty.
    ASSERT_TRUE(orders->locate(u"CODIGO"_s, u"abc"_s));
    // Order "abc" has one item whose product code matches no product, so products is empty and at
    // eof, and its fields show empty text.
    EXPECT_EQ(items->recordCount(), 1);
    EXPECT_EQ(products->recordCount(), 0);
    EXPECT_TRUE(products->eof());
    EXPECT_EQ(products->findField(u"NOME"_s)->displayText(), QString());

    // An order with no items.
    ASSERT_TRUE(orders->locate(u"CODIGO"_s, u"200"_s));
    EXPECT_TRUE(items->eof());
    EXPECT_EQ(items->recordCount(), 0);
    EXPECT_EQ(products->recordCount(), 0);
}

// The master fields CODIGO and CARGA are matched in order against the index fields Pedido and
// Carga; both must match, which is why orders "123" and "124" get different instalments.
TEST_F(ShopFixture, TwoFieldLinkMatchesEveryMasterField)
{
    openAll();
    TTable* instalments = makeTable(&owner, shop.folder(), u"Parcelas.DB"_s);
    instalments->setIndexFieldNames(u"Pedido;Carga"_s);
    instalments->setMasterSource(ordersSource);
    instalments->setMasterFields(u"CODIGO;CARGA"_s);
    instalments->open();
    ASSERT_TRUE(orders->locate(u"CODIGO"_s, u"123"_s));  // load 2
    EXPECT_EQ(column(instalments, u"Valor"_s), (QStringList{u"2"_s, u"3"_s}));
    ASSERT_TRUE(orders->locate(u"CODIGO"_s, u"124"_s));  // load 1
    EXPECT_EQ(column(instalments, u"Valor"_s), (QStringList{u"4"_s}));
}

// While orders is closed there is no master record, so the open detail has no rows; closing the
// master empties the detail again.
TEST_F(ShopFixture, DetailOpenedBeforeItsMasterFollowsOnceTheMasterOpens)
{
    items->open();
    EXPECT_EQ(items->recordCount(), 0);
    orders->open();  // positioned on its first record, "123" in key order
    EXPECT_EQ(items->recordCount(), 3);
    orders->close();
    EXPECT_EQ(items->recordCount(), 0);
}

// addField before open declares the field. A closed table is at eof with no records, its fields
// are null, and locate returns false instead of throwing; after open, the same field object holds
// the first record's value.
TEST_F(ShopFixture, ClosedTableHoldsNoData)
{
    auto* code = orders->addField(u"CODIGO"_s, TFieldType::ftString, 6);
    EXPECT_FALSE(orders->active());
    orders->first();
    EXPECT_TRUE(orders->eof());
    EXPECT_EQ(orders->recordCount(), 0);
    EXPECT_TRUE(code->isNull());
    EXPECT_EQ(code->displayText(), QString());
    EXPECT_FALSE(orders->locate(u"CODIGO"_s, u"123"_s));
    orders->open();
    EXPECT_EQ(code->asString(), u"123"_s);
}

// eof turns true only on a move past the last record, and the cursor stays on that record, "abc",
// the last of the four orders in key order.
TEST_F(ShopFixture, WalkEndsWithEofOnTheLastRecord)
{
    openAll();
    orders->first();
    int seen = 0;
    while (!orders->eof()) {
        ++seen;
        orders->next();
    }
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(orders->findField(u"CODIGO"_s)->asString(), u"abc"_s);
}

// Writes its own file so that a Short field can hold repeated and null values. It is written as
// G.DB and opened as g.db with the index "grupo", so the expected order is d (null), f (-5), b and
// e (1), then a, c and g (2).
TEST(TableIndexOrder, EqualValuesKeepTheirRecordOrder)
{
    rl::test::TableFolder folder;
    rl::paradox_writer::ParadoxWriter writer({{u"GRUPO"_s, rl::paradox_writer::FieldKind::Short, 0},
                                              {u"NOME"_s, rl::paradox_writer::FieldKind::Alpha, 4}});
    const QVariantList rows[] = {{2, u"a"_s}, {1, u"b"_s}, {2, u"c"_s}, {QVariant(), u"d"_s},
                                 {1, u"e"_s}, {-5, u"f"_s}, {2, u"g"_s}};
    for (const auto& row : rows)
        writer.addRecord(row);
    folder.write(u"G.DB"_s, writer);
    QObject owner;
    TTable* table = makeTable(&owner, folder.path(), u"g.db"_s);  // the name's case does not matter
    table->setIndexFieldNames(u"grupo"_s);
    table->open();
    // Null first, then ascending; ties in record order.
    EXPECT_EQ(column(table, u"NOME"_s), (QStringList{u"d"_s, u"f"_s, u"b"_s, u"e"_s, u"a"_s, u"c"_s, u"g"_s}));
}

// Each case uses a fresh table under its own owner, so a field declared in one case does not carry
// into the next. open must throw a message that starts with the object name and the file name, and
// must leave the table closed.
TEST_F(ShopFixture, DeclaredFieldsAreCheckedAgainstTheFile)
{
    const struct {
        QString name;
        TFieldType type;
        int size;
        QString fault;
    } cases[] = {
        {u"MISSING"_s, TFieldType::ftString, 6, u"the field MISSING does not exist"_s},
        {u"CARGA"_s, TFieldType::ftInteger, 0, u"CARGA is declared as integer but the table file holds number"_s},
        {u"CODIGO"_s, TFieldType::ftString, 0, u"CODIGO is declared with size 20 but the table file has size 6"_s},
        {u"OBS"_s, TFieldType::ftGraphic, 0, u"OBS is declared as graphic"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QObject tableOwner;
        TTable* table = makeTable(&tableOwner, shop.folder(), u"Acadpedd.DB"_s);
        table->setObjectName(u"Pedidos"_s);
        table->addField(c.name, c.type, c.size);
        try {
            table->open();
            ADD_FAILURE() << "opened";
        } catch (const rl::RLError& e) {
            EXPECT_TRUE(e.message().startsWith(u"Table Pedidos (Acadpedd.DB): "_s)) << e.what();
            EXPECT_TRUE(e.message().contains(c.fault)) << e.what();
        }
        EXPECT_FALSE(table->active());
    }
}

// Once fields are declared, only those are found, by name regardless of case; an undeclared name
// gives nullptr.
TEST_F(ShopFixture, OnlyDeclaredFieldsAreVisible)
{
    auto* code = orders->addField(u"CODIGO"_s, TFieldType::ftString, 6);
    orders->addField(u"OBS"_s, TFieldType::ftMemo);
    orders->open();
    EXPECT_EQ(orders->findField(u"codigo"_s), code);
    EXPECT_EQ(orders->findField(u"CLIENTE"_s), nullptr);
    ASSERT_TRUE(orders->locate(u"CODIGO"_s, u"123"_s));
    EXPECT_EQ(orders->findField(u"OBS"_s)->asString(), u"Entregar à tarde"_s);
}

// The folder does not exist, and the error must name both the table file and the folder.
TEST(TableOpen, MissingTableOrFolderNamesWhatIsMissing)
{
    QObject owner;
    TTable* table = makeTable(&owner, u"/nonexistent"_s, u"Acadpedd.DB"_s);
    try {
        table->open();
        FAIL() << "opened";
    } catch (const rl::RLError& e) {
        EXPECT_TRUE(e.message().contains(u"Acadpedd.DB"_s)) << e.what();
        EXPECT_TRUE(e.message().contains(u"/nonexistent"_s)) << e.what();
    }
}
