#include "platform/RLRuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

QString userName()
{
    const passwd* entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(geteuid());
}

}  // namespace

void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = QDir::tempPath() + u"/runtime-"_s + userName();
    const QByteArray path = QFile::encodeName(folder);
    // Made for the user alone; an existing folder is checked by Qt itself.
    mkdir(path.constData(), S_IRWXU);
    qputenv("XDG_RUNTIME_DIR", path);
}

}  // namespace rl::platform
