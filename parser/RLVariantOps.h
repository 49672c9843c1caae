#pragma once

#include <QVariant>

namespace rl {

// Variant arithmetic, comparison and logic for formulas. Null in gives null
// out (except in comparisons); unassigned counts as 0 or an empty text;
// booleans count as -1 and 0 in arithmetic, as variant booleans do. Integers
// that overflow go on as reals; a real that overflows, a division by zero or
// an operation without a meaning (a text that is no number, an array) raises.

enum class TRLBinaryOp { Add, Subtract, Multiply, Divide, Power, Root, And, Or };
enum class TRLCompareOp { Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual };

// Longest text a formula may build, against formulas that double a text
// until memory runs out.
constexpr qsizetype kMaxFormulaText = 1 << 16;

QVariant variantBinary(TRLBinaryOp op, const QVariant& left, const QVariant& right);
QVariant variantCompare(TRLCompareOp op, const QVariant& left, const QVariant& right);
QVariant variantNegate(const QVariant& value);
QVariant variantNot(const QVariant& value);
bool variantToBoolean(const QVariant& value);
// Orders two values as the comparisons do: negative, 0 or positive.
int variantOrder(const QVariant& left, const QVariant& right);

}  // namespace rl
