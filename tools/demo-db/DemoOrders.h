#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace rl::demo {

enum class ItemStyle {
    Catalogue,   // lines taken in turn from the catalogue
    WithGift,    // ... and a free gift whose unit price was never filled in
    SharedSeq,   // lines sharing sequence numbers, stored out of order
    Distinct,    // no two lines alike: description, quantity and price by line number
};

// One order of the demonstration database.
struct OrderPlan {
    QString code, customer, seller, paymentForm;
    QDate date;
    int itemCount;
    ItemStyle style = ItemStyle::Catalogue;
    QString observations;
    // The truck load (CARGA) the order leaves on; 0 for none yet.
    double load = 0;
};

struct ItemLine {
    QString productCode, description, unit;
    double seq;
    double quantity;
    std::optional<double> unitPrice;
    double total;
};

// A large order asked for with the number of an order already planned: two
// orders of one number would read as one.
class OrderNumberTaken : public std::runtime_error {
public:
    explicit OrderNumberTaken(const QString& code)
        : std::runtime_error("order " + code.toStdString() + " is already in the database"), m_code(code)
    {
    }
    const QString& code() const { return m_code; }

private:
    QString m_code;
};

// Money to whole cents.
double toCents(double value);

// The orders in the order they are stored; large: with the orders of 1,000
// and 10,000 items.
std::vector<OrderPlan> orderPlans(bool large);

// count older orders of 10 catalogue items each, numbered "000001" on
// (no demonstration order has a six-digit number), oldest first.
std::vector<OrderPlan> historyPlans(int count);

// count orders of 20 catalogue items each, all of one day (2024-11-29) and
// one load (90), numbered "D00001" on: a busy day of a large shop.
std::vector<OrderPlan> busyDayPlans(int count);

// An order of `count` items of the style given, numbered `count`.
OrderPlan largeOrderPlan(int count, ItemStyle style = ItemStyle::Catalogue);

// The item lines of an order, in the order they are stored.
std::vector<ItemLine> itemsOf(const OrderPlan& order);

}  // namespace rl::demo
