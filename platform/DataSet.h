#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace rl::platform {

// The table access the program and the report engine rely on, whatever store
// lies behind it: the Paradox tables of the shop, or a data set in memory.
// Everything is read-only.

enum class TFieldType { ftString, ftFloat, ftInteger, ftBoolean, ftDate, ftTime, ftDateTime,
                        ftMemo, ftGraphic, ftBlob, ftBCD, ftBytes };

class TField {
public:
    virtual ~TField() = default;

    virtual QString fieldName() const = 0;
    virtual TFieldType dataType() const = 0;
    virtual bool isNull() const = 0;
    virtual QVariant value() const = 0;

    // The value as printed: empty for null, numbers in general format with the
    // locale's decimal separator, dates in the locale's short format.
    virtual QString displayText() const = 0;
    virtual QString asString() const = 0;
    // Text fields are read with the locale's number format; unreadable text is 0.
    virtual double asFloat() const = 0;
    virtual QString displayLabel() const { return fieldName(); }

    // A graphic field's picture; an empty field (or any other kind) gives a null image.
    virtual QImage asPicture() const { return {}; }
};

class TDataSet : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A closed data set holds no data: no records, no field values.
    virtual bool active() const = 0;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // The records visible now (for a detail table: within its master range).
    virtual int recordCount() const = 0;
    // nullptr when the data set has no such field.
    virtual TField* findField(const QString& name) const = 0;
    // Positions on the first record whose field equals key exactly
    // (case-sensitive, whole value); false, and no move, when none does.
    virtual bool locate(const QString& fieldName, const QVariant& key) = 0;

signals:
    // Emitted after every change of the current record (and after opening),
    // so that detail data sets follow their master at once.
    void moved();
};

// Names one data set; bands and controls reach data only through a source.
class TDataSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    TDataSet* dataSet() const { return m_dataSet; }
    void setDataSet(TDataSet* dataSet) { m_dataSet = dataSet; }
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool value) { m_autoEdit = value; }

private:
    QPointer<TDataSet> m_dataSet;
    bool m_autoEdit = true;
};

}  // namespace rl::platform
