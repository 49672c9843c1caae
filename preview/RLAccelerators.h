#pragma once

#include <QStringList>

namespace rl {

// Gives each caption, in order, an accelerator: an "&" before its first
// letter or digit whose upper case no earlier caption took. A caption with
// no such character is left as it is.
QStringList withAccelerators(const QStringList& captions);

}  // namespace rl
