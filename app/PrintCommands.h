#pragma once

namespace rl::app {

// Printing as the program offers it: the report's print hooks, and the
// preview window's Print and printer-setup commands.
void installPrintCommands();

}  // namespace rl::app
