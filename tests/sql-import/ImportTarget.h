#pragma once

// A target database of each kind for paradox-to-sql, reached as the program
// reaches it (its TARGET argument) and as a test reads it back (Qt SQL).

#include "FirebirdFile.h"
#include "PostgresServer.h"
#include "SqlConnection.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <ostream>
#include <optional>
#include <vector>

namespace rl::test {

enum class TargetKind { SQLite, PostgreSQL, Firebird };

class ImportTarget {
public:
    // options: for PostgreSQL, what follows the name in CREATE DATABASE.
    explicit ImportTarget(TargetKind kind, const QString& options = {});

    TargetKind kind() const { return m_kind; }
    QString error() const;
    // The TARGET argument of paradox-to-sql.
    QString address() const;

    // A connection for reading back; Firebird's embedded engine lets one
    // process at a time open the file, so let it go before running the program.
    std::unique_ptr<SqlConnection> connect() const;
    // Runs statements in one connection; the first error's text, or empty.
    QString execute(const QStringList& statements) const;
    QStringList tables() const;
    // Every row of a query, each a list of values; nullopt when it fails.
    std::optional<std::vector<QVariantList>> rows(const QString& query, const QVariantList& values = {}) const;

private:
    TargetKind m_kind;
    QTemporaryDir m_dir;
    std::optional<PostgresDatabase> m_postgres;
    std::optional<FirebirdFile> m_firebird;
};

const char* kindName(TargetKind kind);
inline void PrintTo(TargetKind kind, std::ostream* out) { *out << kindName(kind); }

}  // namespace rl::test
