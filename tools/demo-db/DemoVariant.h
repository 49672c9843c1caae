#pragma once

#include "platform/db/FieldKind.h"

#include <QHash>
#include <QString>

#include <optional>

namespace rl::demo {

// A declared field that a fixture writes differently: missing from the file
// (no kind), or of another kind.
struct FieldChange {
    QString table;  // component name, "Pedidos"
    QString field;
    std::optional<platform::paradox::FieldKind> kind;
};

// How a fixture differs from the demonstration database.
struct DemoVariant {
    // 0 leaves Parametros empty; more than 1 adds other shops after the demo
    // shop's record.
    int parametrosRecords = 1;
    // The component name of a table whose file is not written.
    QString missingTable;
    std::optional<FieldChange> fieldChange;
    // The orders of 1,000 and 10,000 items, which most tests do not need.
    bool largeOrders = true;
    // Older orders of 10 items each, stored before the demonstration orders,
    // as a shop with years of history has them.
    int historyOrders = 0;
    // With a history, whether the order tables (orders, items, instalments)
    // are keyed, with their primary index, or unkeyed.
    bool keyedHistory = true;
    // One more order after the demonstration orders, numbered with its item
    // count and holding that many items; 0 for none.
    int largeOrderItems = 0;
    // Customers (by code) whose EMAIL field holds this text instead.
    QHash<QString, QString> customerEmails;
    // Orders of 20 items each, all of one day and load, after the others
    // ("D00001" on); 0 for none.
    int busyDayOrders = 0;
    // Whether that order's items each have their own description, quantity
    // and price rather than lines taken in turn from the catalogue.
    bool distinctLargeItems = false;
};

}  // namespace rl::demo
