#include "app/MainRoutine.h"
#include "app/PrintCommands.h"
#include "common/RLCommandInfo.h"
#include "output/RLSaveCommand.h"
#include "platform/RLQtTranslations.h"
#include "platform/RLRuntimeFolder.h"
#include "preview/RLPreviewCommands.h"
#include "preview/RLPreviewWindow.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr rl::CommandInfo info{
    "[ORDER... | --load N | --date DAY]",
    "Shows the consignment note (\"Consignação\") of the order ORDER in the\n"
    "preview window, from which it is printed or saved as PDF, Excel workbook\n"
    "or report file; without ORDER the program asks for it.\n"
    "Several ORDERs, --load N (every order of the load N) or --date DAY (every\n"
    "order of the day, 2024-11-06, or of the days FROM..TO) show their notes\n"
    "together in one preview, in order number, to print as one job or save as\n"
    "one file:\n"
    "  impressao-pedido --load 12\n"
    "  impressao-pedido --date 2024-11-06\n"
    "The shop's tables are found through the database alias VELTRIS, a line\n"
    "VELTRIS=/folder/of/the/tables in the first aliases.ini that names it, of:\n"
    "  $XDG_CONFIG_HOME/impressao-pedido/aliases.ini (~/.config/... by default)\n"
    "  /etc/impressao-pedido/aliases.ini\n"
    "  aliases.ini beside the program\n"
    "Exit status 1 when the tables cannot be opened."};

}  // namespace

int main(int argc, char** argv)
{
    // Answered before the application starts: no display is needed for them.
    if (const auto status = rl::answerInfoRequest(argc, argv, info))
        return *status;
    rl::platform::provideRuntimeFolder();
    QApplication application(argc, argv);
    // Lets desktops match the window with the program's desktop entry and icon.
    QGuiApplication::setDesktopFileName(u"impressao-pedido"_s);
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
