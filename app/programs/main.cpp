#include "app/MainRoutine.h"
#include "app/PrintCommands.h"
#include "output/RLSaveCommand.h"
#include "platform/RLQtTranslations.h"
#include "platform/RLRuntimeFolder.h"
#include "preview/RLPreviewCommands.h"
#include "preview/RLPreviewWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    rl::platform::provideRuntimeFolder();
    QApplication application(argc, argv);
    const auto qtTexts = rl::platform::qtTranslationsFor(QLocale::system());
    if (qtTexts)
        QCoreApplication::installTranslator(qtTexts.get());
    // The note's Preview shows its pages in the preview window, whose Save
    // asks with the save dialog and whose Print with the print dialog; only
    // the program with a window installs them (the export command has none).
    rl::installPreviewHook();
    rl::previewCommandHooks().save = rl::SaveFromPreview;
    rl::app::installPrintCommands();
    return rl::app::runMainRoutine(rl::app::platformStartUpActions(), rl::app::shopDatabaseFolder);
}
