// The private database servers the SQL tests run against behave as those
// tests assume: PostgreSQL gives each test a database of its own and checks
// the passwords of every role but its superuser; an embedded Firebird file
// written by the test is read by a program it starts.

#include "EnvironmentScope.h"
#include "FirebirdFile.h"
#include "PostgresServer.h"
#include "SqlConnection.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using rl::test::EnvironmentScope;
using rl::test::FirebirdFile;
using rl::test::PostgresDatabase;
using rl::test::SqlConnection;

// Returns -1 when the query fails or yields no row; table is pasted into the statement as given,
// unquoted.
int countOf(const QSqlDatabase& database, const QString& table)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

TEST(PostgresFixture, EachTestHasADatabaseOfItsOwn)
{
    PostgresDatabase first;
    PostgresDatabase second;
    ASSERT_EQ(first.error(), QString());
    ASSERT_EQ(second.error(), QString());
    // Distinct names, so the table created below in first must not appear when connecting to
    // second.
    ASSERT_NE(first.name(), second.name());
    ASSERT_EQ(first.execute(QStringLiteral("CREATE TABLE t (a integer)")), QString());

    SqlConnection connection(QStringLiteral("QPSQL"), QStringLiteral("second"));
    // configure points this connection at second's database only.
    second.configure(connection.database());
    ASSERT_TRUE(connection.database().open()) << qPrintable(connection.database().lastError().text());
    EXPECT_FALSE(connection.database().tables().contains(QStringLiteral("t")));
}

TEST(PostgresFixture, OtherRolesNeedTheirPassword)
{
    PostgresDatabase database;
    ASSERT_EQ(database.error(), QString());
    ASSERT_EQ(database.execute(QStringLiteral("CREATE ROLE reader LOGIN PASSWORD 'right'")), QString());

    QTemporaryDir home;
    // The password file lives in a throwaway folder; each case rewrites it with a single line
    // matching any host, port and database for the role reader.
    const QString passwordFile = home.filePath(QStringLiteral("pgpass"));
    struct Case {
        const char* line;
        bool opens;
    };
    for (const Case& c : {Case{"*:*:*:reader:right\n", true}, Case{"*:*:*:reader:wrong\n", false}}) {
        QFile file(passwordFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.line);
        file.close();
        // libpq ignores a password file that group or others can read, so it is made owner-only.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        EnvironmentScope passwords("PGPASSFILE", QFile::encodeName(passwordFile));

        SqlConnection connection(QStringLiteral("QPSQL"), QStringLiteral("reader"));
        QSqlDatabase reader = connection.database();
        database.configure(reader);
        // Set after configure so the login is as reader, whatever user configure filled in.
        reader.setUserName(QStringLiteral("reader"));
        // The right password must open and the wrong one must be refused, which shows the server
        // really checks it.
        EXPECT_EQ(reader.open(), c.opens) << c.line << qPrintable(reader.lastError().text());
    }
}

TEST(FirebirdFixture, AProgramStartedByTheTestReadsWhatItWrote)
{
    FirebirdFile file;
    ASSERT_EQ(file.error(), QString());
    SqlConnection connection(QStringLiteral("QIBASE"), QStringLiteral("firebird"));
    QSqlDatabase database = connection.database();
    file.configure(database);
    ASSERT_TRUE(database.open()) << qPrintable(database.lastError().text());
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE t (a VARCHAR(10))")))
        << qPrintable(query.lastError().text());
    ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO t VALUES ('visto')")))
        << qPrintable(query.lastError().text());
    // The row is visible in this process before the file is handed to another one.
    EXPECT_EQ(countOf(database, QStringLiteral("t")), 1);
    // The embedded engine lets one process at a time open a file.
    database.close();

    QProcess isql;
    // Merged channels put isql's error messages into said as well, so a failing check prints them.
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"),
                                           QStringLiteral("SYSDBA"), file.path()});
    ASSERT_TRUE(isql.waitForStarted());
    // Closing stdin gives isql end of input, so it runs the query and exits instead of waiting for
    // more.
    isql.write("SELECT a FROM t;\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(60000));
    const QString said = QString::fromUtf8(isql.readAll());
    // The value inserted above must come back through the other process.
    EXPECT_TRUE(said.contains(QStringLiteral("visto"))) << qPrintable(said);
}

}  // namespace
