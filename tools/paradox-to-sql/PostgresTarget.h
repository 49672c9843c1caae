#pragma once

#include "Target.h"
#include "TargetAddress.h"

struct pg_conn;

namespace rl::import {

// PostgreSQL through libpq: the rows go in with COPY in its binary format,
// which Qt SQL does not offer and which is PostgreSQL's own fast path. The whole copy is one
// transaction, tables and indexes included.
class PostgresTarget : public Target {
public:
    // Raises RLError when the address holds a password or the server refuses.
    explicit PostgresTarget(const TargetAddress& address);
    ~PostgresTarget() override;

    bool fillsInCreatingTransaction() const override { return true; }
    bool hasTable(const QString& name) override;
    void begin() override;
    void commit() override;
    void rollback() noexcept override;
    void dropTable(const QString& name) override;
    void createTable(const SourceTable& table) override;
    void createIndex(const SourceTable& table) override;
    std::unique_ptr<RowSink> fill(const SourceTable& table) override;
    qint64 countRows(const QString& name) override;

private:
    void execute(const QString& statement);

    TargetAddress m_address;
    pg_conn* m_connection = nullptr;
};

}  // namespace rl::import
