#pragma once

// The private PostgreSQL server that tests/support/with-postgres.sh starts
// around a test binary, reached through the variables it sets. Each test
// takes a database of its own:
//
//   rl::test::PostgresDatabase database;               // created, empty
//   ASSERT_TRUE(database.error().isEmpty()) << qPrintable(database.error());
//   rl::test::SqlConnection connection(QStringLiteral("QPSQL"), QStringLiteral("check"));
//   database.configure(connection.database());        // host, port, user, name
//   ASSERT_TRUE(connection.database().open());
//   ... database.uri() for a program that takes a libpq URI ...
//
// The database is dropped when the object goes, even with sessions still on
// it. Run outside the script, error() says how to run the binary.

#include "SqlConnection.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <atomic>

namespace rl::test {

struct PostgresServer {
    QString host;  // the socket folder
    int port = 0;
    QString user;  // a superuser that needs no password
    QString adminDatabase;

    static bool running() { return qEnvironmentVariableIsSet("RL_POSTGRES_HOST"); }
    static PostgresServer fromEnvironment()
    {
        return {qEnvironmentVariable("RL_POSTGRES_HOST"),
                qEnvironmentVariable("RL_POSTGRES_PORT").toInt(),
                qEnvironmentVariable("RL_POSTGRES_USER"), qEnvironmentVariable("RL_POSTGRES_DB")};
    }
    // A libpq URI for a database of this server; the socket folder goes in
    // the query, since a path cannot stand in a URI's host part unencoded.
    QString uri(const QString& database, const QString& role = {}) const
    {
        return QStringLiteral("postgresql://%1@/%2?host=%3&port=%4")
            .arg(role.isEmpty() ? user : role, database, host)
            .arg(port);
    }
    void configure(QSqlDatabase database, const QString& name) const
    {
        database.setHostName(host);
        database.setPort(port);
        database.setUserName(user);
        database.setDatabaseName(name);
    }
};

// A database of its own on the private server, dropped at the end.
class PostgresDatabase {
public:
    // options: what follows the name in CREATE DATABASE, fixed by the test
    // (say, TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'pt-BR' for a
    // database that sorts text by language).
    explicit PostgresDatabase(const QString& options = {})
    {
        if (!PostgresServer::running()) {
            m_error = QStringLiteral(
                "no PostgreSQL server: run this test through tests/support/with-postgres.sh");
            return;
        }
        m_server = PostgresServer::fromEnvironment();
        m_name = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(nextNumber());
        // The name is made here of digits and letters, so it may stand in the
        // statement; CREATE DATABASE takes no parameters.
        m_error = runIn(m_server.adminDatabase,
                        QStringLiteral("CREATE DATABASE \"%1\" %2").arg(m_name, options));
        m_created = m_error.isEmpty();
    }
    ~PostgresDatabase()
    {
        if (m_created)
            runIn(m_server.adminDatabase, QStringLiteral("DROP DATABASE \"%1\" WITH (FORCE)").arg(m_name));
    }
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    QString error() const { return m_error; }
    QString name() const { return m_name; }
    const PostgresServer& server() const { return m_server; }
    QString uri(const QString& role = {}) const { return m_server.uri(m_name, role); }
    void configure(QSqlDatabase database) const { m_server.configure(database, m_name); }

    // Runs a statement in this database as the superuser (to create a role,
    // a table, to look behind a program's back); the error's text, or empty.
    QString execute(const QString& statement) const { return runIn(m_name, statement); }

private:
    QString runIn(const QString& name, const QString& statement) const
    {
        SqlConnection connection(QStringLiteral("QPSQL"), QStringLiteral("postgres-admin"));
        QSqlDatabase database = connection.database();
        m_server.configure(database, name);
        if (!database.open())
            return database.lastError().text();
        QSqlQuery query(database);
        return query.exec(statement) ? QString() : query.lastError().text();
    }
    static int nextNumber()
    {
        static std::atomic<int> number{0};
        return ++number;
    }
    PostgresServer m_server;
    QString m_name;
    QString m_error;
    bool m_created = false;
};

}  // namespace rl::test
