#pragma once

#include <QString>

namespace rl::test {

// The project's source folder (for fixtures kept in the tree).
QString sourceDir();

// The shared material beside the project (sample tables and notes), or an
// empty string when that folder is absent, as in a clone of the project alone.
QString sharedDir();

}  // namespace rl::test
