/*
 * Installs the report's print hooks, then binds the preview's Print command to the dialog-driven
 * print and its setup command to the shared printer's setup dialog.
 */
#include "app/PrintCommands.h"

#include "output/print/RLPrinters.h"
#include "output/print/RLReportPrinting.h"
#include "preview/RLPreviewCommands.h"

#include <QApplication>

namespace rl::app {

void installPrintCommands()
{
    installPrintHooks();
    TRLPreviewCommandHooks& commands = previewCommandHooks();
    commands.print = printStoreWithDialog;
    commands.printerSetup = [] { SharedPrinter().ShowSetup(QApplication::activeWindow()); };
}

}  // namespace rl::app
