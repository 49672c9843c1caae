#pragma once

#include "app/StartUpActions.h"

#include <QString>

#include <functional>

namespace rl::app {

// The exit status when the tables cannot be opened.
inline constexpr int tablesNotOpenedStatus = 1;

// The program's main routine once the application object exists: sets the
// title, starts the shared utilities, creates the main form over the tables
// in the folder databaseFolder gives, runs its FormCreate and then the
// message loop, which only drains the end request. When the form cannot be
// created (a folder or table that cannot be opened, or any other error),
// shows the error and returns tablesNotOpenedStatus without running
// FormCreate.
int runMainRoutine(const StartUpActions& actions, const std::function<QString()>& databaseFolder);

// The location of the shop tables: the folder or database the alias VELTRIS
// names. On a first start (no alias file names it), actions.chooseTables
// lets the user choose it; the choice is written to the user's alias file.
QString shopDatabaseFolder();

}  // namespace rl::app
