/*
 * Reads one shop table from a SQL database through a shared SqlConnection and offers it as a
 * read-only dataset whose fields take their values from rows held in memory. open asks the
 * connection for the table's shape, binds each field to a column, picks the key columns, links to
 * a master and prepares the statement text. Rows are fetched lazily by load, which first, eof,
 * recordCount and valueAt all call: a master move only marks the table stale, and the master's
 * range is fetched on the next read. rowsOf runs a query, drops rows whose key is not exactly the
 * bound value and re-sorts them by the key columns with compareValues, so the order does not rest
 * on the database's collation. Values go through keyFor before they are bound, so a key the column
 * cannot hold finds nothing instead of reaching the database.
 */
#include "platform/sql/SqlTable.h"

#include "platform/db/FieldTypes.h"

#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

using sql::ColumnClass;
using sql::SqlColumn;
using sql::SqlError;
using sql::SqlFault;

namespace {

bool isText(ColumnClass kind)
{
    return kind == ColumnClass::Text || kind == ColumnClass::LongText;
}

// Whether a column of the database holds what a field of this type declares.
bool holds(const SqlColumn& column, TFieldType type, int size)
{
    switch (type) {
    // The length must match exactly: a field declared with size 20 needs a text column of length
    // 20.
    case TFieldType::ftString: return column.kind == ColumnClass::Text && column.length == size;
    case TFieldType::ftMemo: return column.kind == ColumnClass::LongText;
    case TFieldType::ftInteger: return column.kind == ColumnClass::Integer;
    case TFieldType::ftFloat:
    // A BCD field is read from a floating-point column.
    case TFieldType::ftBCD: return column.kind == ColumnClass::Float;
    case TFieldType::ftBoolean: return column.kind == ColumnClass::Boolean;
    case TFieldType::ftDate: return column.kind == ColumnClass::Date;
    case TFieldType::ftTime: return column.kind == ColumnClass::Time;
    case TFieldType::ftDateTime: return column.kind == ColumnClass::Timestamp;
    case TFieldType::ftGraphic:
    case TFieldType::ftBlob:
    case TFieldType::ftBytes: return column.kind == ColumnClass::Binary;
    }
    // A field type with no case above holds no column, so bindFields rejects the field.
    return false;
}

// Used only when no fields are declared; Binary and Other columns both become blob fields.
TFieldType fieldTypeOfColumn(const SqlColumn& column)
{
    switch (column.kind) {
    case ColumnClass::Text: return TFieldType::ftString;
    case ColumnClass::LongText: return TFieldType::ftMemo;
    case ColumnClass::Integer: return TFieldType::ftInteger;
    case ColumnClass::Float: return TFieldType::ftFloat;
    case ColumnClass::Boolean: return TFieldType::ftBoolean;
    case ColumnClass::Date: return TFieldType::ftDate;
    case ColumnClass::Time: return TFieldType::ftTime;
    case ColumnClass::Timestamp: return TFieldType::ftDateTime;
    case ColumnClass::Binary:
    case ColumnClass::Other: break;
    }
    return TFieldType::ftBlob;
}

QString columnTypeText(const SqlColumn& column)
{
    // A column with typeName VARCHAR and length 20 reads VARCHAR(20); a name that already has a
    // parenthesis, or a length of -1 or 0, is shown as it stands.
    return column.length > 0 && !column.typeName.contains(u'(') ? u"%1(%2)"_s.arg(column.typeName).arg(column.length)
                                                                 : column.typeName;
}

int columnNamed(const std::vector<SqlColumn>& columns, const QString& name)
{
    // The exact spelling is searched for first, so of two columns differing only in case the exact
    // one wins; the case-blind pass then takes the first match, and -1 means none.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == name)
            return int(i);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QString textOf(const QVariant& value)
{
    // Firebird gives text blobs as bytes.
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

// A value as the column holds it, to be bound or compared; none when the
// column cannot hold it (no row can then match).
std::optional<QVariant> keyFor(const SqlColumn& column, const QVariant& value)
{
    // A null key finds no row, because sameValue never matches a stored null.
    if (value.isNull())
        return std::nullopt;
    bool ok = true;
    QVariant key;
    switch (column.kind) {
    case ColumnClass::Text:
    case ColumnClass::LongText: key = textOf(value); break;
    case ColumnClass::Integer: {
        // Text is trimmed and parsed as a number: " 42 " gives 42, while "4.5" parses to 4.5,
        // truncates to 4, fails the equality below and is refused.
        const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                                   : value.toDouble(&ok);
        ok = ok && number == double(qint64(number));
        key = qint64(number);
        break;
    }
    case ColumnClass::Float:
        // Unlike an integer, a float key has no whole-number check.
        key = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
        break;
    // Any value converts to a boolean, so a boolean key is never refused.
    case ColumnClass::Boolean: key = value.toBool(); break;
    // A string must be in ISO form; a date that does not parse is invalid and refuses the key.
    case ColumnClass::Date: {
        const QDate date = value.typeId() == QMetaType::QString ? QDate::fromString(value.toString(), Qt::ISODate)
                                                                : value.toDate();
        ok = date.isValid();
        key = date;
        break;
    }
    // Time, timestamp, binary and other columns never yield a key, so a locate or master range on
    // them finds nothing.
    default: ok = false;
    }
    if (!ok)
        return std::nullopt;
    return key;
}

// -1, 0, 1 as a is before, equal to or after b in the key order: nulls
// first, text bytewise and case-sensitively.
int compareValues(ColumnClass kind, const QVariant& a, const QVariant& b)
{
    // In a text column an empty string counts as null, matching storedValue's rule that blank text
    // is no value.
    const bool aNull = a.isNull() || (isText(kind) && textOf(a).isEmpty());
    const bool bNull = b.isNull() || (isText(kind) && textOf(b).isEmpty());
    if (aNull || bNull)
        return int(bNull) - int(aNull);
    switch (kind) {
    case ColumnClass::Text:
    case ColumnClass::LongText: {
        // QByteArray compares bytewise, so "Z" (0x5A) sorts before "a" (0x61), whatever the
        // locale.
        const QByteArray x = textOf(a).toUtf8();
        const QByteArray y = textOf(b).toUtf8();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case ColumnClass::Date:
    case ColumnClass::Time:
    case ColumnClass::Timestamp: {
        // Dates and times compare as ISO text; QString::compare may return any negative or
        // positive number, and the callers use only its sign.
        const QString x = a.typeId() == QMetaType::QString ? a.toString() : a.toDateTime().toString(Qt::ISODate);
        const QString y = b.typeId() == QMetaType::QString ? b.toString() : b.toDateTime().toString(Qt::ISODate);
        return x.compare(y);
    }
    default: {
        // Integer, float and boolean values compare as doubles.
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    }
}

bool sameValue(ColumnClass kind, const QVariant& stored, const QVariant& key)
{
    // Keys from keyFor are never null, so a stored null matches nothing.
    if (stored.isNull())
        return false;
    // Text must match exactly and with case, so a padding or case difference that the column's
    // collation lets '=' ignore is rejected here.
    if (isText(kind))
        return textOf(stored) == key.toString();
    if (kind == ColumnClass::Date) {
        const QDate date = stored.typeId() == QMetaType::QString ? QDate::fromString(stored.toString(), Qt::ISODate)
                                                                 : stored.toDate();
        // Comparing as QDate lets a date stored as ISO text equal a key held as a QDate.
        return date == key.toDate();
    }
    return compareValues(kind, stored, key) == 0;
}

}  // namespace

// --- fields -----------------------------------------------------------------

TSqlField::TSqlField(TSqlTable& table, QString fieldName, TFieldType type, int size)
    : TStoredField(std::move(fieldName), type, size), m_table(table)
{
}

QVariant TSqlField::storedValue() const
{
    // valueAt loads the rows if needed; an unbound field (column -1) or an empty table gives null.
    const QVariant stored = m_table.valueAt(m_column);
    if (stored.isNull())
        return {};
    switch (dataType()) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: {
        // A blank text is no value, as in a Paradox table.
        const QString text = textOf(stored);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    // The stored value is narrowed to int, whatever the column's width.
    case TFieldType::ftInteger: return stored.toInt();
    case TFieldType::ftFloat:
    case TFieldType::ftBCD: return stored.toDouble();
    case TFieldType::ftBoolean: return stored.toBool();
    case TFieldType::ftDate:
        return stored.typeId() == QMetaType::QString ? QDate::fromString(stored.toString(), Qt::ISODate)
                                                     : stored.toDate();
    case TFieldType::ftTime:
        // Times and timestamps given as text are parsed as ISO with milliseconds.
        return stored.typeId() == QMetaType::QString ? QTime::fromString(stored.toString(), Qt::ISODateWithMs)
                                                     : stored.toTime();
    case TFieldType::ftDateTime:
        return stored.typeId() == QMetaType::QString ? QDateTime::fromString(stored.toString(), Qt::ISODateWithMs)
                                                     : stored.toDateTime();
    case TFieldType::ftGraphic:
    case TFieldType::ftBlob:
    case TFieldType::ftBytes: return stored.toByteArray();
    }
    // A type with no case above returns the stored value unchanged.
    return stored;
}

// --- table ------------------------------------------------------------------

TSqlTable::TSqlTable(std::shared_ptr<sql::SqlConnection> connection, QObject* parent)
    : TDBDataSet(parent), m_connection(std::move(connection))
{
}

TSqlTable::~TSqlTable()
{
    // The queries go before the connection they use.
    m_rangeQuery.reset();
    m_locateQueries.clear();
}

TSqlField* TSqlTable::addField(const QString& fieldName, TFieldType type, int size)
{
    // open binds each declared field to a column, so the list cannot change while the table is
    // open.
    if (active())
        fail(u"fields can only be declared while the table is closed"_s);
    // Once a field is declared, open checks the declared list against the table instead of making
    // one field per column, and close keeps the fields.
    m_persistentFields = true;
    m_fields.push_back(std::make_unique<TSqlField>(*this, fieldName, type, size));
    return m_fields.back().get();
}

void TSqlTable::open()
{
    if (active())
        return;
    // The shape's name is the database's own spelling, and every later statement uses it.
    const std::optional<sql::SqlTableShape> shape = m_connection->describe(m_tableName);
    if (!shape)
        throw SqlError(SqlFault::NoTable, m_connection->address().text, m_tableName);
    m_table = shape->name;
    // The order matters: bindFields fills m_columns so chooseKeyOrder can append key-only columns
    // after them, linkToMaster needs the key's length, and prepareQueries needs all three.
    try {
        bindFields(shape->columns);
        chooseKeyOrder(*shape);
        linkToMaster();
        prepareQueries();
    } catch (...) {
        // close drops whatever was built so far, including fields made from columns, before the
        // error goes on.
        close();
        throw;
    }
    m_open = true;
    // With a master, followMaster marks the table stale so the first read fetches the master's
    // range; without one, load reads the whole table on the first read.
    if (m_masterConnection) {
        followMaster();
    } else {
        m_shown = Shown::Nothing;
        m_eof = true;
        emit moved();
    }
}

void TSqlTable::close()
{
    // The master link is cut first so a master move cannot reach a table being taken apart.
    disconnect(m_masterConnection);
    m_masterConnection = {};
    m_rangeQuery.reset();
    m_locateQueries.clear();
    m_open = false;
    m_columns.clear();
    m_keyColumns.clear();
    m_rows.clear();
    m_ranges.clear();
    m_shown = Shown::Nothing;
    m_stale = false;
    m_row = 0;
    m_eof = true;
    // Declared fields survive but are unbound, so they read null; generated fields go, since the
    // next open makes them again from the columns.
    if (m_persistentFields) {
        for (const auto& field : m_fields)
            field->bind(-1);
    } else {
        m_fields.clear();
    }
    emit moved();
}

void TSqlTable::bindFields(const std::vector<SqlColumn>& columns)
{
    // One field per column in the table's order; an unlimited text length of -1 becomes size 0.
    if (!m_persistentFields) {
        for (const SqlColumn& column : columns) {
            m_fields.push_back(std::make_unique<TSqlField>(*this, column.name, fieldTypeOfColumn(column),
                                                           std::max(column.length, 0)));
            m_fields.back()->bind(int(m_columns.size()));
            m_columns.push_back(column);
        }
        return;
    }
    // m_columns receives only the columns declared fields read, in the order of the fields, and
    // each field's index is its position there.
    for (const auto& field : m_fields) {
        const int index = columnNamed(columns, field->fieldName());
        if (index < 0)
            fail(u"the field %1 does not exist in the table %2"_s.arg(field->fieldName(), m_table));
        const SqlColumn& column = columns[index];
        // A size mismatch gets its own message before the general type check below.
        if (field->dataType() == TFieldType::ftString && column.kind == ColumnClass::Text
            && column.length != field->size())
            fail(u"the field %1 is declared with size %2 but the table %3 has size %4"_s.arg(field->fieldName())
                     .arg(field->size())
                     .arg(m_table)
                     .arg(column.length));
        if (!holds(column, field->dataType(), field->size()))
            fail(u"the field %1 is declared as %2 but the table %3 holds %4"_s.arg(
                field->fieldName(), fieldTypeName(field->dataType()), m_table, columnTypeText(column)));
        field->bind(int(m_columns.size()));
        m_columns.push_back(column);
    }
}

void TSqlTable::chooseKeyOrder(const sql::SqlTableShape& shape)
{
    const std::vector<SqlColumn>& columns = shape.columns;
    QStringList names = splitFieldNames(m_indexFieldNames);
    // The index fields come first, then the primary key, then the table's columns.
    if (names.isEmpty())
        names = shape.primaryKey;
    if (names.isEmpty()) {
        // A Paradox key is made of the table's leading fields, and a copy
        // keeps their order: all the columns in order sort the same way.
        for (const SqlColumn& column : columns) {
            // Binary, long text and unclassed columns are left out of this fallback key.
            if (column.kind != ColumnClass::Binary && column.kind != ColumnClass::LongText
                && column.kind != ColumnClass::Other)
                names << column.name;
        }
    }
    for (const QString& name : names) {
        const int index = columnNamed(columns, name);
        if (index < 0)
            fail(u"the index field %1 does not exist in the table %2"_s.arg(name, m_table));
        // A key column a field already reads is reused, so each row holds every column once.
        int read = columnNamed(m_columns, columns[index].name);
        if (read < 0) {
            // Read for the order's sake, though no field shows it.
            read = int(m_columns.size());
            m_columns.push_back(columns[index]);
        }
        m_keyColumns.push_back(read);
    }
}

void TSqlTable::linkToMaster()
{
    if (TDataSet* master = masterToFollow(m_keyColumns.size()))
        m_masterConnection = connect(master, &TDataSet::moved, this, &TSqlTable::followMaster);
}

void TSqlTable::prepareQueries()
{
    QStringList read;
    for (const SqlColumn& column : m_columns)
        read << m_connection->quoted(column.name);
    m_select = u"SELECT %1 FROM %2"_s.arg(read.join(u", "_s), m_connection->quoted(m_table));
    QStringList order;
    for (const int column : m_keyColumns)
        order << m_connection->orderTerm(m_columns[column]);
    // With no key column there is no ORDER BY, and rowsOf's sort then leaves the database's order
    // as it came.
    m_order = order.isEmpty() ? QString() : u" ORDER BY "_s + order.join(u", "_s);
    if (!m_masterConnection)
        return;
    QStringList conditions;
    // Each master field gets one "= ?" condition on the key column at the same position, so only
    // the leading key columns are restricted.
    const qsizetype linked = splitFieldNames(m_masterFields).size();
    for (qsizetype i = 0; i < linked; ++i)
        conditions << m_connection->quoted(m_columns[m_keyColumns[i]].name) + u" = ?"_s;
    // Prepared once per open and reused for every master move; rows are read once in order, hence
    // forward-only.
    m_rangeQuery = std::make_unique<QSqlQuery>(m_connection->database());
    m_rangeQuery->setForwardOnly(true);
    // failed never returns: it throws an SqlError naming this table.
    if (!m_rangeQuery->prepare(m_select + u" WHERE "_s + conditions.join(u" AND "_s) + m_order))
        m_connection->failed(describe(), m_rangeQuery->lastError().text());
}

QSqlQuery& TSqlTable::locateQuery(int column)
{
    // operator[] makes an empty slot the first time, so each column's locate query is prepared
    // once and kept until close.
    auto& query = m_locateQueries[column];
    if (!query) {
        query = std::make_unique<QSqlQuery>(m_connection->database());
        query->setForwardOnly(true);
        if (!query->prepare(m_select + u" WHERE "_s + m_connection->quoted(m_columns[column].name) + u" = ?"_s
                            + m_order))
            m_connection->failed(describe(), query->lastError().text());
    }
    return *query;
}

std::vector<std::vector<QVariant>> TSqlTable::rowsOf(QSqlQuery& query, const std::vector<int>& keyColumns,
                                                     const std::vector<QVariant>& values) const
{
    // Values bind by position, values[i] to the i-th "?".
    for (std::size_t i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (!query.exec())
        m_connection->failed(describe(), query.lastError().text());
    std::vector<std::vector<QVariant>> rows;
    // The row width is that of m_columns, whose order is the SELECT list's.
    const int width = int(m_columns.size());
    while (query.next()) {
        std::vector<QVariant> row(width);
        for (int i = 0; i < width; ++i)
            row[i] = query.value(i);
        // Exactly the key, whatever the column's collation or padding lets '=' match.
        bool exact = true;
        // keyColumns and values pair by position; with no key columns every row is kept.
        for (std::size_t i = 0; i < keyColumns.size() && exact; ++i)
            exact = sameValue(m_columns[keyColumns[i]].kind, row[keyColumns[i]], values[i]);
        if (exact)
            rows.push_back(std::move(row));
    }
    // finish releases the result so the same prepared query can run again.
    query.finish();
    // The database's order, made certain: the same bytewise order whatever
    // the database's collation.
    std::stable_sort(rows.begin(), rows.end(), [this](const auto& a, const auto& b) {
        for (const int column : m_keyColumns) {
            const int order = compareValues(m_columns[column].kind, a[column], b[column]);
            if (order != 0)
                return order < 0;
        }
        return false;
    });
    return rows;
}

void TSqlTable::show(std::vector<std::vector<QVariant>> rows, Shown shown) const
{
    // The first row becomes current; an empty set is at end of file at once.
    m_rows = std::move(rows);
    m_shown = shown;
    m_row = 0;
    m_eof = m_rows.empty();
}

std::vector<std::vector<QVariant>> TSqlTable::masterRange() const
{
    TDataSet* master = m_masterSource ? m_masterSource->dataSet() : nullptr;
    // An inactive or empty master gives an empty range.
    if (!master || !master->active() || master->recordCount() == 0)
        return {};
    const QStringList names = splitFieldNames(m_masterFields);
    std::vector<QVariant> values;
    std::vector<int> keys;
    // The i-th master field pairs with the i-th key column; a missing field or a value the column
    // cannot hold gives an empty range.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const TField* field = master->findField(names[i]);
        if (!field)
            return {};
        const int column = m_keyColumns[i];
        const std::optional<QVariant> key = keyFor(m_columns[column], field->value());
        if (!key)
            return {};
        values.push_back(*key);
        keys.push_back(column);
    }
    QString cacheKey;
    // Each value adds its type id, a colon, its text and a 0x1f separator, so a number and a text
    // of the same spelling, or values split at different places, make different keys.
    for (const QVariant& value : values)
        cacheKey += QString::number(value.typeId()) + u':' + value.toString() + u'\x1f';
    if (const auto known = m_ranges.find(cacheKey); known != m_ranges.end())
        return known->second;
    auto rows = rowsOf(*m_rangeQuery, keys, values);
    // Once 256 ranges are kept, the whole cache is dropped rather than evicting one range.
    constexpr std::size_t keptRanges = 256;
    if (m_ranges.size() >= keptRanges)
        m_ranges.clear();
    m_ranges.emplace(cacheKey, rows);
    return rows;
}

void TSqlTable::load() const
{
    if (!m_open)
        return;
    // A stale table fetches the master's current range, from the cache when it is known.
    if (m_stale) {
        m_stale = false;
        show(masterRange(), Shown::MasterRange);
    } else if (m_shown == Shown::Nothing && !m_masterConnection) {
        QSqlQuery query(m_connection->database());
        query.setForwardOnly(true);
        if (!query.prepare(m_select + m_order))
            m_connection->failed(describe(), query.lastError().text());
        show(rowsOf(query, {}, {}), Shown::Whole);
    }
}

void TSqlTable::followMaster()
{
    if (!active())
        return;
    // Deferring the lookup means a master that moves several times before this table is read costs
    // only one lookup.
    m_stale = true;  // looked up when next read
    emit moved();
}

void TSqlTable::first()
{
    if (!active())
        return;
    load();
    m_row = 0;
    m_eof = m_rows.empty();
    emit moved();
}

void TSqlTable::next()
{
    if (!active() || eof())
        return;
    // On the last row next sets eof without emitting moved, and the last row stays current.
    if (m_row + 1 < qsizetype(m_rows.size())) {
        ++m_row;
        emit moved();
    } else {
        m_eof = true;
    }
}

bool TSqlTable::eof() const
{
    load();
    return m_eof;
}

int TSqlTable::recordCount() const
{
    if (!active())
        return 0;
    load();
    return int(m_rows.size());
}

QVariant TSqlTable::valueAt(int column) const
{
    if (!active() || column < 0)
        return {};
    load();
    if (m_rows.empty())
        return {};
    // m_row is within range: show resets it to 0 and next never moves it past the last row.
    return m_rows[m_row][column];
}

TSqlField* TSqlTable::visibleField(const QString& name) const
{
    return fieldNamed(m_fields, name);
}

TField* TSqlTable::findField(const QString& name) const
{
    return visibleField(name);
}

bool TSqlTable::locate(const QString& fieldName, const QVariant& key)
{
    if (!active())
        return false;
    const TSqlField* field = visibleField(fieldName);
    if (!field)
        fail(u"the field %1 does not exist"_s.arg(fieldName));
    const int column = field->column();
    // The key is converted to the column's kind, so "12" for an integer column is bound as 12.
    const std::optional<QVariant> bound = keyFor(m_columns[column], key);
    if (!bound)
        return false;  // no row can hold a value its column cannot store
    // With a master or the whole table shown, the rows in memory are searched; the first match in
    // key order becomes current and the rows shown stay the same.
    if (m_masterConnection || m_shown == Shown::Whole) {
        load();
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            if (sameValue(m_columns[column].kind, m_rows[row][column], *bound)) {
                m_row = qsizetype(row);
                m_eof = false;
                emit moved();
                return true;
            }
        }
        return false;
    }
    // Otherwise the database is asked, and the rows shown become just the matching ones, the first
    // in key order current.
    auto rows = rowsOf(locateQuery(column), {column}, {*bound});
    if (rows.empty())
        return false;
    show(std::move(rows), Shown::Located);
    emit moved();
    return true;
}

}  // namespace rl::platform
