#include "platform/db/TTableField.h"

#include "platform/db/TTable.h"

namespace rl::platform {

TTableField::TTableField(TTable& table, QString fieldName, TFieldType type, int size)
    : TStoredField(std::move(fieldName), type, size), m_table(table)
{
}

QVariant TTableField::storedValue() const
{
    const qsizetype record = m_table.currentRecord();
    if (record < 0 || m_column < 0)
        return {};
    return m_table.file()->valueAt(record, m_column);
}

QImage TTableField::asPicture() const
{
    // A header band shows the same master record on every page: its picture
    // is read from the blob file and decoded once for that record.
    const qsizetype record = m_table.currentRecord();
    const std::shared_ptr<const paradox::ParadoxTable>& file = m_table.sharedFile();
    if (record >= 0 && record == m_pictureRecord && m_column == m_pictureColumn && file
        && m_pictureFile.lock() == file)
        return m_picture;
    m_picture = TStoredField::asPicture();
    m_pictureFile = file;
    m_pictureRecord = record;
    m_pictureColumn = m_column;
    return m_picture;
}

}  // namespace rl::platform
