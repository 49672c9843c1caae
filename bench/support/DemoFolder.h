#pragma once

#include <QString>

namespace rl::bench {

// A temporary folder holding the demonstration database, written on the
// first call and removed when the process ends. Needs a QGuiApplication.
QString demoFolder();

// The same with a history of `orders` older orders of 10 items each, keyed
// or unkeyed, written by demo-db --history in a process of its own on the
// first call: a process started from one that wrote 600 MB would report
// that as its own peak. With 100,000 orders the items table alone takes
// 266 MB of the temporary folder. Raises std::runtime_error when demo-db
// fails.
QString historyFolder(int orders, bool keyed);

// The demonstration database with `orders` more orders of 20 items, all of
// 2024-11-29 (demo-db --busy-day), after `history` older orders (keyed), 0
// for none; written as above.
QString busyDayFolder(int orders, int history);

// The demonstration database with one more order, numbered `items`, of that
// many items (demo-db --large-order), written as above.
QString largeOrderFolder(int items);

}  // namespace rl::bench
