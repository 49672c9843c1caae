/*
 * Maps a table's declared fields onto writer fields and feeds records to a Paradox writer. The
 * constructor looks up the declaration by component name, applies the variant's field change and
 * extra columns, chooses a block size from the expected record count, and creates the writer. add
 * then puts values in field order, and write saves the file unless the variant leaves this table
 * out. A bad component name or field type throws in the constructor, before any record is added.
 */
#include "tools/demo-db/DemoTable.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace rl::demo {

namespace {

using paradox_writer::FieldKind;
using paradox_writer::WriterField;
using platform::TFieldType;

// Blob fields keep the first 10 bytes of their data in the record.
constexpr int blobFieldSize = 10 + 10;

WriterField writerField(const app::FieldDeclaration& field)
{
    switch (field.type) {
    // A string declared without a size gets 20 characters. Memo and graphic fields get
    // blobFieldSize, and any other type throws.
    case TFieldType::ftString: return {field.name, FieldKind::Alpha, field.size == 0 ? 20 : field.size};
    case TFieldType::ftFloat: return {field.name, FieldKind::Number, 0};
    case TFieldType::ftInteger: return {field.name, FieldKind::Long, 0};
    case TFieldType::ftBoolean: return {field.name, FieldKind::Logical, 0};
    case TFieldType::ftDate: return {field.name, FieldKind::Date, 0};
    case TFieldType::ftMemo: return {field.name, FieldKind::Memo, blobFieldSize};
    case TFieldType::ftGraphic: return {field.name, FieldKind::Graphic, blobFieldSize};
    default: throw std::invalid_argument("no shop table declares a field of this type");
    }
}

// A changed field of another kind gets a size that kind accepts.
WriterField changedField(const QString& name, FieldKind kind)
{
    // Alpha, Bytes and blob kinds need a size, so they get blobFieldSize. Every other kind gets 0.
    const bool sized = kind == FieldKind::Alpha || kind == FieldKind::Bytes || platform::paradox::isBlob(kind);
    return {name, kind, sized ? blobFieldSize : 0};
}

// The smallest usual block size that holds the records in the 65,535
// blocks a table may have.
int blockSizeFor(int records, const std::vector<WriterField>& fields)
{
    int recordSize = 0;
    for (const WriterField& field : fields) {
        const int fixed = platform::paradox::fixedFieldSize(field.kind);
        // A kind with a fixed size counts that size, and any other kind counts its declared size.
        recordSize += fixed > 0 ? fixed : field.size;
    }
    int kib = 4;
    // A block holds (kib·1024 − 6) / recordSize records, in at most 65,535 blocks. For 200-byte
    // records, 4 KiB holds 20 per block, 1,310,700 in all, so up to that count the size stays 4.
    // The size doubles up to 32 and stops there, and 0 records keeps 4.
    while (kib < 32 && qint64(records) > qint64(0xFFFF) * ((kib * 1024 - 6) / recordSize))
        kib *= 2;
    return kib;
}

const app::TableDeclaration& declarationOf(const QString& component)
{
    const app::TableDeclaration* declaration = app::findOrderTable(component);
    // A component the lookup does not know gives null, which becomes std::invalid_argument.
    if (!declaration)
        throw std::invalid_argument("the main form declares no such table");
    return *declaration;
}

}  // namespace

DemoTable::DemoTable(const QString& component, const DemoVariant& variant, int keyFieldCount,
                     const std::vector<ExtraColumn>& extras, int expectedRecords)
    : m_fileName(declarationOf(component).fileName), m_written(variant.missingTable != component)
{
    const app::TableDeclaration& declaration = declarationOf(component);
    const auto& change = variant.fieldChange;
    for (std::size_t i = 0; i < declaration.fields.size(); ++i) {
        const app::FieldDeclaration& field = declaration.fields[i];
        // A field counts as changed only when both the table's component and the field's name
        // match the change.
        const bool changed = change && change->table == declaration.component && change->field == field.name;
        // With a new kind, the field keeps its place but is always written null. With no kind,
        // neither branch adds it, so the file lacks the column.
        if (changed && change->kind) {
            m_fields.push_back(changedField(field.name, *change->kind));
            m_writesValue.push_back(false);
        } else if (!changed) {
            m_fields.push_back(writerField(field));
            m_writesValue.push_back(true);
        }
        // A change to a field inside the key drops the whole key. For example, a 3-field key with
        // field 1 changed becomes unkeyed, while a change after the key leaves it.
        if (changed && i < std::size_t(keyFieldCount))
            keyFieldCount = 0;  // the key no longer holds
        // An extra column follows its named field even when that field was dropped. One naming no
        // declared field is never added.
        for (const ExtraColumn& extra : extras) {
            if (extra.after == field.name) {
                m_fields.push_back(extra.field);
                m_writesValue.push_back(true);
            }
        }
    }
    paradox_writer::WriterOptions options;
    options.keyFieldCount = keyFieldCount;
    options.blockSizeKiB = blockSizeFor(expectedRecords, m_fields);
    m_writer = std::make_unique<paradox_writer::ParadoxWriter>(m_fields, options);
}

void DemoTable::add(const QVariantHash& values)
{
    QVariantList record;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        record << (m_writesValue[i] ? values.value(m_fields[i].name) : QVariant());
    m_writer->addRecord(record);
}

void DemoTable::write(const QString& folder) const
{
    // The path joins folder and file name with '/'.
    if (m_written)
        m_writer->write(folder + u'/' + m_fileName);
}

}  // namespace rl::demo
