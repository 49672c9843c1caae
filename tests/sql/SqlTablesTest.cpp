#include "ErrorOf.h"
#include "SqlScript.h"

#include "platform/sql/SqlTable.h"

using namespace Qt::Literals::StringLiterals;
using rl::platform::TDataSource;
using rl::platform::TFieldType;
using rl::platform::TSqlTable;
using rl::platform::sql::SqlError;
using rl::platform::sql::SqlFault;
using rl::test::DatabaseKind;
using rl::test::errorOf;

namespace {

const QString quotedKey = u"x'; DROP TABLE \"Acadpedd\"; --"_s;

// A small shop in each kind of database: orders with text codes, and items
// whose key order needs the tie-break, the bytewise text order and nulls.
class SqlTables : public ::testing::TestWithParam<DatabaseKind> {
protected:
    void SetUp() override
    {
        database = rl::test::makeTestDatabase(GetParam());
        ASSERT_TRUE(database->error().isEmpty()) << database->error().toStdString();
        QStringList statements = {
            u"CREATE TABLE \"Acadpedd\" (\"CODIGO\" VARCHAR(30) NOT NULL PRIMARY KEY, \"VLR_TOTAL\" DOUBLE PRECISION, "
            "\"DATA\" DATE, \"PAGO\" BOOLEAN, \"OBS\" %1)"_s.arg(database->memoType()),
            u"CREATE TABLE \"Pedditem\" (\"PEDIDO\" VARCHAR(30) NOT NULL, \"SEQ\" INTEGER NOT NULL, "
            "\"COD_PRODUTO\" VARCHAR(20), \"QTD\" DOUBLE PRECISION)"_s,
            u"INSERT INTO \"Acadpedd\" VALUES ('A1', 10.5, '1899-12-30', TRUE, 'first')"_s,
            u"INSERT INTO \"Acadpedd\" VALUES ('a1', 2, NULL, FALSE, '')"_s,
            u"INSERT INTO \"Acadpedd\" VALUES ('100', 3, '2026-01-02', NULL, NULL)"_s,
            u"INSERT INTO \"Acadpedd\" VALUES ('x''; DROP TABLE \"Acadpedd\"; --', 4, NULL, TRUE, 'quoted')"_s,
        };
        // Inserted out of order: the table gives them in key order.
        const char* items[] = {"'A1', 2, 'b'", "'A1', 1, 'Z'", "'A1', 2, 'B'", "'A1', 2, 'a'",
                               "'A1', 1, NULL", "'a1', 1, 'X'", "'100', 1, 'Y'"};
        int quantity = 0;
        for (const char* item : items)
            statements << u"INSERT INTO \"Pedditem\" VALUES (%1, %2)"_s.arg(QString::fromLatin1(item)).arg(++quantity);
        const QString error = database->run(statements);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    std::shared_ptr<rl::platform::sql::SqlConnection> connect() const
    {
        return std::make_shared<rl::platform::sql::SqlConnection>(
            rl::platform::sql::parseAddress(database->address()));
    }

    // The orders and their items linked by code, as the main form links them.
    struct Shop {
        std::shared_ptr<rl::platform::sql::SqlConnection> connection;
        TSqlTable orders;
        TDataSource source;
        TSqlTable items;

        explicit Shop(const std::shared_ptr<rl::platform::sql::SqlConnection>& c)
            : connection(c), orders(c), items(c)
        {
            orders.setObjectName(u"Pedidos"_s);
            orders.setTableName(u"Acadpedd"_s);
            orders.addField(u"CODIGO"_s, TFieldType::ftString, 30);
            orders.addField(u"VLR_TOTAL"_s, TFieldType::ftFloat);
            orders.addField(u"DATA"_s, TFieldType::ftDate);
            orders.addField(u"PAGO"_s, TFieldType::ftBoolean);
            orders.addField(u"OBS"_s, TFieldType::ftMemo);
            source.setDataSet(&orders);
            items.setTableName(u"PEDDITEM"_s);  // names compare without case
            items.setIndexFieldNames(u"PEDIDO;SEQ;COD_PRODUTO"_s);
            items.setMasterSource(&source);
            items.setMasterFields(u"CODIGO"_s);
            items.addField(u"SEQ"_s, TFieldType::ftInteger);
            items.addField(u"COD_PRODUTO"_s, TFieldType::ftString, 20);
            orders.open();
            items.open();
        }

        QStringList itemCodes()
        {
            QStringList codes;
            for (items.first(); !items.eof(); items.next())
                codes << items.findField(u"SEQ"_s)->asString() + u':' + items.findField(u"COD_PRODUTO"_s)->asString();
            return codes;
        }
    };

    std::unique_ptr<rl::test::TestDatabase> database;
};

}  // namespace

TEST_P(SqlTables, DetailRowsFollowTheMasterInKeyOrder)
{
    Shop shop(connect());
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"A1"_s));
    // By SEQ, ties by code bytewise and case-sensitively, a null code first.
    EXPECT_EQ(shop.itemCodes(), (QStringList{u"1:"_s, u"1:Z"_s, u"2:B"_s, u"2:a"_s, u"2:b"_s}));
    EXPECT_EQ(shop.items.recordCount(), 5);

    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"100"_s));
    EXPECT_EQ(shop.itemCodes(), QStringList{u"1:Y"_s});
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"a1"_s));
    EXPECT_EQ(shop.itemCodes(), QStringList{u"1:X"_s}) << "a1's items, not A1's";
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, quotedKey));
    EXPECT_EQ(shop.items.recordCount(), 0);
    EXPECT_TRUE(shop.items.eof());
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"A1"_s));
    EXPECT_EQ(shop.itemCodes(), (QStringList{u"1:"_s, u"1:Z"_s, u"2:B"_s, u"2:a"_s, u"2:b"_s})) << "back again";
}

