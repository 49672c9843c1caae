#pragma once

#include "app/OrderTables.h"
#include "tools/paradox-writer/ParadoxWriter.h"
#include "tools/demo-db/DemoVariant.h"

#include <QVariantHash>

#include <memory>

namespace rl::demo {

// A column the shop's files hold beyond the program's declaration.
struct ExtraColumn {
    QString after;  // the declared field it follows
    paradox_writer::WriterField field;
};

// One shop table being written: its declared fields (as a variant changes
// them) plus any extra columns, and records given by field name.
class DemoTable {
public:
    // component: the table's component name on the main form ("Pedidos").
    // expectedRecords chooses a block size large enough for them.
    DemoTable(const QString& component, const DemoVariant& variant, int keyFieldCount,
              const std::vector<ExtraColumn>& extras = {}, int expectedRecords = 0);

    // Fields not named are null; a field the variant changed is always null.
    // Raises std::invalid_argument when a value does not fit its field.
    void add(const QVariantHash& values);
    void write(const QString& folder) const;

private:
    QString m_fileName;
    bool m_written;
    std::vector<paradox_writer::WriterField> m_fields;
    std::vector<bool> m_writesValue;
    std::unique_ptr<paradox_writer::ParadoxWriter> m_writer;
};

}  // namespace rl::demo
