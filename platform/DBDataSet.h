#pragma once

#include "platform/DataSet.h"
#include "platform/db/StoredField.h"

#include <QPointer>
#include <QStringList>

namespace rl::platform {

// A table the program declares, whatever holds it (the Paradox files of a
// folder, a SQL database): its name, key order, master link and persistent
// fields are set while it is closed and take effect when it opens.
class TDBDataSet : public TDataSet {
    Q_OBJECT
public:
    using TDataSet::TDataSet;

    QString tableName() const { return m_tableName; }
    void setTableName(const QString& name) { m_tableName = name; }
    // Field names are separated by ';'.
    TDataSource* masterSource() const { return m_masterSource; }
    void setMasterSource(TDataSource* source) { m_masterSource = source; }
    QString masterFields() const { return m_masterFields; }
    void setMasterFields(const QString& names) { m_masterFields = names; }
    QString indexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString& names) { m_indexFieldNames = names; }

    // Declares a persistent field (while closed); the table owns it. Once any
    // field is declared, only declared fields are visible, and opening fails
    // unless each exists in the table with this type (and, for text, size).
    virtual TStoredField* addField(const QString& fieldName, TFieldType type, int size = 0) = 0;
    // The fields visible: the declared ones, else one per column once open.
    virtual int fieldCount() const = 0;

    // Raises RLError naming the table and what is wrong; the table then
    // stays closed.
    virtual void open() = 0;
    virtual void close() = 0;
    void setActive(bool active)
    {
        if (active)
            open();
        else
            close();
    }

    // "A;B; C" as ["A", "B", "C"].
    static QStringList splitFieldNames(const QString& names)
    {
        QStringList list = names.split(u';', Qt::SkipEmptyParts);
        for (QString& name : list)
            name = name.trimmed();
        list.removeAll(QString());
        return list;
    }

protected:
    // "Pedidos (Acadpedd.DB)", or the table name for a table with no name.
    QString describe() const;
    // Raises RLError("Table NAME: fault").
    [[noreturn]] void fail(const QString& fault) const;
    // The data set of the master source when the table follows one, checked
    // against keyFields, the number of fields of the key order; nullptr when
    // it follows none. Raises RLError for a link that cannot work.
    TDataSet* masterToFollow(std::size_t keyFields) const;

    // The field of fields with this name: names are unique regardless of
    // case, but controls ask by the name as declared on every row, so an
    // exact match is looked for first (much cheaper than one without case).
    template <class Fields>
    static auto fieldNamed(const Fields& fields, const QString& name) -> decltype(fields.front().get())
    {
        for (const auto& field : fields) {
            if (field->fieldName() == name)
                return field.get();
        }
        for (const auto& field : fields) {
            if (field->fieldName().compare(name, Qt::CaseInsensitive) == 0)
                return field.get();
        }
        return nullptr;
    }

    QString m_tableName;
    QPointer<TDataSource> m_masterSource;
    QString m_masterFields;
    QString m_indexFieldNames;
};

}  // namespace rl::platform
