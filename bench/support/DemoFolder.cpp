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
    static const bool written = [] {
        demo::writeDemoDatabase(folder.path());
        return true;
    }();
    (void)written;
    return folder.path();
}

QString historyFolder(int orders, bool keyed)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[{orders, keyed}];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        QStringList arguments;
        if (orders > 0)
            arguments << QStringLiteral("--history") << QString::number(orders);
        if (orders > 0 && !keyed)
            arguments << QStringLiteral("--unkeyed");
        arguments << folder->path();
        if (QProcess::execute(QStringLiteral(RL_DEMO_DB_PROGRAM), arguments) != 0)
            throw std::runtime_error("demo-db could not write the database");
    }
    return folder->path();
}

}  // namespace rl::bench
