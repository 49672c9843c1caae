/*
 * Implements the PostgreSQL target on a raw libpq connection. The constructor refuses an address
 * that carries a password, connects, and fixes the session's encoding, date style and sort memory.
 * Schema steps and row counts go through execute or a single PQexec, and each turns a failed
 * status into an RLError carrying libpq's message. Rows go through the CopyIn sink that fill
 * returns: it starts a binary COPY on the shared connection, buffers encoded rows, sends them
 * about a mebibyte at a time, and has to be finished or destroyed before the connection runs
 * another statement.
 */
#include "PostgresTarget.h"

#include "CopyBinary.h"
#include "ImportTexts.h"
#include "SqlStatements.h"
#include "common/RLError.h"

#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

namespace {

// Lets Result free a PGresult with PQclear when it leaves scope, including when one of the throws
// below unwinds past it.
struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// libpq's last message for the connection ends in a newline, so it is trimmed to fit inside the %2
// of the texts.
QString lastError(PGconn* connection)
{
    return QString::fromUtf8(PQerrorMessage(connection)).trimmed();
}

// Whether libpq would take a password from the address itself.
bool holdsPassword(const QByteArray& uri)
{
    char* error = nullptr;
    // Parses both the key=value and the URI forms into an array holding every option libpq knows,
    // ended by an entry with a null keyword.
    PQconninfoOption* options = PQconninfoParse(uri.constData(), &error);
    PQfreemem(error);
    if (!options)
        return false;  // libpq says what is wrong when connecting
    bool found = false;
    for (const PQconninfoOption* option = options; option->keyword; ++option) {
        // Only a password with a non-empty value counts, so "password=" on its own passes.
        if (qstrcmp(option->keyword, "password") == 0 && option->val && *option->val)
            found = true;
    }
    PQconninfoFree(options);
    return found;
}

// RowSink over COPY FROM STDIN in binary: every row is encoded into m_buffer by the column types
// captured at construction, and the buffer goes to the server whenever it reaches bufferSize.
class CopyIn : public RowSink {
public:
    CopyIn(PGconn* connection, const SourceTable& table) : m_connection(connection), m_table(table.name)
    {
        for (const Column& column : table.columns)
            m_types.push_back(column.type);
        // FREEZE: the table is new in this transaction, so its rows can be
        // stored as already visible to all, sparing the first reader a pass.
        const QByteArray statement = u"COPY %1 (%2) FROM STDIN WITH (FORMAT binary, FREEZE)"_s
                                         .arg(quoted(table.name), columnList(table))
                                         .toUtf8();
        // The server answers PGRES_COPY_IN when it is ready for data; anything else, such as a
        // missing table or column, is thrown with the table's name.
        Result result(PQexec(connection, statement.constData()));
        if (PQresultStatus(result.get()) != PGRES_COPY_IN)
            fail();
        // The extra 64 KiB leaves room for the row that crosses bufferSize, so the buffer usually
        // does not grow before send empties it.
        m_buffer.reserve(bufferSize + 64 * 1024);
        // The binary format's header has to come first, exactly once, before any row.
        appendCopyHeader(m_buffer);
    }
    ~CopyIn() override
    {
        // Left half-way (an error elsewhere): end the copy so the connection
        // can roll back.
        if (m_open) {
            // A non-null message makes the server fail the COPY, so none of its rows are kept.
            PQputCopyEnd(m_connection, "copy abandoned");
            // Results are drained until null, because libpq accepts no new command, including the
            // ROLLBACK, while any are pending.
            while (Result(PQgetResult(m_connection))) {
            }
        }
    }
    void add(const QVariantList& row) override
    {
        // Each row starts with its field count, and m_types is indexed by the row's positions, so
        // a row needs one value per column in columnList order.
        appendRowStart(m_buffer, int(row.size()));
        for (int i = 0; i < row.size(); ++i)
            appendBinaryField(m_buffer, row.at(i), m_types[i]);
        // Example: with bufferSize at 1 MiB, rows of about 200 bytes leave in batches of about
        // 5,200.
        if (m_buffer.size() >= bufferSize)
            send();
    }
    void finish() override
    {
        // The trailer ends the binary stream and goes out together with the last buffered rows.
        appendCopyTrailer(m_buffer);
        send();
        // Cleared before the calls that may throw, so the destructor never ends this copy a second
        // time.
        m_open = false;
        if (PQputCopyEnd(m_connection, nullptr) != 1)
            fail();
        Result result(PQgetResult(m_connection));
        // The first result carries the COPY's outcome; its message is read before the drain, while
        // it still belongs to this copy.
        const bool copied = PQresultStatus(result.get()) == PGRES_COMMAND_OK;
        const QString error = copied ? QString() : lastError(m_connection);
        while (Result(PQgetResult(m_connection))) {
        }
        if (!copied)
            throw RLError(u"%1: %2"_s.arg(m_table, error));
    }

private:
    // 1 << 20 bytes is 1 MiB.
    static constexpr std::size_t bufferSize = 1 << 20;

