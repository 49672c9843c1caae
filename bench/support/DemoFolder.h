#pragma once

#include <QString>

namespace rl::bench {

// A temporary folder holding the demonstration database, written on the
// first call and removed when the process ends. Needs a QGuiApplication.
QString demoFolder();

}  // namespace rl::bench
