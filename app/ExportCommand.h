#pragma once

#include <QStringList>

class QTextStream;

namespace rl::app {

// Exit statuses of impressao-pedido-export.
inline constexpr int exportWritten = 0;
inline constexpr int exportFailed = 1;
inline constexpr int exportOrderNotFound = 2;

// impressao-pedido-export [--data DIR] ORDER OUTPUT: writes the note of ORDER
// to OUTPUT, the tables read from DIR or else from the folder of the alias
// VELTRIS. With --print [--printer NAME] [--copies N] ORDER it prints the note
// instead. arguments are the process's, program name first. Errors go to
// err, the help to out. Needs a QApplication; shows no window.
int runExportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace rl::app
