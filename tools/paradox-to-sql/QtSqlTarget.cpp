/*
 * Implements the SQLite and Firebird targets over one named Qt SQL connection. The constructor
 * checks that the driver is there, opens the database and notes whether it created a SQLite file;
 * every later call looks the connection up by that name. Schema statements and counts run through
 * fresh QSqlQuery objects, rows go through the sink that fill returns, and failures become RLError
 * with the driver's text. abandon deletes a SQLite file that this run created, and the destructor
 * closes the connection and removes it.
 */
#include "QtSqlTarget.h"

#include "ImportTexts.h"
#include "SqlStatements.h"
#include "SqliteInsert.h"
#include "common/RLError.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

namespace {

QString errorText(const QSqlError& error)
{
    return error.text().trimmed();
}

// Firebird's row sink: a single prepared INSERT whose placeholders are bound by position for each
// row and then executed.
class PreparedInsert : public RowSink {
public:
    PreparedInsert(const QSqlDatabase& database, const SourceTable& table) : m_query(database)
    {
        // Forward-only tells Qt it need not keep results for scrolling back.
        m_query.setForwardOnly(true);
        if (!m_query.prepare(insertStatement(table)))
            throw RLError(u"%1: %2"_s.arg(table.name, errorText(m_query.lastError())));
        m_table = table.name;
    }
    void add(const QVariantList& row) override
    {
        for (int i = 0; i < row.size(); ++i)
            m_query.bindValue(i, row.at(i));
        if (!m_query.exec())
            throw RLError(u"%1: %2"_s.arg(m_table, errorText(m_query.lastError())));
    }
    // Tells the driver that nothing more will be fetched from the last execution.
    void finish() override { m_query.finish(); }

private:
    QSqlQuery m_query;
    QString m_table;
};

}  // namespace

QtSqlTarget::QtSqlTarget(const TargetAddress& address) : m_address(address)
{
    const bool sqlite = address.kind == DatabaseKind::SQLite;
    const QString driver = sqlite ? u"QSQLITE"_s : u"QIBASE"_s;
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw RLError(importTexts().chosen().MissingDriver.arg(
            driver, sqlite ? u"libqt6sql6-sqlite"_s : u"libqt6sql6-ibase"_s));
    // Every method reaches the database through this name instead of holding a QSqlDatabase.
    m_connection = u"paradox-to-sql"_s;
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_connection);
    db.setDatabaseName(address.path);
    if (sqlite) {
        // Checked before open, which creates a missing SQLite file; abandon deletes only a file
        // that was made now.
        m_createdFile = !QFile::exists(address.path);
    } else {
        db.setHostName(address.host);
        // Embedded access takes the user on trust; a server takes ISC_USER and
        // ISC_PASSWORD from the environment, as Firebird's own tools do.
        const QString user = qEnvironmentVariable("ISC_USER");
        db.setUserName(user.isEmpty() ? u"SYSDBA"_s : user);
        db.setPassword(qEnvironmentVariable("ISC_PASSWORD"));
        // Sets the client character set to UTF-8, matching the UTF8 columns the statements
        // declare.
        db.setConnectOptions(u"ISC_DPB_LC_CTYPE=UTF8"_s);
    }
    if (!db.open()) {
        const QString reason = errorText(db.lastError());
        // Removes any SQLite file the failed open created, then raises the error.
        abandon();
        throw RLError(importTexts().chosen().CannotOpen.arg(address.shown, reason));
    }
    if (sqlite) {
        // A larger page cache for the copy; the session's only.
        execute(u"PRAGMA cache_size = -65536"_s);
    }
}

QtSqlTarget::~QtSqlTarget()
{
    {
        // The handle lives only inside this block, so it is gone before removeDatabase, which
        // warns while copies of the connection are still alive.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase QtSqlTarget::database() const
{
    // false looks the connection up without reopening it if it is closed.
    return QSqlDatabase::database(m_connection, false);
}

void QtSqlTarget::execute(const QString& statement)
{
    QSqlQuery query(database());
    if (!query.exec(statement))
        throw RLError(errorText(query.lastError()));
}

bool QtSqlTarget::hasTable(const QString& name)
{
    // SQLite's names ignore case, Firebird's quoted ones do not.
    const Qt::CaseSensitivity sensitivity =
        m_address.kind == DatabaseKind::SQLite ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // QSql::Tables asks only for user tables, so views and system tables are left out.
    const QStringList tables = database().tables(QSql::Tables);
    return std::any_of(tables.begin(), tables.end(),
                       [&](const QString& table) { return table.compare(name, sensitivity) == 0; });
}

void QtSqlTarget::begin()
{
    if (!database().transaction())
        throw RLError(errorText(database().lastError()));
}

void QtSqlTarget::commit()
{
    if (!database().commit())
        throw RLError(errorText(database().lastError()));
}

void QtSqlTarget::rollback() noexcept
{
    // The result is ignored so that rollback cannot throw on an error path.
    database().rollback();
}

void QtSqlTarget::dropTable(const QString& name)
{
    execute(u"DROP TABLE %1"_s.arg(quoted(name)));
}

void QtSqlTarget::createTable(const SourceTable& table)
{
    execute(createTableStatement(table, m_address.kind));
}

void QtSqlTarget::createIndex(const SourceTable& table)
{
    for (const QString& statement : keyStatements(table, m_address.kind))
        execute(statement);
}

std::unique_ptr<RowSink> QtSqlTarget::fill(const SourceTable& table)
{
    if (m_address.kind == DatabaseKind::SQLite)
        return sqliteInsert(database(), table);
    return std::make_unique<PreparedInsert>(database(), table);
}

qint64 QtSqlTarget::countRows(const QString& name)
{
    QSqlQuery query(database());
    // next moves onto the single result row; without it, value(0) would have nothing to read.
    if (!query.exec(u"SELECT COUNT(*) FROM %1"_s.arg(quoted(name))) || !query.next())
        throw RLError(errorText(query.lastError()));
    return query.value(0).toLongLong();
}

void QtSqlTarget::abandon() noexcept
{
    // Only a file this target created is removed; an existing database is left as it was.
    if (!m_createdFile)
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QFile::remove(m_address.path);
    // The rollback journal SQLite keeps beside the file is removed too.
    QFile::remove(m_address.path + u"-journal"_s);
    m_createdFile = false;
}

}  // namespace rl::import
