#include "app/ShopTables.h"

#include "app/OrderTables.h"
#include "common/RLError.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

using platform::TDataSource;
using platform::TTable;

// The shop's own record is only ever read.
const QString readOnlySource = u"DSParametros"_s;

void addDataSource(QObject& owner, TTable& table, const QString& name)
{
    auto* source = new TDataSource(&owner);
    source->setObjectName(name);
    source->setDataSet(&table);
    source->setAutoEdit(name != readOnlySource);
}

void linkToMaster(const QObject& owner, TTable& table, const TableDeclaration& declaration)
{
    auto* master = owner.findChild<TDataSource*>(declaration.masterSource, Qt::FindDirectChildrenOnly);
    if (!master)
        throw RLError(u"Table %1: its master source %2 is not on the form"_s
                          .arg(declaration.component, declaration.masterSource));
    table.setMasterSource(master);
    table.setMasterFields(declaration.masterFields);
}

void createTable(QObject& owner, const QString& folder, const TableDeclaration& declaration,
                 PersistentFields& fields)
{
    auto* table = new TTable(&owner);
    table->setObjectName(declaration.component);
    table->setDatabaseName(folder);
    table->setTableName(declaration.fileName);
    table->setIndexFieldNames(declaration.indexFieldNames);
    if (!declaration.masterSource.isEmpty())
        linkToMaster(owner, *table, declaration);
    for (const FieldDeclaration& field : declaration.fields)
        fields.insert(declaration.component + field.name, table->addField(field.name, field.type, field.size));
    if (!declaration.dataSource.isEmpty())
        addDataSource(owner, *table, declaration.dataSource);
}

}  // namespace

PersistentFields createShopTables(QObject& owner, const QString& folder)
{
    PersistentFields fields;
    for (const TableDeclaration& declaration : orderTables())
        createTable(owner, folder, declaration, fields);
    return fields;
}

void openShopTables(const QObject& owner)
{
    for (const TableDeclaration& declaration : orderTables()) {
        auto* table = owner.findChild<TTable*>(declaration.component, Qt::FindDirectChildrenOnly);
        if (!table)
            throw RLError(u"Table %1 is not on the form"_s.arg(declaration.component));
        table->open();
    }
}

}  // namespace rl::app
