#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

namespace rl::test {

// Runs statements on a database through a writable connection of the test's
// own, closed again before the code under test opens the database.
inline void runSql(const QString& driver, const QString& database, const QStringList& statements,
                   const std::function<void(QSqlDatabase&)>& configure = {})
{
    const QString name = QStringLiteral("test-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        db.setDatabaseName(database);
        if (configure)
            configure(db);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString() << ": "
                                                << query.lastError().text().toStdString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

inline void runSqlite(const QString& file, const QStringList& statements)
{
    runSql(QStringLiteral("QSQLITE"), file, statements);
}

}  // namespace rl::test
