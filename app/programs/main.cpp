#include "app/MainRoutine.h"
#include "output/RLSaveCommand.h"
#include "preview/RLPreviewCommands.h"
#include "preview/RLPreviewWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The note's Preview shows its pages in the preview window, whose Save
    // asks with the save dialog; only the program with a window installs
    // them (the export command has none).
    rl::installPreviewHook();
    rl::previewCommandHooks().save = rl::SaveFromPreview;
    return rl::app::runMainRoutine(rl::app::platformStartUpActions(), rl::app::shopDatabaseFolder);
}
