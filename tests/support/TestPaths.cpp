/*
 * Takes the source folder from RL_SOURCE_DIR or the working folder, and the shared folder from
 * RL_SHARED_DIR or one level above the source folder.
 */
#include "TestPaths.h"

#include <QDir>
#include <QFileInfo>

namespace rl::test {

QString sourceDir()
{
    return qEnvironmentVariable("RL_SOURCE_DIR", QDir::currentPath());
}

QString sharedDir()
{
    QString dir = qEnvironmentVariable("RL_SHARED_DIR");
    if (dir.isEmpty())
        dir = sourceDir() + QStringLiteral("/../shared");
    return QFileInfo(dir).isDir() ? QDir(dir).canonicalPath() : QString();
}

}  // namespace rl::test
