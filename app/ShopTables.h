#pragma once

#include "platform/DBDataSet.h"
#include "platform/db/StoredField.h"

#include <QHash>
#include <QString>

namespace rl::app {

// The persistent fields of the shop tables by component name: the table's
// name followed by the field's ("PedidosCODIGO", "ClientesCGC").
using PersistentFields = QHash<QString, platform::TStoredField*>;

// Creates the eight shop tables and their data sources as children of owner
// (each named by its component name), closed, with their persistent fields
// and master links. location is the folder of their Paradox files or the
// address of the SQL database holding them (see AliasTable.h), which is
// connected to here. Raises RLError saying what to do when it cannot be.
PersistentFields createShopTables(QObject& owner, const QString& location);

// Opens the shop tables of owner, masters first. Raises RLError naming the
// table (and the field) that cannot be opened.
void openShopTables(const QObject& owner);

}  // namespace rl::app
