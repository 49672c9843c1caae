#pragma once

#include <QVariant>

namespace rl {

// A formula value as plain text, the same in every locale: integers in
// digits, reals in the shortest form that reads back exactly ("." point, no
// exponent below 1e15), True / False, Null, an empty text for unassigned,
// and an array as "[" its items joined by ", " "]".
QString formulaValueText(const QVariant& value);

}  // namespace rl
