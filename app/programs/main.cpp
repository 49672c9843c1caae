#include "app/MainRoutine.h"
#include "app/PrintCommands.h"
#include "platform/RLQtTranslations.h"
#include "platform/RLRuntimeFolder.h"
#include "preview/RLPreviewWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    rl::platform::provideRuntimeFolder();
    QApplication application(argc, argv);
    const auto qtTexts = rl::platform::qtTranslationsFor(QLocale::system());
    if (qtTexts)
        QCoreApplication::installTranslator(qtTexts.get());
    // The note's Preview shows its pages in the preview window; only the
    // program with a window installs it (the export command has none).
    rl::installPreviewHook();
    rl::app::installPrintCommands();
    return rl::app::runMainRoutine(rl::app::platformStartUpActions(), rl::app::shopDatabaseFolder);
}
