/*
 * Builds a small SQLite shop file before each test and checks that TSqlTable reads it as a
 * Paradox-like table would. The orders table acts as the master, and the items table follows it
 * through a TDataSource. Each Shop shares one connection between both tables. The tests cover key
 * order, declared types, exact case-sensitive lookup, a connection that refuses writes, and the
 * checks of declared fields against the real columns.
 */
#include "ErrorOf.h"
#include "SqlScript.h"

#include "platform/sql/SqlTable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using rl::platform::TDataSource;
using rl::platform::TFieldType;
using rl::platform::TSqlTable;
using rl::platform::sql::SqlConnection;
using rl::platform::sql::SqlError;
using rl::platform::sql::SqlFault;
using rl::test::errorOf;

namespace {

// SHA-256 of the whole file, or an empty array when the file cannot be opened; comparing two
// digests shows whether any byte changed.
QByteArray digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A small shop: orders with text codes, and items whose key order needs
// the tie-break and the bytewise text order.
class SqliteTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Gtest makes a new fixture, and so a new temporary folder, for each test, so every test
        // starts from these same rows. The keys include a quote and statement text on purpose, to
        // be read back as plain data.
        rl::test::runSqlite(path(), {
            u"CREATE TABLE \"Acadpedd\" (\"CODIGO\" VARCHAR(6) PRIMARY KEY, \"VLR_TOTAL\" DOUBLE PRECISION, "
            "\"DATA\" DATE, \"PAGO\" BOOLEAN, \"OBS\" TEXT)"_s,
            u"CREATE TABLE \"Pedditem\" (\"PEDIDO\" VARCHAR(6), \"SEQ\" INTEGER, \"COD_PRODUTO\" VARCHAR(20), "
            "\"QTD\" DOUBLE PRECISION, PRIMARY KEY (\"PEDIDO\", \"SEQ\", \"COD_PRODUTO\"))"_s,
            u"INSERT INTO \"Acadpedd\" VALUES ('A1', 10.5, '1899-12-30', 1, 'first'), ('a1', 2, NULL, 0, ''), "
            "('100', 3, '2026-01-02', NULL, NULL), ('x''; DROP TABLE \"Acadpedd\"; --', 4, NULL, 1, 'quoted')"_s,
            // Inserted out of order: the table gives them in key order.
            u"INSERT INTO \"Pedditem\" VALUES ('A1', 2, 'b', 1), ('A1', 1, 'Z', 2), ('A1', 2, 'B', 3), "
            "('A1', 2, 'a', 4), ('A1', 1, NULL, 5), ('a1', 1, 'X', 6), ('100', 1, 'Y', 7)"_s,
        });
    }

    // The file lives in m_dir, which QTemporaryDir removes when the fixture goes.
    QString path() const { return m_dir.filePath(u"shop.db"_s); }

    std::shared_ptr<SqlConnection> connect() const
    {
        // A shared pointer, because both tables of a Shop and the test itself hold the same
        // connection.
        return std::make_shared<SqlConnection>(rl::platform::sql::parseAddress(u"sqlite:"_s + path()));
    }

    // The orders and their items linked by code, as the main form links them.
    struct Shop {
        // Members are built in the order they are declared: the connection before the tables,
        // orders before the source that points at it, and the source before items, which links to
        // it. Destruction runs the other way, so items goes first.
        std::shared_ptr<SqlConnection> connection;
        TSqlTable orders;
        TDataSource source;
        TSqlTable items;

        explicit Shop(std::shared_ptr<SqlConnection> c) : connection(c), orders(c), items(c)
        {
            orders.setObjectName(u"Pedidos"_s);
            orders.setTableName(u"Acadpedd"_s);
            orders.addField(u"CODIGO"_s, TFieldType::ftString, 6);
            orders.addField(u"VLR_TOTAL"_s, TFieldType::ftFloat);
            orders.addField(u"DATA"_s, TFieldType::ftDate);
            orders.addField(u"PAGO"_s, TFieldType::ftBoolean);
            orders.addField(u"OBS"_s, TFieldType::ftMemo);
            source.setDataSet(&orders);
            items.setTableName(u"PEDDITEM"_s);  // names compare without case
            // This order sets the walk below: by order, then SEQ, then product code.
            items.setIndexFieldNames(u"PEDIDO;SEQ;COD_PRODUTO"_s);
            items.setMasterSource(&source);
            // CODIGO of the current order picks the items shown; moving orders changes what items
            // walks.
            items.setMasterFields(u"CODIGO"_s);
            items.addField(u"SEQ"_s, TFieldType::ftInteger);
            items.addField(u"COD_PRODUTO"_s, TFieldType::ftString, 20);
            orders.open();
            items.open();
        }

        QStringList itemCodes()
        {
            QStringList codes;
            // A null code reads as an empty text, so it shows as "1:".
            for (items.first(); !items.eof(); items.next())
                codes << items.findField(u"SEQ"_s)->asString() + u':' + items.findField(u"COD_PRODUTO"_s)->asString();
            return codes;
        }
    };

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(SqliteTables, DetailRowsFollowTheMasterInKeyOrder)
{
    Shop shop(connect());
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"A1"_s));
    // By SEQ, ties by code bytewise and case-sensitively, a null code first.
    EXPECT_EQ(shop.itemCodes(), (QStringList{u"1:"_s, u"1:Z"_s, u"2:B"_s, u"2:a"_s, u"2:b"_s}));
    // Five, not seven, because only A1's rows count while A1 is current.
    EXPECT_EQ(shop.items.recordCount(), 5);

    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"100"_s));
    EXPECT_EQ(shop.itemCodes(), QStringList{u"1:Y"_s});
    // Order 100 has NULL in PAGO and OBS, and both read as null.
    EXPECT_EQ(shop.orders.findField(u"VLR_TOTAL"_s)->asFloat(), 3.0);
    EXPECT_EQ(shop.orders.findField(u"DATA"_s)->value().toDate(), QDate(2026, 1, 2));
    EXPECT_TRUE(shop.orders.findField(u"PAGO"_s)->isNull());
    EXPECT_TRUE(shop.orders.findField(u"OBS"_s)->isNull());
}

