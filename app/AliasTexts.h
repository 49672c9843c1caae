#pragma once

#include "common/RLLanguageTable.h"

#include <QString>

namespace rl::platform::sql {
class SqlError;
}

namespace rl::app {

// The texts of the alias configuration and of the shop's database, in the
// four languages. %1 is the alias's name where a text names it.
struct AliasTexts {
    QString FilesRead;        // "Files read, in this order:"
    QString DoesNotName;      // %1 file, %2 alias
    QString NotThere;         // %1 file
    QString NamesNoFolder;    // %1 alias, %2 file
    QString FolderMissing;    // %1 alias, %2 folder
    QString BadAddress;       // %1 alias, %2 file, %3 what is wrong
    QString CorrectLine;      // %1 file
    QString NotConfigured;    // %1 alias
    QString WriteLine;
    QString OrAddress;        // the database forms follow
    QString PathToTables;     // the placeholder folder of the line to write
    QString NoDriver;         // %1 alias, %2 address, %3 driver, %4 package
    QString NotAnswering;     // %1 alias, %2 address, %3 detail
    QString LoginRefused;     // %1 alias, %2 address, %3 detail
    QString NoDatabase;       // %1 alias, %2 address, %3 detail
    QString NoTable;          // %1 alias, %2 address, %3 table
    QString Credentials;      // %1 alias, %2 address, %3 file
    QString Failed;           // %1 alias, %2 address, %3 detail
    QString FirstStart;       // offered with NotConfigured on a first start
    QString ChooseFolder;
    QString TypeAddress;
    QString AddressPrompt;
    QString NotUsable;        // %1 what was chosen, %2 why
    QString AliasWritten;     // %1 file it could not be written to, %2 why
};

const RLLanguageTable<AliasTexts>& aliasTexts();

// The message for a database that cannot be used as the alias names it,
// saying what to do.
QString databaseMessage(const platform::sql::SqlError& error, const QString& alias);

}  // namespace rl::app
