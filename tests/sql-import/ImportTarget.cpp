/*
 * Holds one target database, chosen by kind at construction: a SQLite file in its own temporary
 * folder, a PostgreSQL fixture database or an embedded Firebird file. address gives the program's
 * TARGET text for it. connect, execute, tables and rows each open a fresh Qt SQL connection and
 * let it go on return, so none is held while the program runs.
 */
#include "ImportTarget.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

ImportTarget::ImportTarget(TargetKind kind, const QString& options) : m_kind(kind)
{
    // Only the fixture matching kind is made; for SQLite both stay empty and m_dir holds the file.
    if (kind == TargetKind::PostgreSQL)
        m_postgres.emplace(options);
    if (kind == TargetKind::Firebird)
        m_firebird.emplace();
}

QString ImportTarget::error() const
{
    if (m_postgres)
        return m_postgres->error();
    if (m_firebird)
        return m_firebird->error();
    // For SQLite the only thing that can fail beforehand is the temporary folder.
    return m_dir.isValid() ? QString() : u"no temporary folder"_s;
}

QString ImportTarget::address() const
{
    switch (m_kind) {
    // The prefix is seven characters, which the stop test strips with mid(7) to locate the journal
    // file.
    case TargetKind::SQLite: return u"sqlite:"_s + m_dir.filePath(u"shop.sqlite"_s);
    case TargetKind::PostgreSQL: return m_postgres->uri();
    case TargetKind::Firebird: return u"firebird:"_s + m_firebird->path();
    }
    return {};
}

std::unique_ptr<SqlConnection> ImportTarget::connect() const
{
    const QString driver = m_kind == TargetKind::SQLite       ? u"QSQLITE"_s
                           : m_kind == TargetKind::PostgreSQL ? u"QPSQL"_s
                                                              : u"QIBASE"_s;
    auto connection = std::make_unique<SqlConnection>(driver, u"read-back"_s);
    QSqlDatabase database = connection->database();
    if (m_postgres)
        m_postgres->configure(database);
    else if (m_firebird)
        m_firebird->configure(database);
    else
        database.setDatabaseName(m_dir.filePath(u"shop.sqlite"_s));
    // A failure to open is not reported here; callers see it through isOpen or through failing
    // queries.
    database.open();
    return connection;
}

QString ImportTarget::execute(const QStringList& statements) const
{
    const auto connection = connect();
    QSqlDatabase database = connection->database();
    if (!database.isOpen())
        return database.lastError().text();
    for (const QString& statement : statements) {
        QSqlQuery query(database);
        // Stops at the first failure, so later statements are not run, and the text names the
        // failing statement.
        if (!query.exec(statement))
            return statement + u": "_s + query.lastError().text();
    }
    return {};
}

QStringList ImportTarget::tables() const
{
    const auto connection = connect();
    QStringList names = connection->database().tables(QSql::Tables);
    names.sort();
    return names;
}

std::optional<std::vector<QVariantList>> ImportTarget::rows(const QString& text, const QVariantList& values) const
{
    const auto connection = connect();
    QSqlQuery query(connection->database());
    query.setForwardOnly(true);
    if (!query.prepare(text))
        return std::nullopt;
    // Values bind by position to the ? marks in order.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec())
        return std::nullopt;
    std::vector<QVariantList> result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        result.push_back(row);
    }
    // An empty vector when the query succeeds with no rows, unlike nullopt, which means it failed.
    return result;
}

const char* kindName(TargetKind kind)
{
    switch (kind) {
    case TargetKind::SQLite: return "SQLite";
    case TargetKind::PostgreSQL: return "PostgreSQL";
    case TargetKind::Firebird: return "Firebird";
    }
    return "";
}

}  // namespace rl::test
