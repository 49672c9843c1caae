#pragma once

#include <QDate>
#include <QStringList>

#include <optional>

namespace rl::platform {
class TDataSet;
}

namespace rl::app {

// Days from first to last, both included.
struct DaySpan {
    QDate first;
    QDate last;
};

// The orders a batch takes: the numbers given (each exactly as typed), every
// order of a load (Pedidos.CARGA), or every order of a day or span of days
// (Pedidos.DATA). Exactly one of the three is set.
struct OrderSelection {
    QStringList numbers;
    std::optional<double> load;
    std::optional<DaySpan> days;
};

// The orders a selection found, and the listed numbers that no order has,
// each in the order table's key order (order number) and once.
struct ChosenOrders {
    QStringList found;
    QStringList missing;
};

// "12" -> 12: a load number as CARGA holds it (digits, an optional point,
// no locale); none for anything else.
std::optional<double> parseLoad(const QString& text);

// "2024-11-06" or "2024-11-01..2024-11-06" (first not after last); none for
// anything else.
std::optional<DaySpan> parseDays(const QString& text);

// Looks the selection up in the order table (its fields CODIGO, CARGA and
// DATA): listed numbers are located one by one (whole value, case-sensitive,
// as a single order is); a load or days are found by one walk over the
// orders. Leaves the table on some record; locate the order before use.
ChosenOrders chooseOrders(platform::TDataSet& orders, const OrderSelection& selection);

// The one message for a selection that found nothing: an empty load or day,
// or the orders not found. In the language of the message table.
QString nothingChosenMessage(const OrderSelection& selection);
QString missingOrdersMessage(const QStringList& missing);

}  // namespace rl::app
