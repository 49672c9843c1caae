// demo-db FOLDER: writes the demonstration database of the shop into FOLDER
// (created when missing).

#include "tools/demo-db/DemoDatabase.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // The logo is drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: demo-db FOLDER\n", stderr);
        return 2;
    }
    const QString folder = arguments[1];
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "demo-db: cannot create the folder %s\n", qPrintable(folder));
        return 1;
    }
    try {
        rl::demo::writeDemoDatabase(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo-db: %s\n", error.what());
        return 1;
    }
    return 0;
}
