#pragma once

#include <QString>

#include <optional>

namespace rl::import {

enum class DatabaseKind { SQLite, PostgreSQL, Firebird };

// Where the tables go, as the alias VELTRIS names a database:
// sqlite:PATH, a libpq URI (postgresql://[user@]host[:port]/database[?options],
// also postgres://), firebird:[host:]PATH.
struct TargetAddress {
    DatabaseKind kind = DatabaseKind::SQLite;
    QString path;  // SQLite and Firebird: the database file (absolute when local)
    QString host;  // Firebird: the server, empty for the embedded engine
    QString uri;   // PostgreSQL: the URI as given, for libpq
    QString shown; // for messages: the address as given
};

// The address, or none when text is in none of these forms.
std::optional<TargetAddress> parseTargetAddress(const QString& text);

}  // namespace rl::import
