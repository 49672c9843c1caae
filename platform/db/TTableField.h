#pragma once

#include "platform/db/StoredField.h"

#include <memory>

namespace rl::platform {

namespace paradox {
class ParadoxTable;
}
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
    QImage asPicture() const override;

protected:
    QVariant storedValue() const override;

private:
    TTable& m_table;
    int m_column = -1;
    // Where the last picture was read: the table's file (which never changes
    // once open), the record and the column.
    mutable std::weak_ptr<const paradox::ParadoxTable> m_pictureFile;
    mutable qsizetype m_pictureRecord = -1;
    mutable int m_pictureColumn = -1;
    mutable QImage m_picture;
};

}  // namespace rl::platform
