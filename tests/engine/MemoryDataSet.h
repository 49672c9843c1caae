/*
 * Provides an in-memory TDataSet for tests. MemoryDataSet holds rows of QVariant values and one
 * MemoryField per column. Each field reads its cell from the set's current row, so moving the set
 * changes what every field returns. first, next and locate emit moved. An inactive set, or a
 * position past the last row, reads as eof and gives null values.
 */
#pragma once

// A data set held in memory, for tests of the record walk and of data-bound
// controls: rows of values under field names.

#include "platform/DataSet.h"

#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace rl::test {

class MemoryDataSet;

// Every field reports ftString whatever its values hold; numeric and text reads are plain QVariant
// conversions.
class MemoryField : public platform::TField {
public:
    MemoryField(const MemoryDataSet& owner, QString name, int column)
        : m_owner(owner), m_name(std::move(name)), m_column(column) {}

    QString fieldName() const override { return m_name; }
    platform::TFieldType dataType() const override { return platform::TFieldType::ftString; }
    bool isNull() const override { return value().isNull(); }
    QVariant value() const override;
    QString displayText() const override { return value().toString(); }
    QString asString() const override { return value().toString(); }
    double asFloat() const override { return value().toDouble(); }

private:
    // Reference to the set that created it; a field must not outlive its MemoryDataSet.
    const MemoryDataSet& m_owner;
    QString m_name;
    int m_column;
};

class MemoryDataSet : public platform::TDataSet {
public:
    // Columns follow the order of fieldNames. A row shorter than the field list gives null for the
    // missing columns, because QList::value returns a default QVariant out of range.
    MemoryDataSet(const QStringList& fieldNames, QList<QVariantList> rows)
        : m_rows(std::move(rows))
    {
        for (int i = 0; i < fieldNames.size(); ++i)
            m_fields.push_back(std::make_unique<MemoryField>(*this, fieldNames[i], i));
    }

    // n rows of one field "N" holding 1 ... n.
    static std::unique_ptr<MemoryDataSet> numbered(int n)
    {
        QList<QVariantList> rows;
        for (int i = 1; i <= n; ++i)
            rows.append(QVariantList{i});
        // For example, numbered(3) gives the rows {1}, {2} and {3} under the field N.
        return std::make_unique<MemoryDataSet>(QStringList{QStringLiteral("N")}, rows);
    }

    void setActive(bool value) { m_active = value; }
    int position() const { return m_position; }
    void setPosition(int value) { m_position = value; }
    QVariant cell(int column) const
    {
        if (!m_active || m_position >= m_rows.size())
            return {};
        return m_rows[m_position].value(column);
    }

    bool active() const override { return m_active; }
    void first() override { m_position = 0; emit moved(); }
    void next() override
    {
        // next stops at one past the last row, which eof treats as the end. moved is emitted even
        // when the position does not change.
        if (m_position < m_rows.size())
            ++m_position;
        emit moved();
    }
    bool eof() const override { return !m_active || m_position >= m_rows.size(); }
    int recordCount() const override { return m_active ? int(m_rows.size()) : 0; }
    platform::TField* findField(const QString& name) const override
    {
        for (const auto& field : m_fields) {
            // Field names match regardless of case, so "nome" finds NOME.
            if (field->fieldName().compare(name, Qt::CaseInsensitive) == 0)
                return field.get();
        }
        return nullptr;
    }
    bool locate(const QString& fieldName, const QVariant& key) override
    {
        const platform::TField* field = findField(fieldName);
        // An unknown field name gives column -1, which skips the loop and returns false.
        const int column = field ? int(m_fieldsIndex(field)) : -1;
        for (int i = 0; column >= 0 && i < m_rows.size(); ++i) {
            // The first row whose value equals the key wins. When nothing matches, the position is
            // left unchanged.
            if (m_rows[i].value(column) == key) {
                m_position = i;
                emit moved();
                return true;
            }
        }
        return false;
    }

private:
    // Returns 0 for a field not in this set. locate passes only fields found by findField, and
    // those come from m_fields.
    std::size_t m_fieldsIndex(const platform::TField* field) const
    {
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].get() == field)
                return i;
        }
        return 0;
    }

    QList<QVariantList> m_rows;
    std::vector<std::unique_ptr<MemoryField>> m_fields;
    bool m_active = true;
    int m_position = 0;
};

// Defined after MemoryDataSet because calling cell needs the complete type.
inline QVariant MemoryField::value() const
{
    return m_owner.cell(m_column);
}

}  // namespace rl::test
