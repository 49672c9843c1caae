#include "bench/support/DemoFolder.h"

#include "tools/demo-db/DemoDatabase.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace rl::bench {

QString demoFolder()
{
    return historyFolder(0, true);
}

QString historyFolder(int orders, bool keyed)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[{orders, keyed}];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        demo::DemoVariant variant;
        variant.historyOrders = orders;
        variant.keyedHistory = keyed;
        demo::writeDemoDatabase(folder->path(), variant);
    }
    return folder->path();
}

}  // namespace rl::bench
