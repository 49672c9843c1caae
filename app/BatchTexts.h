#pragma once

#include "common/RLLanguageTable.h"

#include <QString>

namespace rl::app {

// What a batch of notes tells the user, in the four languages. %1 and %2 are
// filled with order numbers, a load or dates.
struct BatchTexts {
    QString OrdersNotFound;  // the orders of a list that do not exist
    QString EmptyLoad;       // a load without orders
    QString EmptyDay;        // a day without orders
    QString EmptyDays;       // a span of days without orders
    QString BadLoad;         // the program's --load with no load number
    QString BadDays;         // the program's --date with no day or days
};

const RLLanguageTable<BatchTexts>& batchTexts();

}  // namespace rl::app
