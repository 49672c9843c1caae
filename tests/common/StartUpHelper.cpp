// Takes and registers a temporary file, prints its name and then, as the first
// argument asks, exits normally ("exit"), unregisters it and exits
// ("unregister") or waits to be ended by a signal ("wait"). With "init" it
// only runs the start-up of the utilities, prints the preview caption of the
// chosen message table and exits.

#include "common/RLConsts.h"
#include "common/RLUtils.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    // Whoever started us may have left SIGINT ignored (a background job).
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "init") == 0) {
        QCoreApplication app(argc, argv);
        rl::initUtilities();
        std::printf("%s\n", rl::msg().MsgPreview.toUtf8().constData());
        return 0;
    }
    const QString name = rl::newTempFileName();
    rl::registerTempFile(name);
    if (std::strcmp(mode, "unregister") == 0)
        rl::unregisterTempFile(name);
    std::printf("%s\n", qPrintable(name));
    std::fflush(stdout);
    if (std::strcmp(mode, "wait") == 0) {
        for (;;)
            ::pause();
    }
    return 0;
}
