/*
 * Builds and writes the order tables (orders, their item lines and their instalments) from the
 * order plans. writeOrders gathers the plans in stored order: history plans, then the
 * demonstration orders, then an optional large order, then busy-day plans. The large order is
 * refused when its code matches a plan gathered before it. For each plan, the item records go in
 * first, and their totals, summed to cents, become the order's total and are split into
 * instalments. The three tables are written only after every plan has been added. Each order
 * record carries its own copy of the customer's data.
 */
#include "tools/demo-db/DemoCatalogue.h"
#include "tools/demo-db/DemoOrders.h"
#include "tools/demo-db/DemoTable.h"
#include "tools/demo-db/DemoTables.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace rl::demo {

namespace {

// The customer's data as the order keeps its own copy; a customer no longer
// in the register is a walk-in sale.
QVariantHash customerCopy(const QString& code)
{
    // When the lookup gives null, the order gets only a name, city and state, so its other
    // customer fields stay null in the table.
    const Customer* c = findCustomer(code);
    if (!c)
        return {{u"NOM_CLI"_s, u"Cliente de balcão"_s}, {u"CIDADE"_s, u"Maringá"_s}, {u"UF"_s, u"PR"_s}};
    // CGC holds the company number for companies and the personal number otherwise, as isCompany
    // decides.
    return {{u"NOM_CLI"_s, c->name}, {u"ENDERECO"_s, c->address}, {u"CIDADE"_s, c->city}, {u"UF"_s, c->state},
            {u"CEP"_s, c->postCode}, {u"CGC"_s, isCompany(*c) ? c->cgc : c->cpf}, {u"IE"_s, c->stateRegistration},
            {u"TELEFONE"_s, c->phone}};
}

// Starts from the customer copy and inserts the order's own fields over it. The two key sets do
// not overlap, so nothing is replaced. Discounts, surcharges, freight and lot are zero, and TPAGTO
// repeats the payment form's name.
QVariantHash orderRecord(const OrderPlan& order, double total)
{
    QVariantHash record = customerCopy(order.customer);
    record.insert({{u"CODIGO"_s, order.code}, {u"CARGA"_s, order.load}, {u"TIPO"_s, u"CONSIGNAÇÃO"_s},
                   {u"DATA"_s, order.date}, {u"CLIENTE"_s, order.customer}, {u"VENDEDOR"_s, order.seller},
                   {u"FORM_PAGTO"_s, order.paymentForm}, {u"PER_DESC"_s, 0.0}, {u"VL_DESC"_s, 0.0},
                   {u"PER_ACRE"_s, 0.0}, {u"VL_ACRE"_s, 0.0}, {u"VLR_SERV"_s, 0.0}, {u"GERADO"_s, u"NÃO"_s},
                   {u"VLR_TOTAL"_s, total}, {u"EMITIDO"_s, u"N"_s},
                   {u"TPAGTO"_s, findPaymentForm(order.paymentForm).name}, {u"LOTE"_s, 0.0},
                   {u"CFOP"_s, u"5.917"_s}, {u"OBS"_s, order.observations}, {u"FRETE"_s, 0.0}});
    return record;
}

// A line with no unit price, such as the free gift of WithGift orders, writes a null VL_UNITARIO
// rather than 0. VL_TOTAL and VL_PRODS both take the line total.
QVariantHash itemRecord(const OrderPlan& order, const ItemLine& line)
{
    const QVariant price = line.unitPrice ? QVariant(*line.unitPrice) : QVariant();
    return {{u"PEDIDO"_s, order.code}, {u"COD_PRODUTO"_s, line.productCode}, {u"SEQ"_s, line.seq},
            {u"CARGA"_s, order.load}, {u"DESCRICAO"_s, line.description}, {u"QUANTIDADE"_s, line.quantity},
            {u"VL_UNITARIO"_s, price}, {u"PERC_DESC"_s, 0.0}, {u"VL_DESC"_s, 0.0},
            {u"VL_TOTAL"_s, line.total}, {u"TBL_PRECO"_s, u"1"_s}, {u"PERC_IPI"_s, 0.0}, {u"VL_IPI"_s, 0.0},
            {u"VL_PRODS"_s, line.total}, {u"CFOP"_s, u"5.917"_s}};
}

void addInstalments(DemoTable& table, const OrderPlan& order, double total)
{
    const int count = findPaymentForm(order.paymentForm).instalments;
    double left = total;
    for (int n = 1; n <= count; ++n) {
        // Every instalment but the last is the even share rounded to cents, and the last takes
        // what is left, so the instalments add up to the total. Example: 100.00 in 3 gives 33.33,
        // 33.33 and 100 - 66.66 = 33.34. A form with 0 instalments adds no rows.
        const double value = n == count ? left : toCents(total / count);
        left -= value;
        // Instalment n falls due 30·n days after the order date and is documented as "code/n".
        // toCents clears the float residue left by the subtraction.
        table.add({{u"Pedido"_s, order.code}, {u"Carga"_s, order.load}, {u"Documento"_s, u"%1/%2"_s.arg(order.code).arg(n)},
                   {u"Data"_s, order.date.addDays(30 * n)}, {u"Valor"_s, toCents(value)}});
    }
}

}  // namespace

void writeOrders(const QString& folder, const DemoVariant& variant)
{
    std::vector<OrderPlan> plans = historyPlans(variant.historyOrders);
    for (OrderPlan& plan : orderPlans(variant.largeOrders))
        plans.push_back(std::move(plan));
    if (variant.largeOrderItems > 0) {
        OrderPlan large = largeOrderPlan(variant.largeOrderItems,
                                         variant.distinctLargeItems ? ItemStyle::Distinct : ItemStyle::Catalogue);
        for (const OrderPlan& plan : plans) {
            // Throwing here happens before any table is built, so no order file is written.
            if (plan.code == large.code)
                throw OrderNumberTaken(large.code);
        }
        plans.push_back(std::move(large));
    }
    for (OrderPlan& plan : busyDayPlans(variant.busyDayOrders))
        plans.push_back(std::move(plan));
    // The item total only sizes the Itens table's blocks.
    int itemCount = 0;
    for (const OrderPlan& plan : plans)
        itemCount += plan.itemCount;
    // A history makes the items keyed on order, product and sequence (with
    // their index), or leaves every order table unkeyed.
    const bool history = variant.historyOrders > 0;
    // Without a history, Pedidos is keyed on one field and Parcelas on three, while Itens stays
    // unkeyed. With a history and keyedHistory, Itens is keyed on three fields too. With
    // --unkeyed, all three tables are unkeyed.
    const bool keyed = !history || variant.keyedHistory;
    DemoTable orders(u"Pedidos"_s, variant, keyed ? 1 : 0, {}, int(plans.size()));
    DemoTable items(u"Itens"_s, variant, history && keyed ? 3 : 0, {}, itemCount);
    // Sizing assumes four instalments per order; the count only chooses the block size.
    DemoTable instalments(u"Parcelas"_s, variant, keyed ? 3 : 0, {}, 4 * int(plans.size()));
    for (const OrderPlan& order : plans) {
        double total = 0;
        for (const ItemLine& line : itemsOf(order)) {
            items.add(itemRecord(order, line));
            total += line.total;
        }
        // The total is rounded once, here, so the order record and its instalments use the same
        // figure.
        total = toCents(total);
        orders.add(orderRecord(order, total));
        addInstalments(instalments, order, total);
    }
    orders.write(folder);
    items.write(folder);
    instalments.write(folder);
}

}  // namespace rl::demo
