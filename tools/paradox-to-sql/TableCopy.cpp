#include "TableCopy.h"

#include "ImportTexts.h"
#include "ProgressBar.h"
#include "common/RLError.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

namespace {

void checkStop(const CopyOptions& options)
{
    if (options.stop && options.stop->load(std::memory_order_relaxed))
        throw CopyStopped();
}

// Reads every record of the table in record order, handing each row on.
template <class Use>
void readRows(const SourceTable& table, const CopyOptions& options, ProgressBar& progress, const QString& label,
              Use&& use)
{
    const auto& file = *table.file;
    QVariantList row;
    row.reserve(static_cast<qsizetype>(table.columns.size()));
    progress.start(label, table.rows);
    for (int record = 0; record < table.rows; ++record) {
        checkStop(options);
        const qsizetype offset = file.recordOffset(record);
        row.clear();
        for (const Column& column : table.columns)
            row.append(file.valueAt(offset, column.field));
        use(row);
        progress.step(record + 1);
    }
    progress.finish();
}

// The tables of the copy that the target holds already.
QStringList existingTables(const std::vector<SourceTable>& tables, Target& target)
{
    QStringList existing;
    for (const SourceTable& table : tables) {
        if (target.hasTable(table.name))
            existing << table.name;
    }
    return existing;
}

// Runs work in a transaction of the target: committed when it ends, rolled
// back when it raises.
template <class Work>
void inTransaction(Target& target, Work&& work)
{
    target.begin();
    try {
        work();
        target.commit();
    } catch (...) {
        target.rollback();
        throw;
    }
}

void checkCount(const SourceTable& table, Target& target)
{
    const qint64 found = target.countRows(table.name);
    if (found != table.rows)
        throw RLError(importTexts().chosen().CountDiffers.arg(table.name).arg(found).arg(table.rows));
}

void createTable(const SourceTable& table, Target& target, const CopyOptions& options)
{
    if (options.replace && target.hasTable(table.name))
        target.dropTable(table.name);
    target.createTable(table);
}

// The rows, then the keys (one sort each instead of an index kept up row by
// row), then the count.
void fillTable(const SourceTable& table, Target& target, const CopyOptions& options, ProgressBar& progress)
{
    {
        std::unique_ptr<RowSink> sink = target.fill(table);
        readRows(table, options, progress, table.name, [&](const QVariantList& row) { sink->add(row); });
        sink->finish();
    }
    target.createIndex(table);
    checkCount(table, target);
}

void copyInOneTransaction(const std::vector<SourceTable>& tables, Target& target, const CopyOptions& options,
                          ProgressBar& progress)
{
    inTransaction(target, [&] {
        for (const SourceTable& table : tables) {
            createTable(table, target, options);
            fillTable(table, target, options, progress);
        }
        checkStop(options);
    });
}

// Drops the tables of the copy that the target holds; whether it could.
bool dropMadeTables(const std::vector<SourceTable>& tables, Target& target) noexcept
{
    try {
        inTransaction(target, [&] {
            for (const SourceTable& table : tables) {
                if (target.hasTable(table.name))
                    target.dropTable(table.name);
            }
        });
        return true;
    } catch (const RLError&) {
        return false;
    }
}

// Inside a catch block: the error under way, its message followed by what
// the target was left with.
[[noreturn]] void rethrowLeavingChanges(const std::vector<SourceTable>& tables, const CopyOptions& options,
                                        bool tablesDropped)
{
    const ImportTexts& texts = importTexts().chosen();
    QString left;
    if (!tablesDropped) {
        QStringList names;
        for (const SourceTable& table : tables)
            names << table.name;
        left = texts.TablesLeft.arg(options.targetName, names.join(u", "_s));
    } else {
        left = texts.FirebirdRemoved.arg(options.targetName);
    }
    try {
        throw;
    } catch (const RLError& error) {
        throw CopyLeftChanges(error.message() + u'\n' + left, false);
    } catch (const CopyStopped&) {
        throw CopyLeftChanges(left, true);
    }
}

void copyInSteps(const std::vector<SourceTable>& tables, Target& target, const CopyOptions& options,
                 ProgressBar& progress)
{
    // Every value read once before the target is touched: a damaged table
    // stops here.
    for (const SourceTable& table : tables)
        readRows(table, options, progress, table.name + u' ' + importTexts().chosen().Checking,
                 [](const QVariantList&) {});
    const bool dropsExisting = !existingTables(tables, target).isEmpty();
    inTransaction(target, [&] {
        for (const SourceTable& table : tables)
            createTable(table, target, options);
    });
    try {
        inTransaction(target, [&] {
            for (const SourceTable& table : tables)
                fillTable(table, target, options, progress);
            checkStop(options);
        });
    } catch (...) {
        // Put back what can be: the tables made here go again.
        const bool dropped = dropMadeTables(tables, target);
        if (dropsExisting || !dropped)
            rethrowLeavingChanges(tables, options, dropped);
        throw;
    }
}

}  // namespace

void copyTables(const std::vector<SourceTable>& tables, Target& target, const CopyOptions& options,
                ProgressBar& progress)
{
    const QStringList existing = existingTables(tables, target);
    if (!existing.isEmpty() && !options.replace)
        throw RLError(importTexts().chosen().TablesExist.arg(existing.join(u", "_s), options.targetName));
    if (target.fillsInCreatingTransaction())
        copyInOneTransaction(tables, target, options, progress);
    else
        copyInSteps(tables, target, options, progress);
}

}  // namespace rl::import
