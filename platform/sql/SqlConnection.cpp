/*
 * Opens one named Qt SQL connection per SqlConnection, made read-only as each database allows, and
 * reads table shapes from each database's catalogue. The constructor registers a unique connection
 * name and calls open(), which configures the driver from the SqlAddress and turns driver error
 * text into a SqlFault. The destructor closes and unregisters that name; database() only looks it
 * up. describe() finds a table by name regardless of case and returns its classed columns and its
 * primary key in key order. Firebird logins come from ISC_USER and ISC_PASSWORD or from a login
 * file that only its owner may access.
 */
#include "platform/sql/SqlConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::sql {

namespace {

// Numbers connection names so each instance gets a distinct one (rl-sql-1, rl-sql-2, ...), even
// when created from several threads.
std::atomic<int> connectionCount{0};

bool mentions(const QString& text, std::initializer_list<const char16_t*> phrases)
{
    for (const char16_t* phrase : phrases) {
        if (text.contains(QString::fromUtf16(phrase), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The drivers report a failed connection only as text; these are the phrases
// of libpq, the PostgreSQL server, SQLite and the Firebird client.
SqlFault faultOfOpening(const QString& text)
{
    // Groups are tried in order and the first match wins, so PostgreSQL's 'role "x" does not
    // exist' counts as a refused login, not a missing database.
    if (mentions(text, {u"password authentication failed", u"no password supplied", u"authentication failed",
                        u"user name and password are not defined", u"role \"", u"permission denied for database",
                        u"not permitted to log in"}))
        return SqlFault::LoginRefused;
    if (mentions(text, {u"I/O error", u"does not exist", u"unable to open database file", u"not a database",
                        u"file is not a valid database"}))
        return SqlFault::NoDatabase;
    if (mentions(text, {u"could not connect", u"connection refused", u"unable to complete network request",
                        u"is the server running", u"timeout expired", u"could not translate host name",
                        u"no such file or directory", u"server closed the connection"}))
        return SqlFault::NotAnswering;
    // Text matching no phrase counts as a plain failure.
    return SqlFault::Failed;
}

ColumnClass classOfSqlName(const QString& typeName, int& length)
{
    const QString type = typeName.trimmed().toUpper();
    // Captures a single size in parentheses, such as 40 in VARCHAR(40); "NUMERIC(10,2)" does not
    // match.
    static const QRegularExpression size(u"\\(\\s*(\\d+)\\s*\\)"_s);
    length = -1;
    // CHAR is tested first, so VARCHAR and CHARACTER VARYING(40) give Text with length 40.
    // TIMESTAMP and DATETIME are tested before DATE and TIME, so "TIMESTAMP WITH TIME ZONE" is a
    // timestamp, not a time.
    if (type.contains(u"CHAR"_s)) {
        const auto match = size.match(type);
        if (match.hasMatch())
            length = match.captured(1).toInt();
        return ColumnClass::Text;
    }
    if (type.contains(u"TEXT"_s) || type.contains(u"CLOB"_s))
        return ColumnClass::LongText;
    if (type.contains(u"INT"_s))
        return ColumnClass::Integer;
    if (type.contains(u"DOUB"_s) || type.contains(u"REAL"_s) || type.contains(u"FLOA"_s)
        || type.contains(u"NUMERIC"_s) || type.contains(u"DECIMAL"_s))
        return ColumnClass::Float;
    if (type.contains(u"BOOL"_s))
        return ColumnClass::Boolean;
    if (type.startsWith(u"TIMESTAMP"_s) || type.startsWith(u"DATETIME"_s))
        return ColumnClass::Timestamp;
    if (type.startsWith(u"DATE"_s))
        return ColumnClass::Date;
    if (type.startsWith(u"TIME"_s))
        return ColumnClass::Time;
    if (type.contains(u"BLOB"_s) || type.contains(u"BYTEA"_s))
        return ColumnClass::Binary;
    return ColumnClass::Other;
}

// Firebird's own type codes (RDB$FIELDS.RDB$FIELD_TYPE).
ColumnClass classOfFirebirdType(int type, int subType, int scale)
{
    switch (type) {
    case 14:
    case 37: return ColumnClass::Text;
    case 7:
    case 8:
    // These integer codes become Float when the scale is negative: scale -2 gives Float, scale 0
    // gives Integer.
    case 16: return scale < 0 ? ColumnClass::Float : ColumnClass::Integer;
    case 10:
    case 27: return ColumnClass::Float;
    case 12: return ColumnClass::Date;
    case 13: return ColumnClass::Time;
    case 35: return ColumnClass::Timestamp;
    case 23: return ColumnClass::Boolean;
    // Subtype 1 becomes LongText, and any other subtype becomes Binary.
    case 261: return subType == 1 ? ColumnClass::LongText : ColumnClass::Binary;
    default: return ColumnClass::Other;
    }
}

}  // namespace

// The message reads "address: detail", and the fault, address and detail are also kept separately.
SqlError::SqlError(SqlFault fault, QString address, QString detail)
    : RLError(u"%1: %2"_s.arg(address, detail)), m_fault(fault), m_address(std::move(address)),
      m_detail(std::move(detail))
{
}

SqlConnection::SqlConnection(SqlAddress address)
    : m_address(std::move(address)), m_connectionName(u"rl-sql-%1"_s.arg(++connectionCount))
{
    // open() may throw after addDatabase has registered the name. A throwing constructor runs no
    // destructor, so the name is removed here before the error is rethrown.
    try {
        open();
    } catch (...) {
        QSqlDatabase::removeDatabase(m_connectionName);
        throw;
    }
}

SqlConnection::~SqlConnection()
{
    {
        // The handle is scoped so it is released before removeDatabase; Qt expects no QSqlDatabase
        // for the name to remain in use then.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase SqlConnection::database() const
{
    // false: only looks the connection up and never reopens it.
    return QSqlDatabase::database(m_connectionName, false);
}

void SqlConnection::failed(const QString& what, const QString& detail) const
{
    // Always throws, with fault Failed and the text "what: detail".
    throw SqlError(SqlFault::Failed, m_address.text, u"%1: %2"_s.arg(what, detail));
}

void SqlConnection::open()
{
    // A missing driver is reported as NoDriver, with the driver's name as the detail.
    if (!QSqlDatabase::isDriverAvailable(m_address.driver))
        throw SqlError(SqlFault::NoDriver, m_address.text, m_address.driver);
    QSqlDatabase db = QSqlDatabase::addDatabase(m_address.driver, m_connectionName);
    if (!db.isValid())
        throw SqlError(SqlFault::NoDriver, m_address.text, m_address.driver);
    db.setDatabaseName(m_address.databaseName);
    if (!m_address.hostName.isEmpty())
        db.setHostName(m_address.hostName);
    // The address holds -1 when it gives no port, and the driver's default then stays.
    if (m_address.port > 0)
        db.setPort(m_address.port);
    if (!m_address.userName.isEmpty())
        db.setUserName(m_address.userName);
    switch (m_address.kind) {
    case SqlKind::SQLite:
        // Opening read-only also keeps SQLite from making a missing file.
        if (!QFileInfo(m_address.databaseName).isFile())
            throw SqlError(SqlFault::NoDatabase, m_address.text, m_address.databaseName);
        // The file check above runs first, so a missing file is reported as NoDatabase before any
        // open is attempted.
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        break;
    case SqlKind::PostgreSQL:
        db.setConnectOptions(m_address.connectOptions);
        break;
    case SqlKind::Firebird:
        // Asks Firebird for UTF-8 text, then sets the login that db.open() will use.
        db.setConnectOptions(u"ISC_DPB_LC_CTYPE=UTF8"_s);
        useFirebirdCredentials(db);
        break;
    }
    // The driver's error text is kept as the detail and classed by faultOfOpening.
    if (!db.open()) {
        const QString detail = db.lastError().text();
        throw SqlError(faultOfOpening(detail), m_address.text, detail);
    }
    if (m_address.kind == SqlKind::PostgreSQL) {
        // Every transaction of this session is read-only, whatever a
        // statement would try.
        QSqlQuery readOnly(db);
        // A failure here throws after the connection has opened; the constructor then removes the
        // connection.
        if (!readOnly.exec(u"SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"_s))
            failed(u"making the session read-only"_s, readOnly.lastError().text());
    }
}

void SqlConnection::useFirebirdCredentials(QSqlDatabase& db) const
{
    const FirebirdLogin login = firebirdLogin(m_address.text, firebirdLoginFile());
    // A user written in the address wins over the login's; a password is set whenever one was
    // found.
    if (!login.user.isEmpty() && m_address.userName.isEmpty())
        db.setUserName(login.user);
    if (!login.password.isEmpty())
        db.setPassword(login.password);
}

QString SqlConnection::quoted(const QString& identifier) const
{
    QString name = identifier;
    // Embedded quotes are doubled, so a"b becomes "a""b".
    name.replace(u"\""_s, u"\"\""_s);
    return u'"' + name + u'"';
}

QString SqlConnection::orderTerm(const SqlColumn& column) const
{
    QString term = quoted(column.name);
    // On PostgreSQL and SQLite, text columns sort by byte value rather than by the server's
    // locale; Firebird terms get no collation. Nulls come first on every database.
    if (column.kind == ColumnClass::Text || column.kind == ColumnClass::LongText) {
        if (m_address.kind == SqlKind::PostgreSQL)
            term += u" COLLATE \"C\""_s;
        else if (m_address.kind == SqlKind::SQLite)
            term += u" COLLATE BINARY"_s;
    }
    return term + u" ASC NULLS FIRST"_s;
}

std::optional<SqlTableShape> SqlConnection::describe(const QString& name) const
{
    // PostgreSQL needs one catalogue query; the other kinds run three: name, columns, key.
    if (m_address.kind == SqlKind::PostgreSQL)
        return describePostgres(name);
    const std::optional<QString> table = tableNamed(name);
    if (!table)
        return std::nullopt;
    // Columns and key are read under the spelling the database holds, not the spelling asked for.
    return SqlTableShape{*table, columnsOf(*table), primaryKeyOf(*table)};
}

// One statement on the system catalogue: the views of information_schema
// cost several milliseconds each, more than the note's own queries.
std::optional<SqlTableShape> SqlConnection::describePostgres(const QString& name) const
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // Both parameters are the name. The first matches regardless of case, and the second sorts an
    // exact spelling first. array_position gives a column's 1-based place in the primary-key
    // index, or 0 when the column is outside it or the table has no key.
    query.prepare(u"SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), "
                  "COALESCE(array_position(i.indkey::int2[], a.attnum), 0) "
                  "FROM pg_catalog.pg_class c "
                  "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                  "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
                  "LEFT JOIN pg_catalog.pg_index i ON i.indrelid = c.oid AND i.indisprimary "
                  "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'v', 'm', 'p', 'f') "
                  "AND lower(c.relname) = lower(?) ORDER BY c.relname = ? DESC, c.relname, a.attnum"_s);
    query.addBindValue(name);
    query.addBindValue(name);
    if (!query.exec())
        failed(u"looking up the table %1"_s.arg(name), query.lastError().text());
    std::optional<SqlTableShape> shape;
    std::map<int, QString> key;
    while (query.next()) {
        const QString table = query.value(0).toString();
        if (shape && shape->name != table)
            break;  // another spelling of the name, after the best one
        if (!shape)
            shape = SqlTableShape{table, {}, {}};
        SqlColumn column;
        column.name = query.value(1).toString();
        column.typeName = query.value(2).toString();
        // format_type includes the size, for example character varying(40), so classOfSqlName
        // reads the length from it.
        column.kind = classOfSqlName(column.typeName, column.length);
        shape->columns.push_back(column);
        // The map orders key columns by their place in the key: for a key (b, a), b has 1 and a
        // has 2, giving [b, a].
        if (const int position = query.value(3).toInt(); position > 0)
            key[position] = column.name;
    }
    if (shape) {
        for (const auto& [position, column] : key)
            shape->primaryKey << column;
    }
    // No rows means no such table, and the result is nullopt.
    return shape;
}

std::optional<QString> SqlConnection::tableNamed(const QString& name) const
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    switch (m_address.kind) {
    case SqlKind::SQLite:
        query.prepare(u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND lower(name) = lower(?)"_s);
        break;
    case SqlKind::PostgreSQL:
        query.prepare(u"SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                      "AND lower(table_name) = lower(?)"_s);
        break;
    case SqlKind::Firebird:
        query.prepare(u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                      "WHERE UPPER(TRIM(RDB$RELATION_NAME)) = UPPER(CAST(? AS VARCHAR(63)))"_s);
        break;
    }
    query.addBindValue(name);
    if (!query.exec())
        failed(u"looking up the table %1"_s.arg(name), query.lastError().text());
    std::optional<QString> found;
    while (query.next()) {
        const QString spelled = query.value(0).toString();
        // An exact spelling wins over one that differs in case.
        if (!found || spelled == name)
            found = spelled;
    }
    // With several case variants and no exact spelling, the first row returned is kept.
    return found;
}

std::vector<SqlColumn> SqlConnection::columnsOf(const QString& table) const
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    switch (m_address.kind) {
    case SqlKind::SQLite:
        query.prepare(u"SELECT name, type FROM pragma_table_info(?) ORDER BY cid"_s);
        break;
    case SqlKind::PostgreSQL:
        query.prepare(u"SELECT column_name, data_type, character_maximum_length FROM information_schema.columns "
                      "WHERE table_schema = current_schema() AND table_name = ? ORDER BY ordinal_position"_s);
        break;
    case SqlKind::Firebird:
        query.prepare(u"SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
                      "f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS rf "
                      "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                      "WHERE rf.RDB$RELATION_NAME = CAST(? AS VARCHAR(63)) ORDER BY rf.RDB$FIELD_POSITION"_s);
        break;
    }
    query.addBindValue(table);
    if (!query.exec())
        failed(u"reading the columns of %1"_s.arg(table), query.lastError().text());
    std::vector<SqlColumn> columns;
    while (query.next()) {
        SqlColumn column;
        column.name = query.value(0).toString();
        // Firebird gives numeric type codes, so typeName holds "type N" for messages, and a length
        // is kept only for text columns.
        if (m_address.kind == SqlKind::Firebird) {
            const int type = query.value(1).toInt();
            column.kind = classOfFirebirdType(type, query.value(2).toInt(), query.value(4).toInt());
            column.typeName = u"type %1"_s.arg(type);
            if (column.kind == ColumnClass::Text)
                column.length = query.value(3).toInt();
        } else {
            column.typeName = query.value(1).toString();
            int length = -1;
            column.kind = classOfSqlName(column.typeName, length);
            // information_schema's data_type carries no size, so PostgreSQL takes
            // character_maximum_length when it is set. SQLite takes the size parsed from its
            // declared type, or -1 without one.
            column.length = m_address.kind == SqlKind::PostgreSQL && !query.value(2).isNull()
                                ? query.value(2).toInt()
                                : length;
            if (m_address.kind == SqlKind::PostgreSQL && column.typeName == u"text"_s)
                column.kind = ColumnClass::LongText;
        }
        columns.push_back(column);
    }
    return columns;
}

QStringList SqlConnection::primaryKeyOf(const QString& table) const
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    switch (m_address.kind) {
    case SqlKind::SQLite:
        // pk is a column's 1-based place in the key, and 0 for columns outside it.
        query.prepare(u"SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"_s);
        break;
    case SqlKind::PostgreSQL:
        query.prepare(u"SELECT k.column_name FROM information_schema.table_constraints c "
                      "JOIN information_schema.key_column_usage k ON k.constraint_name = c.constraint_name "
                      "AND k.table_schema = c.table_schema AND k.table_name = c.table_name "
                      "WHERE c.constraint_type = 'PRIMARY KEY' AND c.table_schema = current_schema() "
                      "AND c.table_name = ? ORDER BY k.ordinal_position"_s);
        break;
    case SqlKind::Firebird:
        query.prepare(u"SELECT TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS c "
                      "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                      "WHERE c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND c.RDB$RELATION_NAME = CAST(? AS VARCHAR(63)) "
                      "ORDER BY s.RDB$FIELD_POSITION"_s);
        break;
    }
    query.addBindValue(table);
    if (!query.exec())
        failed(u"reading the key of %1"_s.arg(table), query.lastError().text());
    QStringList key;
    while (query.next())
        key << query.value(0).toString();
    // An empty list means the table has no primary key.
    return key;
}

QString firebirdLoginFile()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or relative XDG_CONFIG_HOME falls back to ~/.config in the home folder.
    if (!QDir::isAbsolutePath(config))
        config = QDir::homePath() + u"/.config"_s;
    return config + u"/impressao-pedido/firebird-login"_s;
}

FirebirdLogin firebirdLogin(const QString& address, const QString& loginFile)
{
    FirebirdLogin login{qEnvironmentVariable("ISC_USER"), qEnvironmentVariable("ISC_PASSWORD")};
    // With ISC_PASSWORD set, the file is never read.
    if (!login.password.isEmpty())
        return login;
    QFile file(loginFile);
    // A missing file is not an error: the environment values are returned, possibly empty.
    if (!file.exists())
        return login;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther;
    // Any group or other permission refuses the file with Credentials: mode 0600 passes, 0640
    // throws.
    if ((file.permissions() & others).toInt() != 0)
        throw SqlError(SqlFault::Credentials, address, loginFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw SqlError(SqlFault::Credentials, address, loginFile + u": "_s + file.errorString());
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // Lines without '=' or starting with it are skipped; keys ignore case and surrounding
        // spaces.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        // The user from the file counts only when ISC_USER was empty and no earlier line set one;
        // each password line replaces the one before.
        if (key == u"user"_s && login.user.isEmpty())
            login.user = value;
        else if (key == u"password"_s)
            login.password = value;
    }
    return login;
}

}  // namespace rl::platform::sql
