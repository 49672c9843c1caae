#pragma once

#include <QLocale>
#include <QString>

#include <string>

namespace rl {

// The value with `decimals` decimals ("-", digits, "." and the decimals),
// exactly as QString::number(value, 'f', decimals) writes it: the nearest
// such number, and an exact half away from zero (0.125 -> "0.13").
// std::to_chars does the work; it differs from Qt only on exact halves,
// which it gives to the even neighbour.
std::string fixedPointText(double value, int decimals);

// The locale's decimal point and group separator. The system locale asks the
// platform anew for each answer, which costs more than writing a number, so
// the answers for the last locale asked about are kept (per thread).
QString decimalPointOf(const QLocale& locale);
QString groupSeparatorOf(const QLocale& locale);

}  // namespace rl
