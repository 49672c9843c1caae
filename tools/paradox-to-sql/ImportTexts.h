#pragma once

#include "common/RLLanguageTable.h"

#include <QString>

namespace rl::import {

// What paradox-to-sql says, in the four languages of the program. %1, %2 ...
// are filled in as each comment says.
struct ImportTexts {
    QString Synopsis;           // the arguments after the command's name
    QString Description;        // the lines of --help after the usage line
    QString NotADatabase;       // %1 the TARGET given
    QString PasswordInAddress;  // the address holds a password
    QString NoSuchFolder;       // %1 the folder
    QString NoTables;           // %1 the folder
    QString MissingTable;       // %1 the table file, %2 the folder
    QString MissingDriver;      // %1 the Qt SQL driver, %2 its Debian package
    QString CannotOpen;         // %1 the target, %2 the database's own words
    QString TablesExist;        // %1 the tables already there, %2 the target
    QString CountDiffers;       // %1 table, %2 rows found, %3 rows copied
    QString NothingChanged;     // %1 the target; after an error
    QString FirebirdRemoved;    // %1 the target; tables replaced on Firebird are gone
    QString TablesLeft;         // %1 the target, %2 the tables made that are still there
    QString Stopped;            // %1 the target; after Ctrl-C
    QString RowsPerSecond;      // unit of the progress bar
    QString Checking;           // the progress bar's label while sources are read first
};

const RLLanguageTable<ImportTexts>& importTexts();

}  // namespace rl::import
