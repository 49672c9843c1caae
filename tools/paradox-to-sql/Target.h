#pragma once

#include "SourceTables.h"

#include <QVariantList>

#include <memory>

namespace rl::import {

// Rows going into one table; finish() sends what is still buffered.
class RowSink {
public:
    virtual ~RowSink() = default;
    // One value per column of the table, as the Paradox reader gives them.
    virtual void add(const QVariantList& row) = 0;
    virtual void finish() = 0;
};

// A database the tables are copied into. Every call raises RLError with the
// database's own words when it fails.
class Target {
public:
    virtual ~Target() = default;

    // Whether tables made in a transaction can be filled in it, so that one
    // transaction covers the whole copy.
    virtual bool fillsInCreatingTransaction() const = 0;
    virtual bool hasTable(const QString& name) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    // Never raises: it runs while an error is already on its way.
    virtual void rollback() noexcept = 0;
    virtual void dropTable(const QString& name) = 0;
    virtual void createTable(const SourceTable& table) = 0;
    // The primary key and the index of the key order, after the rows.
    virtual void createIndex(const SourceTable& table) = 0;
    virtual std::unique_ptr<RowSink> fill(const SourceTable& table) = 0;
    virtual qint64 countRows(const QString& name) = 0;
    // Called when the copy failed and the target is left: SQLite removes a
    // file it made.
    virtual void abandon() noexcept {}
};

}  // namespace rl::import
