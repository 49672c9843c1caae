#pragma once

#include "common/RLError.h"
#include "platform/sql/SqlAddress.h"

#include <QSqlDatabase>
#include <QStringList>

#include <optional>
#include <vector>

namespace rl::platform::sql {

// Why the shop's database cannot be used, so that the message can say what
// to do about it.
enum class SqlFault { NoDriver, NoDatabase, NotAnswering, LoginRefused, Credentials, NoTable, Failed };

class SqlError : public RLError {
public:
    SqlError(SqlFault fault, QString address, QString detail);
    SqlFault fault() const { return m_fault; }
    const QString& address() const { return m_address; }
    // What the driver or the database said (never a password).
    const QString& detail() const { return m_detail; }

private:
    SqlFault m_fault;
    QString m_address;
    QString m_detail;
};

// How a column's type reads, whatever the database calls it.
enum class ColumnClass { Text, LongText, Integer, Float, Boolean, Date, Time, Timestamp, Binary, Other };

struct SqlColumn {
    QString name;  // as the database spells it
    ColumnClass kind = ColumnClass::Other;
    int length = -1;  // characters of a text column, -1 when it has no limit
    QString typeName;
};

// What the database says of one table.
struct SqlTableShape {
    QString name;  // as the database spells it
    std::vector<SqlColumn> columns;
    QStringList primaryKey;  // its columns, in key order
};

// One read-only connection to the shop's database, shared by its tables.
// Every statement it makes is a SELECT whose names come from the table
// declarations, quoted, and whose values are bound.
class SqlConnection {
public:
    // Opens the database; throws SqlError.
    explicit SqlConnection(SqlAddress address);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    const SqlAddress& address() const { return m_address; }
    QSqlDatabase database() const;

    // The table named so (names compare without case, as Paradox file names
    // do; an exact spelling wins); none when there is no such table.
    std::optional<SqlTableShape> describe(const QString& name) const;

    QString quoted(const QString& identifier) const;
    // Sorts a column of this class bytewise, nulls first.
    QString orderTerm(const SqlColumn& column) const;

    // An SqlError for a statement that failed on this connection.
    [[noreturn]] void failed(const QString& what, const QString& detail) const;

private:
    void open();
    std::optional<QString> tableNamed(const QString& name) const;
    std::vector<SqlColumn> columnsOf(const QString& table) const;
    QStringList primaryKeyOf(const QString& table) const;
    std::optional<SqlTableShape> describePostgres(const QString& name) const;
    void useFirebirdCredentials(QSqlDatabase& db) const;

    SqlAddress m_address;
    QString m_connectionName;
};

// The user and password for a Firebird server: ISC_USER and ISC_PASSWORD,
// else the file firebird-login beside the user's aliases.ini (lines user=
// and password=), which must be readable by its owner alone. Empty when
// neither says; throws SqlError(Credentials) for a file others can read.
struct FirebirdLogin {
    QString user;
    QString password;
};
FirebirdLogin firebirdLogin(const QString& address, const QString& loginFile);
QString firebirdLoginFile();

}  // namespace rl::platform::sql
