/*
 * Keeps rows of cells in a public list that tests fill or edit directly, and walks them with one
 * position index. Each MemoryField holds only its owner and a column number, so one field object
 * reads every row through the owner's cell() at the current position. first(), next() and a
 * successful locate() emit moved(). Going inactive or past the last row turns every cell into an
 * empty value.
 */
#pragma once

// A data set held in memory, for tests of the record walk and of data-bound
// controls: rows of values under field names. A value may carry a display
// text of its own (a mask's output, say) and a picture.

#include "platform/DataSet.h"

#include <QImage>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

namespace rl::test {

struct MemoryValue {
    QVariant value;
    std::optional<QString> display;  // the value's own text when not given
    QImage picture;
};

class MemoryDataSet;

// Reports ftString whatever the value holds.
class MemoryField : public platform::TField {
public:
    // Holds a reference to the data set, which owns it; the field lives only as long as its owner.
    MemoryField(const MemoryDataSet& owner, QString name, int column)
        : m_owner(owner), m_name(std::move(name)), m_column(column) {}

    QString fieldName() const override { return m_name; }
    platform::TFieldType dataType() const override { return platform::TFieldType::ftString; }
    // An empty text is null, as in the shop's tables.
    bool isNull() const override { return value().isNull() || value().toString().isEmpty(); }
    QVariant value() const override { return current().value; }
    QString displayText() const override { return current().display.value_or(value().toString()); }
    QString asString() const override { return value().toString(); }
    double asFloat() const override { return value().toDouble(); }
    QImage asPicture() const override { return current().picture; }

private:
    // Defined after MemoryDataSet, because it needs the complete class to call cell().
    MemoryValue current() const;

    const MemoryDataSet& m_owner;
    QString m_name;
    int m_column;
};

class MemoryDataSet : public platform::TDataSet {
public:
    // Rows may hold fewer cells than there are names; a missing cell reads as an empty MemoryValue
    // through QList::value.
    explicit MemoryDataSet(const QStringList& fieldNames, const QList<QVariantList>& values = {})
    {
        for (int i = 0; i < fieldNames.size(); ++i)
            m_fields.push_back(std::make_unique<MemoryField>(*this, fieldNames[i], i));
        for (const QVariantList& row : values) {
            QList<MemoryValue>& cells = rows.emplace_back();
            for (const QVariant& value : row)
                cells.append(MemoryValue{value, {}, {}});
        }
    }

    // n rows of one field "N" holding 1 ... n.
    static std::unique_ptr<MemoryDataSet> numbered(int n)
    {
        QList<QVariantList> values;
        for (int i = 1; i <= n; ++i)
            values.append(QVariantList{i});
        return std::make_unique<MemoryDataSet>(QStringList{QStringLiteral("N")}, values);
    }

    QList<QList<MemoryValue>> rows;

    // Going inactive makes eof() true and recordCount() 0 without touching rows.
    void setActive(bool value) { m_active = value; }
    int position() const { return m_position; }
    // Emits no moved(), unlike first() and next().
    void setPosition(int value) { m_position = value; }
    MemoryValue cell(int column) const { return eof() ? MemoryValue{} : rows[m_position].value(column); }

    bool active() const override { return m_active; }
    void first() override
    {
        m_position = 0;
        emit moved();
    }
    // Stops at rows.size(), so calling next() again at the end stays at eof but still emits
    // moved().
    void next() override
    {
        if (m_position < rows.size())
            ++m_position;
        emit moved();
    }
    bool eof() const override { return !m_active || m_position >= rows.size(); }
    int recordCount() const override { return m_active ? int(rows.size()) : 0; }
    // Names match without regard to case; an unknown name gives nullptr.
    platform::TField* findField(const QString& name) const override
    {
        for (const auto& field : m_fields) {
            if (field->fieldName().compare(name, Qt::CaseInsensitive) == 0)
                return field.get();
        }
        return nullptr;
    }
    // Scans from the first row, and the first equal QVariant wins. m_position is set before each
    // comparison because the field reads the current row. On a miss, or for an unknown field, the
    // old position comes back and no moved() is emitted. For example, with numbered(3), locating
    // ("n", 2) stops at position 1.
    bool locate(const QString& fieldName, const QVariant& key) override
    {
        const platform::TField* field = findField(fieldName);
        const int before = m_position;
        for (int i = 0; field && i < rows.size(); ++i) {
            m_position = i;
            if (field->value() == key) {
                emit moved();
                return true;
            }
        }
        m_position = before;
        return false;
    }

private:
    std::vector<std::unique_ptr<MemoryField>> m_fields;
    bool m_active = true;
    int m_position = 0;
};

inline MemoryValue MemoryField::current() const
{
    return m_owner.cell(m_column);
}

}  // namespace rl::test
