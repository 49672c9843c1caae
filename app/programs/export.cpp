/*
 * Entry point of the command-line export program. It runs offscreen unless QT_QPA_PLATFORM is
 * already set, prepares the runtime folder and fonts, then returns runExportCommand's status, with
 * output on stdout and errors on stderr.
 */
#include "app/ExportCommand.h"
#include "platform/RLFontConfigLoad.h"
#include "platform/RLRuntimeFolder.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    // For servers and scripts: never a window, and no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    rl::platform::provideRuntimeFolder();
    rl::platform::FontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    fontConfiguration.wait();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return rl::app::runExportCommand(QCoreApplication::arguments(), out, err);
}
