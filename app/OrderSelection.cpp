/*
 * Chooses the orders a batch works on: by load number, by a span of days, or by a list of order
 * numbers. Load and days selections walk the whole order table. A list of numbers is checked order
 * by order with locate and split into found and missing. Both lists come back sorted by character
 * codes with duplicates removed. The parse functions read the command texts, and the message
 * functions describe an empty selection.
 */
#include "app/OrderSelection.h"

#include "app/BatchTexts.h"
#include "common/RLError.h"
#include "platform/DataSet.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

// A missing field raises an RLError naming it.
platform::TField& requireField(platform::TDataSet& orders, const QString& name)
{
    platform::TField* field = orders.findField(name);
    if (!field)
        throw RLError(u"The order table has no field %1"_s.arg(name));
    return *field;
}

// A load, when given, takes precedence over days and is compared as an exact double. Records with
// a null load or date are never selected. Day bounds are inclusive. When no load is given, days
// must be set.
bool selects(const OrderSelection& selection, const platform::TField& load, const platform::TField& date)
{
    if (selection.load)
        return !load.isNull() && load.value().toDouble() == *selection.load;
    if (date.isNull())
        return false;
    const QDate day = date.value().toDate();
    return day >= selection.days->first && day <= selection.days->last;
}

// One pass over the orders; the details follow each move only when read, so
// the walk reads no item.
QStringList ordersWalked(platform::TDataSet& orders, const OrderSelection& selection)
{
    // The fields are found once, before the walk; each loop step reads their values for the
    // current record.
    platform::TField& code = requireField(orders, u"CODIGO"_s);
    platform::TField& load = requireField(orders, u"CARGA"_s);
    platform::TField& date = requireField(orders, u"DATA"_s);
    QStringList found;
    for (orders.first(); !orders.eof(); orders.next()) {
        if (selects(selection, load, date))
            found.append(code.asString());
    }
    return found;
}

// std::sort compares QStrings by UTF-16 code units, and std::unique drops the adjacent duplicates
// that sorting produces.
void inKeyOrder(QStringList& numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
}

QString dayText(const QDate& day)
{
    return day.toString(Qt::ISODate);
}

}  // namespace

std::optional<double> parseLoad(const QString& text)
{
    // Accepts 1 to 15 digits with an optional point and 1 to 6 decimals. "12.5" passes; "-1",
    // "1e3", ".5" and "12." are rejected.
    static const QRegularExpression number(u"^\\d{1,15}(\\.\\d{1,6})?$"_s);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

// A single date gives a span whose first and last day are the same. "D..E" gives D to E. Three or
// more parts, an invalid date, or a reversed span give nullopt.
std::optional<DaySpan> parseDays(const QString& text)
{
    const QStringList ends = text.split(u".."_s);
    if (ends.size() > 2)
        return std::nullopt;
    const QDate first = QDate::fromString(ends.front(), u"yyyy-MM-dd"_s);
    const QDate last = QDate::fromString(ends.back(), u"yyyy-MM-dd"_s);
    if (!first.isValid() || !last.isValid() || first > last)
        return std::nullopt;
    return DaySpan{first, last};
}

// The walk is used whenever a load or days are set, and the numbers list is ignored then.
ChosenOrders chooseOrders(platform::TDataSet& orders, const OrderSelection& selection)
{
    ChosenOrders chosen;
    if (selection.load || selection.days) {
        chosen.found = ordersWalked(orders, selection);
    } else {
        for (const QString& number : selection.numbers)
            (orders.locate(u"CODIGO"_s, number) ? chosen.found : chosen.missing).append(number);
    }
    // Numbers are compared as the order table's key compares them: character
    // codes, so "A1" follows "206".
    inKeyOrder(chosen.found);
    inKeyOrder(chosen.missing);
    return chosen;
}

QString nothingChosenMessage(const OrderSelection& selection)
{
    const BatchTexts& texts = batchTexts().chosen();
    // Printing with 'g' and 15 digits drops trailing zeros: 3 prints as "3" and 12.5 as "12.5".
    if (selection.load)
        return texts.EmptyLoad.arg(QString::number(*selection.load, 'g', 15));
    // A span of one day gets the single-day message.
    if (selection.days && selection.days->first == selection.days->last)
        return texts.EmptyDay.arg(dayText(selection.days->first));
    if (selection.days)
        return texts.EmptyDays.arg(dayText(selection.days->first), dayText(selection.days->last));
    return missingOrdersMessage(selection.numbers);
}

QString missingOrdersMessage(const QStringList& missing)
{
    return batchTexts().chosen().OrdersNotFound.arg(missing.join(u", "_s));
}

}  // namespace rl::app
