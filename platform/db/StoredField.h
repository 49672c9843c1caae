#pragma once

#include "platform/DataSet.h"

#include <QByteArray>
#include <QImage>

namespace rl::platform {

// A field of a declared table, whatever store its values come from: the
// values are shown, converted and pictured the same way from every store.
// The store gives the value of the current record with the types the
// Paradox reader gives (QString, double, int, bool, QDate, QTime,
// QDateTime, QByteArray; null when the record has none or holds none).
class TStoredField : public TField {
public:
    // size: characters of a text field (20 when 0); unused for other types.
    TStoredField(QString fieldName, TFieldType type, int size);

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

protected:
    virtual QVariant storedValue() const = 0;

private:
    QString m_fieldName;
    TFieldType m_type;
    int m_size;
    QString m_displayLabel;
    // The last picture decoded and the bytes it came from.
    mutable QByteArray m_pictureBytes;
    mutable QImage m_picture;
};

}  // namespace rl::platform
