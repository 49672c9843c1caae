#include "app/MainRoutine.h"
#include "app/PrintCommands.h"
#include "preview/RLPreviewWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The note's Preview shows its pages in the preview window; only the
    // program with a window installs it (the export command has none).
    rl::installPreviewHook();
    rl::app::installPrintCommands();
    return rl::app::runMainRoutine(rl::app::platformStartUpActions(), rl::app::shopDatabaseFolder);
}
