#pragma once

#include <QString>
#include <QTemporaryDir>

namespace rl::bench {

// Orders, their items (the columns of the shop's item table, keyed on order,
// sequence and product) and products, written once into a temporary folder.
class ItemsDatabase {
public:
    ItemsDatabase(int orders, int itemsPerOrder, int products);
    QString folder() const { return m_dir.path(); }
    QString orderCode(int order) const;

private:
    QTemporaryDir m_dir;
};

}  // namespace rl::bench