    void send()
    {
        if (m_buffer.empty())
            return;
        // PQputCopyData returns 1 once libpq has queued the data; any other value is thrown with
        // the table's name and the connection's message.
        if (PQputCopyData(m_connection, m_buffer.data(), static_cast<int>(m_buffer.size())) != 1)
            fail();
        m_buffer.clear();
    }
    [[noreturn]] void fail() const { throw RLError(u"%1: %2"_s.arg(m_table, lastError(m_connection))); }

    PGconn* m_connection;
    QString m_table;
    std::vector<ColumnType> m_types;
    std::string m_buffer;
    bool m_open = true;
};

}  // namespace

PostgresTarget::PostgresTarget(const TargetAddress& address) : m_address(address)
{
    const QByteArray uri = address.uri.toUtf8();
    // Checked before connecting, so an address with a password is refused even when the server
    // would accept it.
    if (holdsPassword(uri))
        throw RLError(importTexts().chosen().PasswordInAddress);
    m_connection = PQconnectdb(uri.constData());
    if (PQstatus(m_connection) != CONNECTION_OK) {
        const QString reason = lastError(m_connection);
        // The connection object has to be freed even after a failed attempt, which is why its
        // message is read first.
        PQfinish(m_connection);
        throw RLError(importTexts().chosen().CannotOpen.arg(address.shown, reason));
    }
    // Texts go as UTF-8, dates as ISO, whatever the server or role prefers.
    execute(u"SET client_encoding = 'UTF8'"_s);
    execute(u"SET DateStyle = 'ISO, YMD'"_s);
    // The keys are built once the rows are in: room to sort them in memory.
    execute(u"SET maintenance_work_mem = '256MB'"_s);
}

PostgresTarget::~PostgresTarget()
{
    PQfinish(m_connection);
}

void PostgresTarget::execute(const QString& statement)
{
    const QByteArray text = statement.toUtf8();
    Result result(PQexec(m_connection, text.constData()));
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw RLError(lastError(m_connection));
}

bool PostgresTarget::hasTable(const QString& name)
{
    // Where an unqualified name would lead, by the search path.
    const QByteArray quotedName = quoted(name).toUtf8();
    const char* values[] = {quotedName.constData()};
    // The quoted name is sent as a parameter, so to_regclass resolves it as an identifier and
    // returns null instead of raising an error when nothing matches; the text result reads "t" for
    // true.
    Result result(PQexecParams(m_connection, "SELECT to_regclass($1) IS NOT NULL", 1, nullptr, values, nullptr,
                               nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throw RLError(lastError(m_connection));
    return qstrcmp(PQgetvalue(result.get(), 0, 0), "t") == 0;
}

void PostgresTarget::begin()
{
    execute(u"BEGIN"_s);
}

void PostgresTarget::commit()
{
    execute(u"COMMIT"_s);
}

void PostgresTarget::rollback() noexcept
{
    // The result is freed at once and its status ignored, because rollback runs on error paths and
    // must not throw.
    Result(PQexec(m_connection, "ROLLBACK"));
}

void PostgresTarget::dropTable(const QString& name)
{
    execute(u"DROP TABLE %1"_s.arg(quoted(name)));
}

void PostgresTarget::createTable(const SourceTable& table)
{
    execute(createTableStatement(table, DatabaseKind::PostgreSQL));
}

void PostgresTarget::createIndex(const SourceTable& table)
{
    for (const QString& statement : keyStatements(table, DatabaseKind::PostgreSQL))
        execute(statement);
}

std::unique_ptr<RowSink> PostgresTarget::fill(const SourceTable& table)
{
    // The sink shares this connection, so it must be finished or destroyed before the next
    // execute.
    return std::make_unique<CopyIn>(m_connection, table);
}

qint64 PostgresTarget::countRows(const QString& name)
{
    const QByteArray statement = u"SELECT COUNT(*) FROM %1"_s.arg(quoted(name)).toUtf8();
    Result result(PQexec(m_connection, statement.constData()));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throw RLError(lastError(m_connection));
    // COUNT(*) comes back as text in the single row, and toLongLong turns it into the number.
    return QByteArray(PQgetvalue(result.get(), 0, 0)).toLongLong();
}

}  // namespace rl::import
