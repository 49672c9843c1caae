#include "bench/support/DemoFolder.h"

#include "tools/demo-db/DemoDatabase.h"

#include <QTemporaryDir>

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

}  // namespace rl::bench
