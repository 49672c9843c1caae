#include "EnvironmentScope.h"
#include "SqlScript.h"

#include "app/AliasTexts.h"
#include "app/ExportCommand.h"
#include "platform/sql/SqlTable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;
using rl::platform::TSqlTable;
using rl::platform::sql::SqlAddress;
using rl::platform::sql::SqlConnection;
using rl::platform::sql::SqlError;
using rl::platform::sql::SqlFault;
using rl::platform::sql::parseAddress;

namespace {

QByteArray digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The fault of opening the address, and the message the program shows for it.
struct Opening {
    std::optional<SqlFault> fault;
    QString message;
};

Opening open(const SqlAddress& address)
{
    try {
        SqlConnection connection(address);
    } catch (const SqlError& error) {
        return {error.fault(), rl::app::databaseMessage(error, u"VELTRIS"_s)};
    }
    return {};
}

// Runs the export command in this process: its status and what it said.
std::pair<int, QString> exportNote(const QStringList& arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = rl::app::runExportCommand(QStringList{u"impressao-pedido-export"_s} + arguments, outStream,
                                                 errStream);
    return {status, err};
}

const QString createOrders = u"CREATE TABLE \"Acadpedd\" (\"CODIGO\" VARCHAR(6) NOT NULL PRIMARY KEY)"_s;

}  // namespace