TEST_P(SqlTables, ValuesReadWithTheDeclaredTypes)
{
    Shop shop(connect());
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"A1"_s));
    EXPECT_EQ(shop.orders.findField(u"VLR_TOTAL"_s)->value(), QVariant(10.5));
    EXPECT_EQ(shop.orders.findField(u"DATA"_s)->value(), QVariant(QDate(1899, 12, 30))) << "dates before 1900";
    EXPECT_EQ(shop.orders.findField(u"DATA"_s)->asFloat(), 0.0);
    EXPECT_EQ(shop.orders.findField(u"PAGO"_s)->value(), QVariant(true));
    EXPECT_EQ(shop.orders.findField(u"OBS"_s)->value(), QVariant(u"first"_s));
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"a1"_s));
    EXPECT_EQ(shop.orders.findField(u"PAGO"_s)->value(), QVariant(false));
    EXPECT_TRUE(shop.orders.findField(u"OBS"_s)->isNull()) << "a blank text is no value, as on Paradox";
    EXPECT_TRUE(shop.orders.findField(u"DATA"_s)->isNull());
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"100"_s));
    EXPECT_EQ(shop.orders.findField(u"DATA"_s)->value(), QVariant(QDate(2026, 1, 2)));
    EXPECT_TRUE(shop.orders.findField(u"PAGO"_s)->isNull());
}

TEST_P(SqlTables, KeysAreFoundExactlyAndCaseSensitively)
{
    Shop shop(connect());
    const struct {
        QString key;
        bool found;
    } cases[] = {
        {u"A1"_s, true}, {u"a1"_s, true},  {u"A1 "_s, false}, {u" A1"_s, false},
        {u"A"_s, false}, {u"%"_s, false},  {quotedKey, true},  {u"x'"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"100"_s));
        EXPECT_EQ(shop.orders.locate(u"CODIGO"_s, c.key), c.found);
        // Not found leaves the table where it was.
        EXPECT_EQ(shop.orders.findField(u"CODIGO"_s)->asString(), c.found ? c.key : u"100"_s);
    }
    EXPECT_TRUE(shop.orders.locate(u"CODIGO"_s, quotedKey)) << "the table is still there";
    EXPECT_FALSE(shop.orders.locate(u"VLR_TOTAL"_s, u"not a number"_s));
    EXPECT_TRUE(shop.orders.locate(u"VLR_TOTAL"_s, 2));
    EXPECT_EQ(shop.orders.findField(u"CODIGO"_s)->asString(), u"a1"_s);
}

TEST_P(SqlTables, DeclaredFieldsAreCheckedAgainstTheColumns)
{
    const struct {
        const char* what;
        QString field;
        TFieldType type;
        int size;
        QString message;  // %1: the column's type as the database names it
    } cases[] = {
        {"missing", u"CLIENTE"_s, TFieldType::ftInteger, 0,
         u"Table Pedidos (Acadpedd): the field CLIENTE does not exist in the table Acadpedd"_s},
        {"wrong type", u"VLR_TOTAL"_s, TFieldType::ftString, 10,
         u"Table Pedidos (Acadpedd): the field VLR_TOTAL is declared as text but the table Acadpedd holds "_s},
        {"wrong size", u"CODIGO"_s, TFieldType::ftString, 8,
         u"Table Pedidos (Acadpedd): the field CODIGO is declared with size 8 but the table Acadpedd has size 30"_s},
        {"memo as text", u"OBS"_s, TFieldType::ftString, 20,
         u"Table Pedidos (Acadpedd): the field OBS is declared as text but the table Acadpedd holds "_s},
        {"date as number", u"DATA"_s, TFieldType::ftFloat, 0,
         u"Table Pedidos (Acadpedd): the field DATA is declared as float but the table Acadpedd holds "_s},
    };
    const auto connection = connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSqlTable orders(connection);
        orders.setObjectName(u"Pedidos"_s);
        orders.setTableName(u"Acadpedd"_s);
        if (c.field != u"CODIGO"_s)
            orders.addField(u"CODIGO"_s, TFieldType::ftString, 30);
        orders.addField(c.field, c.type, c.size);
        const QString message = errorOf([&] { orders.open(); });
        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        EXPECT_FALSE(orders.active());
    }
    TSqlTable missing(connection);
    missing.setTableName(u"Acadclie"_s);
    try {
        missing.open();
        ADD_FAILURE() << "a missing table opened";
    } catch (const SqlError& error) {
        EXPECT_EQ(error.fault(), SqlFault::NoTable);
        EXPECT_EQ(error.detail(), u"Acadclie"_s);
    }
}

TEST_P(SqlTables, UnlinkedTableIsWalkedInItsPrimaryKeyOrder)
{
    TSqlTable orders(connect());
    orders.setTableName(u"Acadpedd"_s);
    orders.open();
    QStringList codes;
    for (orders.first(); !orders.eof(); orders.next())
        codes << orders.findField(u"CODIGO"_s)->asString();
    EXPECT_EQ(codes, (QStringList{u"100"_s, u"A1"_s, u"a1"_s, quotedKey}));
    EXPECT_EQ(orders.fieldCount(), 5) << "with no declared field, every column is one";
    EXPECT_EQ(orders.findField(u"DATA"_s)->dataType(), TFieldType::ftDate);
    EXPECT_EQ(orders.findField(u"OBS"_s)->dataType(), TFieldType::ftMemo);
}

INSTANTIATE_TEST_SUITE_P(Databases, SqlTables,
                         ::testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL, DatabaseKind::Firebird),
                         rl::test::kindName);
