#pragma once

#include "platform/DataSet.h"

#include <QByteArray>
#include <QImage>

namespace rl::platform {

class TTable;

// A field of a table: declared before opening (a persistent field, which the
// table checks against its file) or made by the table for each column of the
// file when none is declared. Reads the table's current record; a closed
// table or one with no current record gives null values.
class TTableField : public TField {
public:
    // size: characters of a text field (20 when 0); unused for other types.
    TTableField(TTable& table, QString fieldName, TFieldType type, int size);

    QString fieldName() const override { return m_fieldName; }
    TFieldType dataType() const override { return m_type; }
    int size() const { return m_size; }
    bool isNull() const override;
    QVariant value() const override;
    QString displayText() const override;
    QString asString() const override;
    double asFloat() const override;
    QString displayLabel() const override;
    void setDisplayLabel(const QString& label) { m_displayLabel = label; }
    QImage asPicture() const override;

    // The column of the table file this field reads, -1 while unbound.
    int column() const { return m_column; }
    void bind(int column) { m_column = column; }

private:
    QVariant storedValue() const;

    TTable& m_table;
    QString m_fieldName;
    TFieldType m_type;
    int m_size;
    QString m_displayLabel;
    int m_column = -1;
    // The last picture decoded and the bytes it came from.
    mutable QByteArray m_pictureBytes;
    mutable QImage m_picture;
};

}  // namespace rl::platform
