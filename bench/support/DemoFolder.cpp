/*
 * Gives benchmarks folders holding demonstration databases, each written once per process and kept
 * in function-local statics so later calls reuse it. demoFolder writes its database in this
 * process. The other three build demo-db options and pass them to demoDbFolder, which runs demo-db
 * as a child process into a fresh temporary folder chosen by its exact option list.
 */
#include "bench/support/DemoFolder.h"

#include "tools/demo-db/DemoDatabase.h"

#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>

namespace rl::bench {

QString demoFolder()
{
    static const QTemporaryDir folder;
    // The lambda runs only on the first call, so the database is written a single time.
    static const bool written = [] {
        demo::writeDemoDatabase(folder.path());
        return true;
    }();
    (void)written;
    return folder.path();
}

namespace {

// A folder written by demo-db with these options, once per set of options.
QString demoDbFolder(const QStringList& options)
{
    // Keyed by the whole list in order, so the same options in another order write a second
    // folder.
    static std::map<QStringList, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[options];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        // The folder's path goes last on demo-db's command line.
        if (QProcess::execute(QStringLiteral(RL_DEMO_DB_PROGRAM), options + QStringList{folder->path()}) != 0)
            throw std::runtime_error("demo-db could not write the database");
    }
    return folder->path();
}

}  // namespace

QString historyFolder(int orders, bool keyed)
{
    QStringList options;
    if (orders > 0)
        options << QStringLiteral("--history") << QString::number(orders);
    // Without a history both flags are dropped, so historyFolder(0, true) and historyFolder(0,
    // false) share one folder.
    if (orders > 0 && !keyed)
        options << QStringLiteral("--unkeyed");
    return demoDbFolder(options);
}

QString busyDayFolder(int orders, int history)
{
    QStringList options;
    if (history > 0)
        options << QStringLiteral("--history") << QString::number(history);
    // --busy-day comes after any history options, e.g. busyDayFolder(50, 0) passes only --busy-day
    // 50.
    return demoDbFolder(options + QStringList{QStringLiteral("--busy-day"), QString::number(orders)});
}

QString largeOrderFolder(int items)
{
    return demoDbFolder({QStringLiteral("--large-order"), QString::number(items)});
}

}  // namespace rl::bench
