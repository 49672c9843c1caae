#pragma once

#include "FirebirdFile.h"
#include "PostgresServer.h"
#include "SqlConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rl::test {

// Runs statements through a writable connection of the test's own, closed
// again before the code under test opens the database; the first error's
// text, or empty.
inline QString runStatements(const QString& driver, const std::function<void(QSqlDatabase)>& configure,
                             const QStringList& statements)
{
    SqlConnection connection(driver, QStringLiteral("test-writer"));
    QSqlDatabase db = connection.database();
    configure(db);
    if (!db.open())
        return db.lastError().text();
    QSqlQuery query(db);
    for (const QString& statement : statements) {
        if (!query.exec(statement))
            return statement + QStringLiteral(": ") + query.lastError().text();
    }
    return {};
}

// An empty database of one kind, made for one test, and the address the
// program is given for it.
class TestDatabase {
public:
    virtual ~TestDatabase() = default;
    // Why the database could not be made; empty when it was.
    virtual QString error() const = 0;
    virtual QString address() const = 0;
    virtual QString run(const QStringList& statements) const = 0;
    // The type name of a memo column.
    virtual QString memoType() const { return QStringLiteral("TEXT"); }
};

class SqliteDatabase : public TestDatabase {
public:
    QString error() const override { return {}; }
    QString path() const { return m_dir.filePath(QStringLiteral("shop.db")); }
    QString address() const override { return QStringLiteral("sqlite:") + path(); }
    QString run(const QStringList& statements) const override
    {
        return runStatements(QStringLiteral("QSQLITE"), [&](QSqlDatabase db) { db.setDatabaseName(path()); },
                             statements);
    }

private:
    QTemporaryDir m_dir;
};

class PostgresTestDatabase : public TestDatabase {
public:
    QString error() const override { return m_database.error(); }
    QString address() const override { return m_database.uri(); }
    QString run(const QStringList& statements) const override
    {
        return runStatements(QStringLiteral("QPSQL"), [&](QSqlDatabase db) { m_database.configure(db); },
                             statements);
    }
    const PostgresDatabase& database() const { return m_database; }

private:
    PostgresDatabase m_database;
};

class FirebirdTestDatabase : public TestDatabase {
public:
    QString error() const override { return m_file.error(); }
    QString address() const override { return QStringLiteral("firebird:") + m_file.path(); }
    QString run(const QStringList& statements) const override
    {
        // Firebird runs DDL and DML in transactions of their own.
        for (const QString& statement : statements) {
            const QString error = runStatements(QStringLiteral("QIBASE"),
                                                [&](QSqlDatabase db) { m_file.configure(db); }, {statement});
            if (!error.isEmpty())
                return error;
        }
        return {};
    }
    QString memoType() const override { return QStringLiteral("BLOB SUB_TYPE TEXT"); }

private:
    FirebirdFile m_file;
};

enum class DatabaseKind { SQLite, PostgreSQL, Firebird };

inline std::unique_ptr<TestDatabase> makeTestDatabase(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::PostgreSQL: return std::make_unique<PostgresTestDatabase>();
    case DatabaseKind::Firebird: return std::make_unique<FirebirdTestDatabase>();
    case DatabaseKind::SQLite: break;
    }
    return std::make_unique<SqliteDatabase>();
}

inline std::string kindName(const ::testing::TestParamInfo<DatabaseKind>& info)
{
    switch (info.param) {
    case DatabaseKind::PostgreSQL: return "PostgreSQL";
    case DatabaseKind::Firebird: return "Firebird";
    case DatabaseKind::SQLite: break;
    }
    return "SQLite";
}

}  // namespace rl::test
