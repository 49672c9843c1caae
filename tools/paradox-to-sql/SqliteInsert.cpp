/*
 * Inserts rows into a SQLite table through one INSERT statement, prepared once on the raw sqlite3
 * handle of a Qt SQL connection. sqliteInsert takes that handle from the driver and builds the
 * sink. Each add binds every value of the row by its QVariant type, steps the statement and resets
 * it for the next row. Text bound without a copy is parked in m_text, one buffer per column, until
 * the step. Any SQLite failure becomes an RLError naming the table and quoting SQLite's message.
 */
#include "SqliteInsert.h"

#include "SqlStatements.h"
#include "common/RLError.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QTime>

#include <sqlite3.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

namespace {

class SqliteInsert : public RowSink {
public:
    SqliteInsert(sqlite3* database, const SourceTable& table)
        : m_database(database), m_table(table.name), m_text(table.columns.size())
    {
        const QByteArray statement = insertStatement(table).toUtf8();
        // The byte length is passed explicitly, so SQLite does not scan for a terminator.
        if (sqlite3_prepare_v2(database, statement.constData(), int(statement.size()), &m_statement, nullptr)
            != SQLITE_OK)
            fail();
    }
    // sqlite3_finalize on a null statement is a harmless no-op.
    ~SqliteInsert() override { sqlite3_finalize(m_statement); }

    void add(const QVariantList& row) override
    {
        for (int i = 0; i < row.size(); ++i) {
            if (bind(i, row.at(i)) != SQLITE_OK)
                fail();
        }
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail();
        // Reset rewinds the statement so the next add can bind and step again.
        sqlite3_reset(m_statement);
    }
    void finish() override {}

private:
    // The text bound to a column stays in m_text until the row is stepped.
    int bindText(int column, QByteArray text)
    {
        m_text[column] = std::move(text);
        const QByteArray& bytes = m_text[column];
        // SQLITE_STATIC makes SQLite read the bytes in place without copying them. A column's
        // buffer is replaced only when the next row binds it, which comes after this row's step.
        return sqlite3_bind_text(m_statement, column + 1, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    }

    int bind(int column, const QVariant& value)
    {
        // SQLite numbers parameters from 1, so column 0 binds to place 1.
        const int place = column + 1;
        if (value.isNull())
            return sqlite3_bind_null(m_statement, place);
        switch (value.typeId()) {
        case QMetaType::Double: return sqlite3_bind_double(m_statement, place, value.toDouble());
        case QMetaType::Int:
        // Int and LongLong both go in as 64-bit integers.
        case QMetaType::LongLong: return sqlite3_bind_int64(m_statement, place, value.toLongLong());
        case QMetaType::Bool: return sqlite3_bind_int(m_statement, place, value.toBool() ? 1 : 0);
        case QMetaType::QDate: return bindText(column, value.toDate().toString(Qt::ISODate).toUtf8());
        // Milliseconds are always three digits, as in "13:05:09.250".
        case QMetaType::QTime: return bindText(column, value.toTime().toString(u"HH:mm:ss.zzz"_s).toUtf8());
        case QMetaType::QDateTime: {
            const QDateTime stamp = value.toDateTime();
            // The ISO date, a 'T', then the time in the same form as a bare QTime.
            return bindText(column, (stamp.date().toString(Qt::ISODate) + u'T'
                                     + stamp.time().toString(u"HH:mm:ss.zzz"_s))
                                        .toUtf8());
        }
        case QMetaType::QByteArray: {
            // The row holds the bytes until it is stepped.
            const QByteArray& bytes = *static_cast<const QByteArray*>(value.constData());
            return sqlite3_bind_blob(m_statement, place, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        }
        case QMetaType::QString: {
            const QString& text = *static_cast<const QString*>(value.constData());
            return bindText(column, text.toUtf8());
        }
        // Any other type is stored as the text QVariant::toString gives it.
        default: return bindText(column, value.toString().toUtf8());
        }
    }

    [[noreturn]] void fail() const
    {
        throw RLError(u"%1: %2"_s.arg(m_table, QString::fromUtf8(sqlite3_errmsg(m_database))));
    }

    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
    QString m_table;
    std::vector<QByteArray> m_text;
};

}  // namespace

std::unique_ptr<RowSink> sqliteInsert(const QSqlDatabase& database, const SourceTable& table)
{
    const QVariant handle = database.driver()->handle();
    sqlite3* connection = nullptr;
    // The type name is checked before the cast, so a handle of any other kind leaves connection
    // null.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection)
        throw RLError(u"%1: the SQLite driver gives no connection handle"_s.arg(table.name));
    return std::make_unique<SqliteInsert>(connection, table);
}

}  // namespace rl::import
