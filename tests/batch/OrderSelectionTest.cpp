/*
 * Checks how orders are chosen from the demo data by a list of numbers, by a load or by a span of
 * days, and how the load and day arguments are parsed. Each helper builds a selection with exactly
 * one of its three criteria set. Found orders come back in order-number order with repeats
 * dropped. Numbers that are not present go to missing, which is likewise sorted and deduplicated.
 */
#include "BatchFixture.h"

#include "app/OrderSelection.h"
#include "app/TelaPrincipal.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

using app::DaySpan;
using app::OrderSelection;

OrderSelection numbers(const QStringList& list)
{
    return {list, std::nullopt, std::nullopt};
}

OrderSelection load(double value)
{
    return {{}, value, std::nullopt};
}

OrderSelection days(const QDate& first, const QDate& last)
{
    return {{}, std::nullopt, DaySpan{first, last}};
}

struct SelectionCase {
    const char* what;
    OrderSelection selection;
    QStringList found;
    QStringList missing;
};

using OrderSelectionTest = BatchTest;

TEST_F(OrderSelectionTest, FindsTheOrdersInOrderNumberEachOnce)
{
    const QDate busyDay(2024, 11, 6);
    QStringList busyDayOrders{u"123"_s};
    // Order 123 and orders 301 through 312 fall on the busy day, thirteen orders in all.
    for (int order = 301; order <= 312; ++order)
        busyDayOrders << QString::number(order);
    const SelectionCase cases[] = {
        {"a list with a missing order and a repeat", numbers({u"151"_s, u"999"_s, u"123"_s, u"151"_s, u"998"_s, u"999"_s}),
         {u"123"_s, u"151"_s}, {u"998"_s, u"999"_s}},
        {"codes exactly as typed", numbers({u"a1"_s, u"A1"_s, u" 123"_s}), {u"A1"_s}, {u" 123"_s, u"a1"_s}},
        {"letters after digits", numbers({u"A1"_s, u"206"_s, u"1000"_s}), {u"206"_s, u"A1"_s}, {u"1000"_s}},
        {"a load", load(12), {u"123"_s, u"144"_s, u"145"_s, u"201"_s}, {}},
        {"an empty load", load(99), {}, {}},
        {"a day of many", days(busyDay, busyDay), busyDayOrders, {}},
        {"a span of days", days(QDate(2024, 11, 7), QDate(2024, 11, 8)), {u"144"_s, u"145"_s, u"150"_s, u"151"_s}, {}},
        {"days without orders", days(QDate(2024, 12, 24), QDate(2024, 12, 31)), {}, {}},
    };
    // The form is built with default start-up actions only to reach its order table; FormCreate is
    // not called.
    app::TForm1 form(demoPath(), app::StartUpActions{});
    for (const SelectionCase& c : cases) {
        const app::ChosenOrders chosen = app::chooseOrders(*form.Pedidos, c.selection);
        EXPECT_EQ(chosen.found, c.found) << c.what;
        EXPECT_EQ(chosen.missing, c.missing) << c.what;
    }
}

TEST(OrderSelectionArguments, ReadsLoadsAndDaysAndRefusesTheRest)
{
    EXPECT_EQ(app::parseLoad(u"12"_s), 12.0);
    EXPECT_EQ(app::parseLoad(u"12.5"_s), 12.5);
    // Refused: an empty string, trailing letters, a negative number, a comma as the decimal mark,
    // a leading blank and exponent notation.
    for (const QString& bad : {u""_s, u"12a"_s, u"-3"_s, u"1,5"_s, u" 12"_s, u"1e3"_s})
        EXPECT_FALSE(app::parseLoad(bad)) << bad.toStdString();

    const auto day = app::parseDays(u"2024-11-06"_s);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->first, QDate(2024, 11, 6));
    EXPECT_EQ(day->last, QDate(2024, 11, 6));
    const auto span = app::parseDays(u"2024-10-30..2024-11-02"_s);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->first, QDate(2024, 10, 30));
    EXPECT_EQ(span->last, QDate(2024, 11, 2));
    // Refused: an empty string, an impossible date, another date format, a reversed span, a span
    // with no end, and three parts.
    for (const QString& bad : {u""_s, u"2024-11-31"_s, u"06/11/2024"_s, u"2024-11-08..2024-11-07"_s,
                               u"2024-11-01.."_s, u"2024-11-01..2024-11-02..2024-11-03"_s})
        EXPECT_FALSE(app::parseDays(bad)) << bad.toStdString();
}

}  // namespace
}  // namespace rl::test
