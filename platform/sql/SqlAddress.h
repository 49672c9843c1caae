#pragma once

#include <QString>

namespace rl::platform::sql {

enum class SqlKind { SQLite, PostgreSQL, Firebird };

// Where a shop's tables are kept in a SQL database, as an alias or --data
// writes it:
//   sqlite:PATH
//   postgresql://[user@]host[:port]/database[?options]   (libpq's URI form;
//       "postgres://" too; host may be left out for libpq's default socket)
//   firebird:[host:]PATH
// Passwords are never part of it: PostgreSQL takes them from libpq's own
// places (~/.pgpass, PGPASSFILE, a service file), Firebird from ISC_USER and
// ISC_PASSWORD or the user's credentials file.
struct SqlAddress {
    SqlKind kind = SqlKind::SQLite;
    QString text;          // as written, for messages
    QString driver;        // the Qt SQL driver: QSQLITE, QPSQL, QIBASE
    QString databaseName;  // a file, or the database's name on the server
    QString hostName;
    int port = -1;
    QString userName;
    QString connectOptions;  // for the driver, ';'-separated
};

// Whether text is written as a database address rather than a folder.
bool isDatabaseAddress(const QString& text);

// The address text names; throws RLError saying what is wrong with it.
// A relative SQLite or local Firebird file is taken from baseFolder.
SqlAddress parseAddress(const QString& text, const QString& baseFolder = {});

// text as it may be shown: a password written into a postgresql:// address
// against the rules is replaced by "***".
QString shownAddress(const QString& text);

// text with a relative local file made absolute against baseFolder (the
// folder of the alias file); other addresses as they are.
QString absoluteAddress(const QString& text, const QString& baseFolder);

}  // namespace rl::platform::sql
