#pragma once

#include "tools/demo-db/DemoDatabase.h"
#include "tools/demo-db/DemoVariant.h"

#include <QTemporaryDir>

namespace rl::test {

// A demonstration database, or a variant of it, in a temporary folder. The
// tests that use it link the demo-db writer.
class DemoFolder {
public:
    explicit DemoFolder(const demo::DemoVariant& variant = smallDemo())
    {
        demo::writeDemoDatabase(m_dir.path(), variant);
    }
    QString path() const { return m_dir.path(); }

    // The demo without its two largest orders, which few tests need.
    static demo::DemoVariant smallDemo()
    {
        demo::DemoVariant variant;
        variant.largeOrders = false;
        return variant;
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace rl::test
