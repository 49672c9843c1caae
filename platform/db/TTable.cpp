#include "platform/db/TTable.h"

#include "common/RLError.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/RawKey.h"
#include "platform/db/TableFiles.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

QStringList splitNames(const QString& names)
{
    QStringList list = names.split(u';', Qt::SkipEmptyParts);
    for (QString& name : list)
        name = name.trimmed();
    list.removeAll(QString());
    return list;
}

}  // namespace

TTable::TTable(QObject* parent) : TDataSet(parent) {}

TTable::~TTable() = default;

QString TTable::describe() const
{
    return objectName().isEmpty() ? m_tableName : u"%1 (%2)"_s.arg(objectName(), m_tableName);
}

void TTable::fail(const QString& fault) const
{
    throw RLError(u"Table %1: %2"_s.arg(describe(), fault));
}

TTableField* TTable::addField(const QString& fieldName, TFieldType type, int size)
{
    if (active())
        fail(u"fields can only be declared while the table is closed"_s);
    m_persistentFields = true;
    m_fields.push_back(std::make_unique<TTableField>(*this, fieldName, type, size));
    return m_fields.back().get();
}

void TTable::setActive(bool active)
{
    if (active)
        open();
    else
        close();
}

void TTable::open()
{
    if (active())
        return;
    const QString path = paradox::findFileInFolder(m_databaseName, m_tableName);
    if (path.isEmpty())
        fail(u"the table file is missing from the folder %1"_s.arg(m_databaseName));
    m_file = paradox::ParadoxTable::open(path, m_codePage);
    try {
        bindFields();
        m_indexColumns = columnsNamed(m_indexFieldNames);
        m_order = std::make_unique<RecordOrder>(*m_file, m_indexColumns);
        linkToMaster();
    } catch (...) {
        close();
        throw;
    }
    if (m_masterConnection)
        followMaster();
    else
        showRange(0, m_file->recordCount());
}

void TTable::close()
{
    disconnect(m_masterConnection);
    m_masterConnection = {};
    m_order.reset();
    m_file.reset();
    if (m_persistentFields) {
        for (const auto& field : m_fields)
            field->bind(-1);
    } else {
        m_fields.clear();
    }
    m_rangeBegin = m_rangeEnd = m_position = 0;
    m_eof = true;
    emit moved();
}

void TTable::bindFields()
{
    const auto& columns = m_file->fields();
    if (!m_persistentFields) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto& column = columns[i];
            m_fields.push_back(std::make_unique<TTableField>(*this, column.name, fieldTypeOf(column.kind), column.size));
            m_fields.back()->bind(static_cast<int>(i));
        }
        return;
    }
    for (const auto& field : m_fields) {
        const int index = m_file->fieldIndex(field->fieldName());
        if (index < 0)
            fail(u"the field %1 does not exist in the table file"_s.arg(field->fieldName()));
        const auto& column = columns[index];
        if (fieldTypeOf(column.kind) != field->dataType())
            fail(u"the field %1 is declared as %2 but the table file holds %3"_s
                     .arg(field->fieldName(), fieldTypeName(field->dataType()), paradox::fieldKindName(column.kind)));
        if (field->dataType() == TFieldType::ftString && field->size() != column.size)
            fail(u"the field %1 is declared with size %2 but the table file has size %3"_s
                     .arg(field->fieldName()).arg(field->size()).arg(column.size));
        field->bind(index);
    }
}

std::vector<int> TTable::columnsNamed(const QString& names) const
{
    std::vector<int> columns;
    for (const QString& name : splitNames(names)) {
        const int index = m_file->fieldIndex(name);
        if (index < 0)
            fail(u"the index field %1 does not exist in the table file"_s.arg(name));
        columns.push_back(index);
    }
    return columns;
}

void TTable::linkToMaster()
{
    const QStringList names = splitNames(m_masterFields);
    if (!m_masterSource || names.isEmpty())
        return;
    if (m_indexColumns.size() < std::size_t(names.size()))
        fail(u"the master fields %1 need as many index fields, but the index fields are \"%2\""_s
                 .arg(m_masterFields, m_indexFieldNames));
    TDataSet* master = m_masterSource->dataSet();
    if (!master)
        fail(u"its master source names no table"_s);
    for (const QString& name : names) {
        if (!master->findField(name) && master->active())
            fail(u"the master field %1 does not exist in the master table"_s.arg(name));
    }
    m_masterConnection = connect(master, &TDataSet::moved, this, &TTable::followMaster);
}

std::optional<std::vector<QByteArray>> TTable::masterKeys() const
{
    TDataSet* master = m_masterSource ? m_masterSource->dataSet() : nullptr;
    if (!master || !master->active() || master->recordCount() == 0)
        return std::nullopt;
    const QStringList names = splitNames(m_masterFields);
    std::vector<QByteArray> keys;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const TField* field = master->findField(names[i]);
        if (!field)
            return std::nullopt;
        auto key = rawKey(m_file->fields()[m_indexColumns[i]], field->value(), m_file->codePage());
        if (!key)
            return std::nullopt;
        keys.push_back(std::move(*key));
    }
    return keys;
}

void TTable::followMaster()
{
    if (!active())
        return;
    const auto keys = masterKeys();
    if (!keys)
        return showRange(0, 0);
    const auto [begin, end] = m_order->equalRange(*keys);
    showRange(begin, end);
}

void TTable::showRange(int begin, int end)
{
    m_rangeBegin = begin;
    m_rangeEnd = end;
    m_position = 0;
    m_eof = begin == end;
    emit moved();
}

void TTable::first()
{
    if (!active())
        return;
    m_position = 0;
    m_eof = recordCount() == 0;
    emit moved();
}

void TTable::next()
{
    if (!active() || m_eof)
        return;
    if (m_position + 1 < recordCount()) {
        ++m_position;
        emit moved();
    } else {
        m_eof = true;
    }
}

int TTable::recordCount() const
{
    return active() ? m_rangeEnd - m_rangeBegin : 0;
}

int TTable::currentRecordIndex() const
{
    if (recordCount() == 0)
        return -1;
    return m_order->records()[m_rangeBegin + m_position];
}

TTableField* TTable::visibleField(const QString& name) const
{
    // Names are unique regardless of case. Controls ask by the name as
    // declared on every row, so an exact match is looked for first: it is
    // much cheaper than comparing without case.
    for (const auto& field : m_fields) {
        if (field->fieldName() == name)
            return field.get();
    }
    for (const auto& field : m_fields) {
        if (field->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    }
    return nullptr;
}

TField* TTable::findField(const QString& name) const
{
    return visibleField(name);
}

bool TTable::locate(const QString& fieldName, const QVariant& key)
{
    if (!active())
        return false;
    const TTableField* field = visibleField(fieldName);
    if (!field)
        fail(u"the field %1 does not exist"_s.arg(fieldName));
    const paradox::FieldInfo& column = m_file->fields()[field->column()];
    const bool blob = paradox::isBlob(column.kind);
    const auto raw = rawKey(column, key, m_file->codePage());
    if (!raw && !blob)
        return false;  // no record can hold a value its field cannot store
    for (int position = 0; position < recordCount(); ++position) {
        const int record = m_order->records()[m_rangeBegin + position];
        const bool equal = blob ? m_file->value(record, field->column()) == key
                                : compareRaw(column, m_file->record(record) + column.offset,
                                             reinterpret_cast<const unsigned char*>(raw->constData())) == 0;
        if (equal) {
            m_position = position;
            m_eof = false;
            emit moved();
            return true;
        }
    }
    return false;
}

}  // namespace rl::platform