// Each way a database can be out of reach is told with what to do about it,
// naming the alias and the database.
TEST(SqlConnection, EachFailureToConnectSaysWhatToDo)
{
    rl::test::PostgresTestDatabase postgres;
    ASSERT_TRUE(postgres.error().isEmpty()) << postgres.error().toStdString();
    ASSERT_TRUE(postgres.database().execute(u"CREATE ROLE clerk LOGIN PASSWORD 'right'"_s).isEmpty());
    QTemporaryDir dir;
    // A password file that has none for the clerk.
    const QString passwords = dir.filePath(u"pgpass"_s);
    {
        QFile file(passwords);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("*:*:*:someoneelse:x\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const rl::test::EnvironmentScope passwordFile("PGPASSFILE", passwords.toUtf8());
    const auto& server = postgres.database().server();

    SqlAddress noDriver = parseAddress(u"sqlite:"_s + dir.filePath(u"shop.db"_s));
    noDriver.driver = u"QNOSUCHDRIVER"_s;
    const struct {
        const char* what;
        SqlAddress address;
        SqlFault fault;
        QStringList said;
    } cases[] = {
        {"no driver", noDriver, SqlFault::NoDriver, {u"QNOSUCHDRIVER"_s, u"is not installed"_s, u"VELTRIS"_s}},
        {"stopped server", parseAddress(u"postgresql:///shop?host=%1&port=5432"_s.arg(dir.path())),
         SqlFault::NotAnswering, {u"does not answer"_s, u"Start the database server"_s, u"VELTRIS"_s}},
        {"refused login", parseAddress(postgres.database().uri(u"clerk"_s)), SqlFault::LoginRefused,
         {u"refused the login"_s, u"~/.pgpass"_s, u"ISC_PASSWORD"_s}},
        {"unknown role", parseAddress(postgres.database().uri(u"nobodyknows"_s)), SqlFault::LoginRefused,
         {u"refused the login"_s}},
        {"no such database", parseAddress(server.uri(u"nosuchshop"_s)), SqlFault::NoDatabase,
         {u"does not exist"_s, u"nosuchshop"_s}},
        {"no SQLite file", parseAddress(u"sqlite:"_s + dir.filePath(u"none.db"_s)), SqlFault::NoDatabase,
         {u"none.db"_s, u"does not exist"_s}},
        {"no Firebird file", parseAddress(u"firebird:"_s + dir.filePath(u"none.fdb"_s)), SqlFault::NoDatabase,
         {u"none.fdb"_s, u"does not exist"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Opening opening = open(c.address);
        ASSERT_TRUE(opening.fault.has_value()) << "opened";
        EXPECT_EQ(*opening.fault, c.fault) << opening.message.toStdString();
        for (const QString& part : c.said)
            EXPECT_TRUE(opening.message.contains(part)) << opening.message.toStdString();
        EXPECT_FALSE(opening.message.contains(u"right"_s)) << "no password is shown";
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(u"none.db"_s))) << "no SQLite file is made";
}

// A role that may only read is all the program needs, and the session the
// program opens refuses a write even to a role that may write.
TEST(SqlConnection, PostgresSessionOnlyReads)
{
    rl::test::PostgresTestDatabase postgres;
    ASSERT_TRUE(postgres.error().isEmpty()) << postgres.error().toStdString();
    ASSERT_TRUE(postgres.run({createOrders, u"INSERT INTO \"Acadpedd\" VALUES ('A1')"_s}).isEmpty());
    const auto& db = postgres.database();
    ASSERT_EQ(db.execute(u"CREATE ROLE reader LOGIN PASSWORD 'r3ad'"_s), QString());
    ASSERT_EQ(db.execute(u"GRANT SELECT ON \"Acadpedd\" TO reader"_s), QString());
    QTemporaryDir dir;
    const QString passwords = dir.filePath(u"pgpass"_s);
    {
        QFile file(passwords);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("*:*:*:reader:r3ad\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const rl::test::EnvironmentScope passwordFile("PGPASSFILE", passwords.toUtf8());

    for (const QString& role : {u"reader"_s, db.server().user}) {
        SCOPED_TRACE(role.toStdString());
        auto connection = std::make_shared<SqlConnection>(parseAddress(db.uri(role)));
        TSqlTable orders(connection);
        orders.setTableName(u"Acadpedd"_s);
        orders.open();
        EXPECT_TRUE(orders.locate(u"CODIGO"_s, u"A1"_s));
        QSqlQuery write(connection->database());
        EXPECT_FALSE(write.exec(u"INSERT INTO \"Acadpedd\" VALUES ('B2')"_s));
        EXPECT_TRUE(write.lastError().text().contains(u"read-only transaction"_s))
            << write.lastError().text().toStdString();
    }
}

// A SQLite file is opened read-only: its bytes stay as they were, and the
// connection refuses a write.
TEST(SqlConnection, SqliteFileIsNeverWritten)
{
    rl::test::SqliteDatabase sqlite;
    ASSERT_TRUE(sqlite.run({createOrders, u"INSERT INTO \"Acadpedd\" VALUES ('A1')"_s}).isEmpty());
    const QByteArray before = digestOf(sqlite.path());
    {
        auto connection = std::make_shared<SqlConnection>(parseAddress(sqlite.address()));
        TSqlTable orders(connection);
        orders.setTableName(u"Acadpedd"_s);
        orders.open();
        EXPECT_TRUE(orders.locate(u"CODIGO"_s, u"A1"_s));
        EXPECT_FALSE(orders.locate(u"CODIGO"_s, u"x'); DELETE FROM \"Acadpedd\"; --"_s));
        QSqlQuery write(connection->database());
        EXPECT_FALSE(write.exec(u"DELETE FROM \"Acadpedd\""_s));
        EXPECT_TRUE(write.lastError().text().contains(u"readonly"_s, Qt::CaseInsensitive))
            << write.lastError().text().toStdString();
    }
    EXPECT_EQ(digestOf(sqlite.path()), before);
    EXPECT_FALSE(QFile::exists(sqlite.path() + u"-journal"_s));
}

// Firebird's login file holds a password: it is used only when its owner
// alone can read it.
TEST(SqlConnection, FirebirdLoginFileMustBeTheOwnersAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"firebird-login"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("user=CLERK\npassword=s3cret\n");
    }
    const rl::test::EnvironmentScope noUser("ISC_USER", {});
    const rl::test::EnvironmentScope noPassword("ISC_PASSWORD", {});
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto login = rl::platform::sql::firebirdLogin(u"firebird:h:/x.fdb"_s, path);
    EXPECT_EQ(login.user, u"CLERK"_s);
    EXPECT_EQ(login.password, u"s3cret"_s);

    for (const auto others : {QFileDevice::ReadGroup, QFileDevice::ReadOther}) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | others);
        try {
            rl::platform::sql::firebirdLogin(u"firebird:h:/x.fdb"_s, path);
            ADD_FAILURE() << "a login file others can read was used";
        } catch (const SqlError& error) {
            EXPECT_EQ(error.fault(), SqlFault::Credentials);
            const QString message = rl::app::databaseMessage(error, u"VELTRIS"_s);
            EXPECT_TRUE(message.contains(u"chmod 600 "_s + path)) << message.toStdString();
            EXPECT_FALSE(message.contains(u"s3cret"_s));
        }
    }
    const rl::test::EnvironmentScope user("ISC_USER", "OWNER");
    const rl::test::EnvironmentScope password("ISC_PASSWORD", "fromenv");
    const auto fromEnvironment = rl::platform::sql::firebirdLogin(u"firebird:h:/x.fdb"_s, path);
    EXPECT_EQ(fromEnvironment.user, u"OWNER"_s) << "the environment comes first; the file is not read";
    EXPECT_EQ(fromEnvironment.password, u"fromenv"_s);
}

// The export ends with status 1 and the message for a database it cannot
// use, and reads a database given with --data as it reads a folder.
TEST(SqlConnection, ExportTakesDatabasesWithData)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(u"note.rpf"_s);
    rl::test::SqliteDatabase empty;
    ASSERT_TRUE(empty.run({u"CREATE TABLE other (x INTEGER)"_s}).isEmpty());
    const struct {
        const char* what;
        QString data;
        QString said;
    } cases[] = {
        {"no file", u"sqlite:"_s + dir.filePath(u"none.db"_s), u"does not exist"_s},
        {"missing table", empty.address(), u"has no table"_s},
        {"no server", u"postgresql:///shop?host=%1"_s.arg(dir.path()), u"does not answer"_s},
        {"malformed", u"postgresql://clerk:s3cret@host/shop"_s, u"~/.pgpass"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [status, said] = exportNote({u"--data"_s, c.data, u"123"_s, output});
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        EXPECT_FALSE(said.contains(u"s3cret"_s)) << said.toStdString();
        EXPECT_FALSE(QFile::exists(output));
    }
}
