#pragma once

#include <QString>

namespace rl::bench {

// A temporary folder holding the demonstration database, written on the
// first call and removed when the process ends. Needs a QGuiApplication.
QString demoFolder();

// The same with a history of `orders` older orders of 10 items each, keyed
// or unkeyed (see demo-db --history); each written on its first call. With
// 100,000 orders the items table alone takes 266 MB of the temporary folder.
QString historyFolder(int orders, bool keyed);

}  // namespace rl::bench