TEST_F(SqliteTables, ValuesReadWithTheDeclaredTypes)
{
    Shop shop(connect());
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"A1"_s));
    EXPECT_EQ(shop.orders.findField(u"VLR_TOTAL"_s)->value(), QVariant(10.5));
    // The test expects this date to read back, and to give 0.0 as a float.
    EXPECT_EQ(shop.orders.findField(u"DATA"_s)->value(), QVariant(QDate(1899, 12, 30))) << "dates before 1900";
    EXPECT_EQ(shop.orders.findField(u"DATA"_s)->asFloat(), 0.0);
    EXPECT_EQ(shop.orders.findField(u"PAGO"_s)->value(), QVariant(true));
    EXPECT_EQ(shop.orders.findField(u"OBS"_s)->asString(), u"first"_s);
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"a1"_s));
    // Order a1 stores '' in OBS, yet the field reports null.
    EXPECT_TRUE(shop.orders.findField(u"OBS"_s)->isNull()) << "a blank text is no value, as on Paradox";
}

TEST_F(SqliteTables, KeysAreFoundExactlyAndCaseSensitively)
{
    Shop shop(connect());
    const struct {
        QString key;
        bool found;
    } cases[] = {
        {u"A1"_s, true},
        {u"a1"_s, true},
        {u"A1 "_s, false},
        {u" A1"_s, false},
        {u"A"_s, false},
        {u"%"_s, false},
        {u"x'; DROP TABLE \"Acadpedd\"; --"_s, true},
        {u"x'"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        // Moving to 100 first gives every case a known row to stay on when it misses.
        ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"100"_s));
        EXPECT_EQ(shop.orders.locate(u"CODIGO"_s, c.key), c.found);
        // Not found leaves the table where it was.
        EXPECT_EQ(shop.orders.findField(u"CODIGO"_s)->asString(), c.found ? c.key : u"100"_s);
    }
    ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"a1"_s));
    // Only item 1:X belongs to a1, so the link between the tables is case-sensitive as well.
    EXPECT_EQ(shop.itemCodes(), QStringList{u"1:X"_s}) << "a1's items, not A1's";
    EXPECT_TRUE(shop.orders.locate(u"CODIGO"_s, u"x'; DROP TABLE \"Acadpedd\"; --"_s)) << "the table is still there";
}

