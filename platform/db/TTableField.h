#pragma once

#include "platform/db/StoredField.h"

namespace rl::platform {

class TTable;

// A field of a table: declared before opening (a persistent field, which the
// table checks against its file) or made by the table for each column of the
// file when none is declared. Reads the table's current record; a closed
// table or one with no current record gives null values.
class TTableField : public TStoredField {
public:
    // size: characters of a text field (20 when 0); unused for other types.
    TTableField(TTable& table, QString fieldName, TFieldType type, int size);

    // The column of the table file this field reads, -1 while unbound.
    int column() const { return m_column; }
    void bind(int column) { m_column = column; }

protected:
    QVariant storedValue() const override;

private:
    TTable& m_table;
    int m_column = -1;
};

}  // namespace rl::platform
