#pragma once

#include "platform/DataSet.h"

#include <QString>

#include <vector>

namespace rl::app {

// One persistent field of a shop table. size: characters of a text field
// (20 when 0), unused for the other types.
struct FieldDeclaration {
    QString name;
    platform::TFieldType type;
    int size = 0;
};

// One of the eight shop tables as the main form declares it. Sources are
// named by their component name; an empty data source means the table has
// none, an empty master source that it follows no master.
struct TableDeclaration {
    QString component;
    QString fileName;
    QString dataSource;
    QString indexFieldNames;
    QString masterSource;
    QString masterFields;
    std::vector<FieldDeclaration> fields;
};

// The eight tables, masters before their details (the order they open in).
const std::vector<TableDeclaration>& orderTables();

// The declaration of the table with this component name; nullptr when none.
const TableDeclaration* findOrderTable(const QString& component);

}  // namespace rl::app
