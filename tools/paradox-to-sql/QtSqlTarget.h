#pragma once

#include "Target.h"
#include "TargetAddress.h"

#include <QSqlDatabase>

namespace rl::import {

// SQLite (QSQLITE) and Firebird (QIBASE) through Qt SQL, filled with one
// prepared INSERT per row (on SQLite bound through the connection's sqlite3
// handle).
class QtSqlTarget : public Target {
public:
    // Raises RLError when the driver is missing or the database cannot be opened.
    explicit QtSqlTarget(const TargetAddress& address);
    ~QtSqlTarget() override;

    bool fillsInCreatingTransaction() const override { return m_address.kind == DatabaseKind::SQLite; }
    bool hasTable(const QString& name) override;
    void begin() override;
    void commit() override;
    void rollback() noexcept override;
    void dropTable(const QString& name) override;
    void createTable(const SourceTable& table) override;
    void createIndex(const SourceTable& table) override;
    std::unique_ptr<RowSink> fill(const SourceTable& table) override;
    qint64 countRows(const QString& name) override;
    void abandon() noexcept override;

private:
    void execute(const QString& statement);
    QSqlDatabase database() const;

    TargetAddress m_address;
    QString m_connection;
    bool m_createdFile = false;
};

}  // namespace rl::import
