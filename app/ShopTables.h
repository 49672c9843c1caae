#pragma once

#include "platform/db/TTable.h"

#include <QHash>
#include <QString>

namespace rl::app {

// The persistent fields of the shop tables by component name: the table's
// name followed by the field's ("PedidosCODIGO", "ClientesCGC").
using PersistentFields = QHash<QString, platform::TTableField*>;

// Creates the eight shop tables and their data sources as children of owner
// (each named by its component name), closed, with their files in folder,
// their persistent fields and master links.
PersistentFields createShopTables(QObject& owner, const QString& folder);

// Opens the shop tables of owner, masters first. Raises RLError naming the
// table (and the field) that cannot be opened.
void openShopTables(const QObject& owner);

}  // namespace rl::app
