#pragma once

#include "tools/demo-db/DemoVariant.h"

#include <QString>

namespace rl::demo {

// Writes the eight shop tables of the demonstration database (Paradox 7,
// code page 1252) into folder, which must exist; a variant makes a fixture
// that differs from it. Needs a QGuiApplication (the logo is drawn). Raises
// std::runtime_error when a file cannot be written.
void writeDemoDatabase(const QString& folder, const DemoVariant& variant = {});

}  // namespace rl::demo
