/*
 * Reads a table file found in a folder through a RecordView, which holds the records shown and a
 * position among them. Opening binds fields to file columns, resolves the index columns and links
 * to a master. The view walks the file's own chain when the index is empty or a primary-key
 * prefix, and otherwise a sorted list of offsets. A master move only sets m_followsMaster and
 * signals moved; view() makes the lookup when the table is next read. Closing drops the file and
 * the view, keeps declared fields unbound and discards generated ones.
 */
#include "platform/db/TTable.h"

#include "common/RLError.h"
#include "platform/db/ChainView.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/RangeView.h"
#include "platform/db/RawKey.h"
#include "platform/db/RecordOrder.h"
#include "platform/db/TableFiles.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

QStringList splitNames(const QString& names)
{
    return TDBDataSet::splitFieldNames(names);
}

}  // namespace

TTable::TTable(QObject* parent) : TDBDataSet(parent) {}

TTable::~TTable() = default;

TTableField* TTable::addField(const QString& fieldName, TFieldType type, int size)
{
    // Declaring a field marks all fields persistent, so bindFields checks them against the file
    // instead of making one per column, and close keeps them.
    if (active())
        fail(u"fields can only be declared while the table is closed"_s);
    m_persistentFields = true;
    m_fields.push_back(std::make_unique<TTableField>(*this, fieldName, type, size));
    return m_fields.back().get();
}

void TTable::open()
{
    if (active())
        return;
    const QString path = paradox::findFileInFolder(m_databaseName, m_tableName);
    if (path.isEmpty())
        fail(u"the table file is missing from the folder %1"_s.arg(m_databaseName));
    // m_file is set before the try so that a failure below reaches close, which resets it and the
    // fields before the error goes on.
    m_file = paradox::ParadoxTable::open(path, m_codePage);
    try {
        bindFields();
        m_indexColumns = columnsNamed(m_indexFieldNames);
        linkToMaster();
    } catch (...) {
        close();
        throw;
    }
    // With a master, view() builds the view lazily; without one, the whole table is shown and
    // positioned now.
    if (m_masterConnection)
        followMaster();
    else
        show(wholeTable());
}

std::unique_ptr<RecordView> TTable::wholeTable() const
{
    if (m_indexColumns.empty() || paradox::isPrimaryKeyPrefix(m_file->header(), m_indexColumns))
        return std::make_unique<ChainView>(*m_file);
    // Every record's offset is gathered and put in index order; the stable sort leaves records
    // with equal index values in the order find gives them.
    std::vector<qsizetype> records = m_file->find({}).records;  // no key: every record
    sortByColumns(*m_file, m_indexColumns, records);
    return std::make_unique<RangeView>(*m_file, std::move(records));
}

void TTable::close()
{
    // Disconnecting first keeps master moves from reaching a table that has no file.
    disconnect(m_masterConnection);
    m_masterConnection = {};
    m_view.reset();
    m_followsMaster = false;
    m_file.reset();
    if (m_persistentFields) {
        for (const auto& field : m_fields)
            field->bind(-1);
    } else {
        m_fields.clear();
    }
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
            // Generated fields follow the file's column order, and each is bound to its own
            // column.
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
        // Only text sizes must match: a text field declared as 20 against a column of 15 fails,
        // while other types ignore the declared size.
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
    if (TDataSet* master = masterToFollow(m_indexColumns.size()))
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
        // Master field i is encoded in the stored form of index column i; a value that column
        // cannot hold gives no key, and the range is then empty.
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
    m_followsMaster = true;  // looked up when next read
    emit moved();
}

std::unique_ptr<RecordView> TTable::masterRange() const
{
    auto keys = masterKeys();
    if (!keys)
        return std::make_unique<RangeView>(*m_file, std::vector<qsizetype>());
    // Only as many leading index columns as there are master fields form the key: with index
    // PEDIDO;SEQ and one master field, records are found by PEDIDO alone.
    const std::vector<int> leading(m_indexColumns.begin(), m_indexColumns.begin() + qsizetype(keys->size()));
    std::vector<qsizetype> records = m_file->find({leading, std::move(*keys)}).records;
    // Within the range the key order goes on by the remaining index fields.
    if (!paradox::isPrimaryKeyPrefix(m_file->header(), m_indexColumns))
        sortByColumns(*m_file, m_indexColumns, records);
    return std::make_unique<RangeView>(*m_file, std::move(records));
}

RecordView& TTable::view() const
{
    if (m_followsMaster) {
        m_followsMaster = false;
        m_view = masterRange();
        // Rebuilding moves to the first record, so eof is true when the new range is empty.
        m_eof = !m_view->first();
    }
    return *m_view;
}

void TTable::show(std::unique_ptr<RecordView> view)
{
    m_view = std::move(view);
    // Clearing the flag keeps a pending master lookup from replacing the view just shown.
    m_followsMaster = false;
    m_eof = !m_view->first();
    emit moved();
}

void TTable::first()
{
    if (!active())
        return;
    m_eof = !view().first();
    emit moved();
}

void TTable::next()
{
    if (!active() || eof())
        return;
    if (view().next())
        emit moved();
    else
        m_eof = true;
}

int TTable::recordCount() const
{
    return active() ? view().count() : 0;
}

bool TTable::eof() const
{
    // Called for its effect: a pending master lookup must run before m_eof is read.
    if (active())
        view();
    return m_eof;
}

qsizetype TTable::currentRecord() const
{
    return active() ? view().current() : -1;
}

TTableField* TTable::visibleField(const QString& name) const
{
    return fieldNamed(m_fields, name);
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
    const int column = field->column();
    const paradox::FieldInfo& info = m_file->fields()[column];
    bool found = false;
    if (paradox::isBlob(info.kind)) {
        // Blob columns are matched by comparing each record's decoded value in turn.
        found = view().seek([&](qsizetype record) { return m_file->valueAt(record, column) == key; });
    } else {
        auto raw = rawKey(info, key, m_file->codePage());
        // No record can hold a value its field cannot store.
        found = raw && view().seekKey({{column}, {std::move(*raw)}});
    }
    // When nothing matches, the view stays where it was and no signal is sent.
    if (found) {
        m_eof = false;
        emit moved();
    }
    return found;
}

}  // namespace rl::platform
