#pragma once

#include <QLocale>
#include <QString>

namespace rl::app {

// Quantities print with three decimals, money with two, both grouped by
// thousands in the user's regional separators.
inline constexpr char16_t kQuantityPattern[] = u"###,###0.000";
inline constexpr char16_t kMoneyPattern[] = u"###,###0.00";

// The number a field's display text shows, re-printed through pattern. The
// text is read in the locale's format; an empty or unreadable text counts
// as 0.
QString regionalNumberText(const QString& text, const QString& pattern, const QLocale& locale = QLocale());

// The customer's document number the note shows: the company number (CGC)
// when it begins with something other than a blank, else the personal one
// (CPF).
QString customerDocument(const QString& cgc, const QString& cpf);

}  // namespace rl::app