TEST_F(SqliteTables, NothingIsEverWritten)
{
    const QByteArray before = digestOf(path());
    {
        Shop shop(connect());
        ASSERT_TRUE(shop.orders.locate(u"CODIGO"_s, u"A1"_s));
        shop.itemCodes();
        // This key is not in the table; the unchanged digest at the end shows its text was never
        // run.
        ASSERT_FALSE(shop.orders.locate(u"CODIGO"_s, u"x'); DELETE FROM \"Pedditem\"; --"_s));
        // The connection itself refuses a write.
        QSqlQuery write(shop.connection->database());
        EXPECT_FALSE(write.exec(u"DELETE FROM \"Pedditem\""_s));
        EXPECT_TRUE(write.lastError().text().contains(u"readonly"_s, Qt::CaseInsensitive))
            << write.lastError().text().toStdString();
    }
    EXPECT_EQ(digestOf(path()), before);
    // In its default journal mode, SQLite keeps a path-journal file during a write transaction;
    // none should be left here.
    EXPECT_FALSE(QFile::exists(path() + u"-journal"_s));
}

TEST_F(SqliteTables, DeclaredFieldsAreCheckedAgainstTheColumns)
{
    const struct {
        const char* what;
        QString field;
        TFieldType type;
        int size;
        QString message;
    } cases[] = {
        {"missing", u"CLIENTE"_s, TFieldType::ftInteger, 0,
         u"Table Pedidos (Acadpedd): the field CLIENTE does not exist in the table Acadpedd"_s},
        {"wrong type", u"VLR_TOTAL"_s, TFieldType::ftString, 10,
         u"Table Pedidos (Acadpedd): the field VLR_TOTAL is declared as String but the table Acadpedd holds "
         "DOUBLE PRECISION"_s},
        {"wrong size", u"CODIGO"_s, TFieldType::ftString, 8,
         u"Table Pedidos (Acadpedd): the field CODIGO is declared with size 8 but the table Acadpedd has size 6"_s},
        {"memo as text", u"OBS"_s, TFieldType::ftString, 20,
         u"Table Pedidos (Acadpedd): the field OBS is declared as String but the table Acadpedd holds TEXT"_s},
    };
    const auto connection = connect();
    for (const auto& c : cases) {
        // Each case opens a fresh table declaring one field, so one case's failure cannot affect
        // the next. Sizes are checked against VARCHAR(6), and a TEXT column needs ftMemo, not
        // ftString.
        SCOPED_TRACE(c.what);
        TSqlTable orders(connection);
        orders.setObjectName(u"Pedidos"_s);
        orders.setTableName(u"Acadpedd"_s);
        orders.addField(c.field, c.type, c.size);
        // errorOf returns an empty text when open() raises nothing, so a table that opens fails
        // this comparison.
        EXPECT_EQ(errorOf([&] { orders.open(); }), c.message);
        EXPECT_FALSE(orders.active());
    }
    TSqlTable missing(connection);
    missing.setTableName(u"Acadclie"_s);
    // A missing table raises SqlError with the NoTable fault and the name as detail; if open()
    // succeeds, ADD_FAILURE marks the test as failed.
    try {
        missing.open();
        ADD_FAILURE() << "a missing table opened";
    } catch (const SqlError& error) {
        EXPECT_EQ(error.fault(), SqlFault::NoTable);
        EXPECT_EQ(error.detail(), u"Acadclie"_s);
    }
}

TEST_F(SqliteTables, UnlinkedTableIsWalkedInItsPrimaryKeyOrder)
{
    TSqlTable orders(connect());
    orders.setTableName(u"Acadpedd"_s);
    orders.open();
    QStringList codes;
    for (orders.first(); !orders.eof(); orders.next())
        codes << orders.findField(u"CODIGO"_s)->asString();
    // Primary-key order is bytewise: '1' (0x31) < 'A' (0x41) < 'a' (0x61) < 'x' (0x78).
    EXPECT_EQ(codes, (QStringList{u"100"_s, u"A1"_s, u"a1"_s, u"x'; DROP TABLE \"Acadpedd\"; --"_s}));
    EXPECT_EQ(orders.fieldCount(), 5) << "with no declared field, every column is one";
    // With no fields declared, each field takes its type from the column: DATE reads as ftDate.
    EXPECT_EQ(orders.findField(u"DATA"_s)->dataType(), TFieldType::ftDate);
}
