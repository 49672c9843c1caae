/*
 * Builds the shop tables, their data sources and their persistent fields as children of the form,
 * and later opens them. A location recognised as a database address yields one connection shared
 * by every table; anything else is taken as the folder of the table files. Tables are created and
 * opened in declaration order, so each master and its data source exist before a detail links to
 * it. Database errors become RLError messages worded for the shop alias.
 */
#include "app/ShopTables.h"

#include "app/AliasTable.h"
#include "app/AliasTexts.h"
#include "app/OrderTables.h"
#include "common/RLError.h"
#include "platform/db/TTable.h"
#include "platform/sql/SqlTable.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

using platform::TDataSource;
using platform::TDBDataSet;
using platform::sql::SqlConnection;
using platform::sql::SqlError;

// The shop's own record is only ever read.
const QString readOnlySource = u"DSParametros"_s;

void addDataSource(QObject& owner, TDBDataSet& table, const QString& name)
{
    auto* source = new TDataSource(&owner);
    source->setObjectName(name);
    source->setDataSet(&table);
    source->setAutoEdit(name != readOnlySource);
}

void linkToMaster(const QObject& owner, TDBDataSet& table, const TableDeclaration& declaration)
{
    // Only direct children are searched, which addDataSource guarantees by parenting each source
    // to owner. A master declared later in the list is not yet there, so the lookup fails and this
    // raises.
    auto* master = owner.findChild<TDataSource*>(declaration.masterSource, Qt::FindDirectChildrenOnly);
    if (!master)
        throw RLError(u"Table %1: its master source %2 is not on the form"_s
                          .arg(declaration.component, declaration.masterSource));
    table.setMasterSource(master);
    table.setMasterFields(declaration.masterFields);
}

// The table over its Paradox file in the folder, or over the database
// table named as the file without its extension ("Acadpedd").
TDBDataSet* newTable(QObject& owner, const QString& folder, const std::shared_ptr<SqlConnection>& connection,
                     const TableDeclaration& declaration)
{
    if (connection) {
        auto* table = new platform::TSqlTable(connection, &owner);
        // completeBaseName drops only the last suffix: Acadpedd.DB gives Acadpedd, and a.b.DB
        // would give a.b.
        table->setTableName(QFileInfo(declaration.fileName).completeBaseName());
        return table;
    }
    auto* table = new platform::TTable(&owner);
    table->setDatabaseName(folder);
    table->setTableName(declaration.fileName);
    return table;
}

void createTable(QObject& owner, const QString& folder, const std::shared_ptr<SqlConnection>& connection,
                 const TableDeclaration& declaration, PersistentFields& fields)
{
    TDBDataSet* table = newTable(owner, folder, connection, declaration);
    table->setObjectName(declaration.component);
    table->setIndexFieldNames(declaration.indexFieldNames);
    if (!declaration.masterSource.isEmpty())
        linkToMaster(owner, *table, declaration);
    for (const FieldDeclaration& field : declaration.fields)
        fields.insert(declaration.component + field.name, table->addField(field.name, field.type, field.size));
    // Parcelas declares no source, so nothing can use it as a master.
    if (!declaration.dataSource.isEmpty())
        addDataSource(owner, *table, declaration.dataSource);
}

}  // namespace

PersistentFields createShopTables(QObject& owner, const QString& location)
{
    std::shared_ptr<SqlConnection> connection;
    if (platform::sql::isDatabaseAddress(location)) {
        try {
            // Connected once, here, before any table is made; a failure leaves no tables created.
            connection = std::make_shared<SqlConnection>(platform::sql::parseAddress(location));
        } catch (const SqlError& error) {
            throw RLError(databaseMessage(error, shopAlias()));
        }
    }
    PersistentFields fields;
    for (const TableDeclaration& declaration : orderTables())
        createTable(owner, location, connection, declaration, fields);
    return fields;
}

void openShopTables(const QObject& owner)
{
    for (const TableDeclaration& declaration : orderTables()) {
        auto* table = owner.findChild<TDBDataSet*>(declaration.component, Qt::FindDirectChildrenOnly);
        if (!table)
            throw RLError(u"Table %1 is not on the form"_s.arg(declaration.component));
        try {
            // Only SqlError is translated. Other exceptions from open propagate unchanged, and
            // tables already opened stay open.
            table->open();
        } catch (const SqlError& error) {
            throw RLError(databaseMessage(error, shopAlias()));
        }
    }
}

}  // namespace rl::app
