/*
 * Keeps a table of rows in memory and serves it as a data set with a cursor. Each field holds a
 * reference back to the table and reads the cell at the table's current position for its own
 * column, so every field moves together as first() and next() walk the rows. A closed table
 * behaves as empty, and field lookups ignore case.
 */
#pragma once

// A one-table data set in memory for the data-bound controls: named fields
// whose display text, plain text and picture the test sets per record.

#include "platform/DataSet.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace rl::test {

// One cell: display text for displayText(), plain text for value, string and number reads, and an
// optional picture.
struct MemoryValue {
    QString display;
    QString plain;
    QImage picture;
};

class MemoryTable;

class MemoryTableField : public platform::TField {
public:
    MemoryTableField(const MemoryTable& table, QString name, int column)
        : m_table(table), m_name(std::move(name)), m_column(column) {}

    QString fieldName() const override { return m_name; }
    platform::TFieldType dataType() const override { return platform::TFieldType::ftString; }
    // A cell is null exactly when its plain text is empty, so a cell with only display text or a
    // picture still counts as null.
    bool isNull() const override { return current().plain.isEmpty(); }
    QVariant value() const override { return current().plain; }
    QString displayText() const override { return current().display; }
    QString asString() const override { return current().plain; }
    double asFloat() const override { return current().plain.toDouble(); }
    QImage asPicture() const override { return current().picture; }

private:
    MemoryValue current() const;

    // The table owns its fields, so this reference stays valid as long as the field does.
    const MemoryTable& m_table;
    QString m_name;
    int m_column;
};

class MemoryTable : public platform::TDataSet {
public:
    // The column of each field is its index in names, so cells in a row must follow the same
    // order.
    explicit MemoryTable(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            m_fields.push_back(std::make_unique<MemoryTableField>(*this, names[i], i));
    }

    // A row shorter than the field list is allowed: QList::value gives an empty cell for a missing
    // column.
    QList<QList<MemoryValue>> rows;
    bool open = true;
    int position = 0;

    // Past the last row, or while closed, every field reads an empty cell instead of indexing out
    // of range.
    MemoryValue cell(int column) const { return eof() ? MemoryValue{} : rows[position].value(column); }

    bool active() const override { return open; }
    void first() override { position = 0; }
    void next() override { ++position; }
    bool eof() const override { return !open || position >= rows.size(); }
    int recordCount() const override { return open ? int(rows.size()) : 0; }
    // Returns the first field whose name matches, or nullptr when none does.
    platform::TField* findField(const QString& name) const override
    {
        for (const auto& field : m_fields) {
            if (field->fieldName().compare(name, Qt::CaseInsensitive) == 0)
                return field.get();
        }
        return nullptr;
    }
    bool locate(const QString&, const QVariant&) override { return false; }

private:
    std::vector<std::unique_ptr<MemoryTableField>> m_fields;
};

// Defined here because cell() needs MemoryTable to be complete.
inline MemoryValue MemoryTableField::current() const
{
    return m_table.cell(m_column);
}

}  // namespace rl::test
