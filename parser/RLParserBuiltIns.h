#pragma once

#include <QVariant>

namespace rl {

// pi, true, false, null, and minor / major of the arguments (the first of
// equal ones wins); unassigned for any other name.
QVariant builtInValue(const QString& name, const QVariant& params);

}  // namespace rl
