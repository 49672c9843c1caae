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

}  // namespace rl::platform
