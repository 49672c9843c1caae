/*
 * Builds the plans the demonstration orders are made from: a hand-chosen set with a generated busy
 * day appended, and optionally two very large orders. It also generates long histories, single-day
 * batches and single large orders for fixtures. Each plan lists, in order, its code, three
 * catalogue codes, a date, an item count, an item style, observations and a load.
 */
#include "tools/demo-db/DemoOrders.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace rl::demo {

namespace {

// Six lines joined by CR LF; order 206 carries it.
const QString longObservations =
    u"Mercadoria entregue em consignação para a obra da Rua das Acácias, 210.\r\n"
    u"Conferir as quantidades no recebimento e devolver as sobras em até 30 dias.\r\n"
    u"Itens danificados no transporte devem ser comunicados no mesmo dia, com fotos.\r\n"
    u"Horário de entrega combinado: de segunda a sexta-feira, das 8h às 17h.\r\n"
    u"Responsável pela obra: Eng.ª Beatriz Vasconcelos, telefone (44) 99871-2233.\r\n"
    u"A devolução deve vir acompanhada desta via assinada pelo cliente."_s;

// The loads the orders leave on: load 12 takes four orders of three days,
// load 13 three; the rest wait for a truck.
double loadOf(const QString& code)
{
    static const QHash<QString, double> loads = {
        {u"123"_s, 12}, {u"144"_s, 12}, {u"145"_s, 12}, {u"201"_s, 12},
        {u"150"_s, 13}, {u"151"_s, 13}, {u"206"_s, 13},
    };
    // Codes missing from the table get 0, the default passed to value.
    return loads.value(code, 0);
}

// The busy day of 2024-11-06: a dozen small orders beside order 123, on
// load 14 (the first six) and 15.
std::vector<OrderPlan> busyDemoDay(const QDate& day)
{
    const QString customers[] = {u"000001"_s, u"000002"_s, u"000003"_s, u"000005"_s, u"000006"_s, u"000008"_s};
    const QString people[] = {u"000001"_s, u"000002"_s, u"000003"_s};
    const QString forms[] = {u"000001"_s, u"000002"_s, u"000003"_s, u"000004"_s};
    std::vector<OrderPlan> plans;
    for (int i = 1; i <= 12; ++i) {
        // Example: i = 7 gives code "307", customers[1] = "000002", 2 + 35 % 13 = 11 items and
        // load 15.0 because i > 6; item counts range from 2 to 14.
        plans.push_back({QString::number(300 + i), customers[i % 6], people[i % 3], forms[i % 4], day,
                         2 + (i * 5) % 13, ItemStyle::Catalogue, {}, i <= 6 ? 14.0 : 15.0});
    }
    return plans;
}

}  // namespace

