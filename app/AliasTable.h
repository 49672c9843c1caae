#pragma once

#include "common/RLError.h"

#include <QString>
#include <QStringList>

namespace rl::app {

// The database alias table: files "aliases.ini" with lines NAME=LOCATION,
// which belong to the machine's set-up rather than to the program. The
// location is the folder of the shop's Paradox tables or the address of a SQL
// database holding them (sqlite:PATH, postgresql://[user@]host[:port]/database
// [?options], firebird:[host:]PATH); passwords are never written there.

// Where the alias table is looked for, in order: the user's configuration
// ($XDG_CONFIG_HOME, by default ~/.config, then impressao-pedido/), the
// machine's (/etc/impressao-pedido/), then the program's own folder.
QStringList aliasFileCandidates();

// The alias that names the shop's tables.
inline QString shopAlias()
{
    return QStringLiteral("VELTRIS");
}

// No alias file names the alias: a first start.
class AliasNotConfigured : public RLError {
public:
    using RLError::RLError;
};

// The location that the first of files naming the alias gives: a folder, or
// a database address. Names compare without regard to case; a relative
// folder or database file is taken from the file's own folder. Raises
// AliasNotConfigured when no file names the alias, and RLError when the
// folder it names is empty or does not exist or the address is malformed; the
// message names each file read, with what it holds about the alias, and shows
// the line to write.
QString aliasLocation(const QString& alias, const QStringList& files = aliasFileCandidates());

// Checks that location (typed or chosen by the user) can name the shop's
// tables, then writes ALIAS=location into file (the user's alias file by
// default), keeping the file's other lines. Raises RLError when it cannot.
void writeAlias(const QString& alias, const QString& location,
                const QString& file = aliasFileCandidates().constFirst());

}  // namespace rl::app
