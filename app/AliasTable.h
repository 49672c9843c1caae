#pragma once

#include <QString>
#include <QStringList>

namespace rl::app {

// The database alias table: files "aliases.ini" with lines NAME=/folder,
// which belong to the machine's set-up rather than to the program.

// Where the alias table is looked for, in order: the user's configuration
// ($XDG_CONFIG_HOME, by default ~/.config, then impressao-pedido/), the
// machine's (/etc/impressao-pedido/), then the program's own folder.
QStringList aliasFileCandidates();

// The folder that the first of files naming the alias gives. Names compare
// without regard to case; a relative folder is taken from the file's own
// folder. Raises RLError when no file names the alias, and when the folder
// it names is empty or does not exist; the message names each file read,
// with what it holds about the alias, and shows the line to write.
QString aliasFolder(const QString& alias, const QStringList& files = aliasFileCandidates());

}  // namespace rl::app