std::vector<OrderPlan> orderPlans(bool large)
{
    const QDate day(2024, 11, 4);
    // Loads are not written here; the loop below sets every one from loadOf.
    std::vector<OrderPlan> plans = {
        {u"100"_s, u"000004"_s, u"000001"_s, u"000001"_s, day, 0, ItemStyle::Catalogue,
         u"Pedido aberto; itens a definir na visita técnica."_s},
        {u"101"_s, u"000005"_s, u"000002"_s, u"000001"_s, day.addDays(1), 1, ItemStyle::Catalogue, {}},
        {u"123"_s, u"000001"_s, u"000001"_s, u"000002"_s, day.addDays(2), 20, ItemStyle::Catalogue,
         u"Entregar no canteiro de obras, portão 2, pela manhã."_s},
        {u"144"_s, u"000004"_s, u"000002"_s, u"000004"_s, day.addDays(3), 44, ItemStyle::Catalogue, {}},
        {u"145"_s, u"000007"_s, u"000003"_s, u"000002"_s, day.addDays(3), 45, ItemStyle::Catalogue, {}},
        {u"150"_s, u"000001"_s, u"000001"_s, u"000004"_s, day.addDays(4), 50, ItemStyle::Catalogue, {}},
        {u"151"_s, u"000005"_s, u"000003"_s, u"000002"_s, day.addDays(4), 51, ItemStyle::Catalogue, {}},
        {u"201"_s, u"000002"_s, u"000002"_s, u"000001"_s, day.addDays(7), 6, ItemStyle::Catalogue, {}},
        {u"202"_s, u"000003"_s, u"000003"_s, u"000003"_s, day.addDays(7), 4, ItemStyle::Catalogue, {}},
        // A customer deleted from the register after the order was taken.
        {u"203"_s, u"000099"_s, u"000001"_s, u"000001"_s, day.addDays(8), 3, ItemStyle::Catalogue, {}},
        {u"204"_s, u"000006"_s, u"000002"_s, u"000001"_s, day.addDays(8), 4, ItemStyle::WithGift, {}},
        {u"205"_s, u"000008"_s, u"000003"_s, u"000004"_s, day.addDays(9), 5, ItemStyle::SharedSeq, {}},
        {u"206"_s, u"000001"_s, u"000001"_s, u"000002"_s, day.addDays(9), 8, ItemStyle::Catalogue, longObservations},
        {u"A1"_s, u"000007"_s, u"000002"_s, u"000003"_s, day.addDays(10), 3, ItemStyle::Catalogue,
         u"Pedido de amostra."_s},
    };
    for (OrderPlan& plan : plans)
        plan.load = loadOf(plan.code);
    // Appended after the loadOf loop so that their own loads, 14 and 15, are kept; their date is
    // that of order 123.
    for (OrderPlan& plan : busyDemoDay(day.addDays(2)))
        plans.push_back(std::move(plan));
    // Orders of 1000 and 10000 catalogue items, with no load given.
    if (large) {
        plans.push_back({u"1000"_s, u"000004"_s, u"000001"_s, u"000002"_s, day.addDays(14), 1000, ItemStyle::Catalogue, {}});
        plans.push_back({u"10000"_s, u"000001"_s, u"000003"_s, u"000002"_s, day.addDays(21), 10000, ItemStyle::Catalogue, {}});
    }
    return plans;
}

std::vector<OrderPlan> historyPlans(int count)
{
    const QDate lastDay(2024, 10, 31);
    const QString customers[] = {u"000001"_s, u"000002"_s, u"000003"_s, u"000004"_s, u"000005"_s, u"000099"_s};
    const QString people[] = {u"000001"_s, u"000002"_s, u"000003"_s};
    const QString forms[] = {u"000001"_s, u"000002"_s, u"000003"_s, u"000004"_s};
    std::vector<OrderPlan> plans;
    plans.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i) {
        // About 80 orders a day.
        plans.push_back({QString::number(i).rightJustified(6, u'0'), customers[i % 6], people[i % 3], forms[i % 4],
                         lastDay.addDays((i - count) / 80), 10, ItemStyle::Catalogue, {}});
    }
    return plans;
}

std::vector<OrderPlan> busyDayPlans(int count)
{
    const QString customers[] = {u"000001"_s, u"000002"_s, u"000003"_s, u"000004"_s, u"000005"_s};
    std::vector<OrderPlan> plans;
    plans.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i) {
        // All plans share one date, customer codes cycling through five, and fixed codes, 20 items
        // and load 90. The codes are "D00001" upward; past 99999 they grow longer, since
        // rightJustified does not cut.
        plans.push_back({u"D"_s + QString::number(i).rightJustified(5, u'0'), customers[i % 5], u"000002"_s,
                         u"000001"_s, QDate(2024, 11, 29), 20, ItemStyle::Catalogue, {}, 90});
    }
    return plans;
}

OrderPlan largeOrderPlan(int count, ItemStyle style)
{
    // The order code is the item count itself, so count 500 gives order "500".
    return {QString::number(count), u"000002"_s, u"000002"_s, u"000003"_s, QDate(2024, 11, 28), count, style, {}};
}

}  // namespace rl::demo
