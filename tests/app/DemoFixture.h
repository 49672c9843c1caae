#pragma once

#include "tools/demo-db/DemoVariant.h"

#include <QTemporaryDir>

namespace rl::test {

// A demonstration database, or a variant of it, in a temporary folder.
class DemoFolder {
public:
    explicit DemoFolder(const demo::DemoVariant& variant = smallDemo());
    QString path() const { return m_dir.path(); }

    // The demo without its two largest orders, which few tests need.
    static demo::DemoVariant smallDemo();

private:
    QTemporaryDir m_dir;
};

}  // namespace rl::test
