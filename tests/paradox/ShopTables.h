#pragma once

#include "WrittenTables.h"

#include "platform/db/TTable.h"

namespace rl::test {

// A small order database: orders "123", "124", "abc" and "200" (no items);
// items of "123" written out of order, two with the same SEQ; products;
// instalments keyed on order and load. Written into a temporary folder.
class ShopTables {
public:
    ShopTables();
    QString folder() const { return m_folder.path(); }

private:
    TableFolder m_folder;
};

// A table of the shop folder, not yet opened.
platform::TTable* makeTable(QObject* owner, const QString& folder, const QString& file);

}  // namespace rl::test
