#include "DemoFixture.h"

#include "tools/demo-db/DemoDatabase.h"

namespace rl::test {

DemoFolder::DemoFolder(const demo::DemoVariant& variant)
{
    demo::writeDemoDatabase(m_dir.path(), variant);
}

demo::DemoVariant DemoFolder::smallDemo()
{
    demo::DemoVariant variant;
    variant.largeOrders = false;
    return variant;
}

}  // namespace rl::test
