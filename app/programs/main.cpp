/*
 * Entry point of the windowed program that shows orders' notes in a preview. Info requests are
 * answered from info()'s four-language texts before any Qt object exists. Otherwise main prepares
 * the runtime folder, font loading and the print library, creates the QApplication and waits for
 * the fonts. It then installs Qt's translations for the system locale and the preview's save and
 * print hooks, and hands over to runMainRoutine. The translator is installed only after the
 * application exists, since QCoreApplication refuses translators without an instance.
 */
#include "app/MainRoutine.h"
#include "app/PrintCommands.h"
#include "common/RLCommandInfo.h"
#include "output/RLSaveCommand.h"
#include "platform/RLQtTranslations.h"
#include "platform/RLFontConfigLoad.h"
#include "platform/RLRuntimeFolder.h"
#include "platform/RLSharedLibrary.h"
#include "preview/RLPreviewCommands.h"
#include "preview/RLPreviewWindow.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

// A function-local static, built on the first call only and valid until exit, so the returned
// reference never dangles.
const rl::CommandInfo& info()
{
    // Designated initializers must follow CommandInfo's member order. Each language holds a
    // synopsis, then a description.
    static const rl::CommandInfo texts{
        .portuguese = {u"[PEDIDO... | --load N | --date DIA]"_s,
                       u"Mostra a nota de consignação (\"Consignação\") do pedido PEDIDO na janela\n"
                       u"de visualização, de onde é impressa ou salva como PDF, pasta de trabalho do\n"
                       u"Excel ou arquivo de relatório; sem PEDIDO o programa pergunta por ele.\n"
                       u"Vários PEDIDOs, --load N (todos os pedidos da carga N) ou --date DIA (todos\n"
                       u"os pedidos do dia, 2024-11-06, ou dos dias DE..ATÉ) mostram as suas notas\n"
                       u"juntas numa só visualização, por número do pedido, para imprimir num só\n"
                       u"trabalho ou salvar num só arquivo:\n"
                       u"  impressao-pedido --load 12\n"
                       u"  impressao-pedido --date 2024-11-06\n"
                       u"As tabelas da loja são achadas pelo alias de banco de dados VELTRIS, uma\n"
                       u"linha VELTRIS=/pasta/das/tabelas no primeiro aliases.ini que o cite, dentre:\n"
                       u"  $XDG_CONFIG_HOME/impressao-pedido/aliases.ini (~/.config/... por padrão)\n"
                       u"  /etc/impressao-pedido/aliases.ini\n"
                       u"  aliases.ini ao lado do programa\n"
                       u"Código de saída 1 quando as tabelas não podem ser abertas."_s},
        .english = {u"[ORDER... | --load N | --date DAY]"_s,
                    u"Shows the consignment note (\"Consignação\") of the order ORDER in the\n"
                    u"preview window, from which it is printed or saved as PDF, Excel workbook\n"
                    u"or report file; without ORDER the program asks for it.\n"
                    u"Several ORDERs, --load N (every order of the load N) or --date DAY (every\n"
                    u"order of the day, 2024-11-06, or of the days FROM..TO) show their notes\n"
                    u"together in one preview, in order number, to print as one job or save as\n"
                    u"one file:\n"
                    u"  impressao-pedido --load 12\n"
                    u"  impressao-pedido --date 2024-11-06\n"
                    u"The shop's tables are found through the database alias VELTRIS, a line\n"
                    u"VELTRIS=/folder/of/the/tables in the first aliases.ini that names it, of:\n"
                    u"  $XDG_CONFIG_HOME/impressao-pedido/aliases.ini (~/.config/... by default)\n"
                    u"  /etc/impressao-pedido/aliases.ini\n"
                    u"  aliases.ini beside the program\n"
                    u"Exit status 1 when the tables cannot be opened."_s},
        .french = {u"[COMMANDE... | --load N | --date JOUR]"_s,
                   u"Affiche le bon de consignation (\"Consignação\") de la commande COMMANDE\n"
                   u"dans la fenêtre d'aperçu, d'où il est imprimé ou enregistré en PDF, en\n"
                   u"classeur Excel ou en fichier de rapport ; sans COMMANDE le programme la\n"
                   u"demande.\n"
                   u"Plusieurs COMMANDEs, --load N (toutes les commandes du chargement N) ou\n"
                   u"--date JOUR (toutes les commandes du jour, 2024-11-06, ou des jours DU..AU)\n"
                   u"affichent leurs bons ensemble dans un seul aperçu, par numéro de commande,\n"
                   u"pour les imprimer en un seul travail ou les enregistrer en un seul fichier :\n"
                   u"  impressao-pedido --load 12\n"
                   u"  impressao-pedido --date 2024-11-06\n"
                   u"Les tables du magasin sont trouvées par l'alias de base de données VELTRIS,\n"
                   u"une ligne VELTRIS=/dossier/des/tables dans le premier aliases.ini qui le\n"
                   u"nomme, parmi :\n"
                   u"  $XDG_CONFIG_HOME/impressao-pedido/aliases.ini (~/.config/... par défaut)\n"
                   u"  /etc/impressao-pedido/aliases.ini\n"
                   u"  aliases.ini à côté du programme\n"
                   u"Code de sortie 1 quand les tables ne peuvent pas être ouvertes."_s},
        .spanish = {u"[PEDIDO... | --load N | --date DÍA]"_s,
                    u"Muestra la nota de consignación (\"Consignação\") del pedido PEDIDO en la\n"
                    u"ventana de vista previa, desde la que se imprime o se guarda como PDF, libro\n"
                    u"de Excel o archivo de informe; sin PEDIDO el programa lo pregunta.\n"
                    u"Varios PEDIDOs, --load N (todos los pedidos de la carga N) o --date DÍA (todos\n"
                    u"los pedidos del día, 2024-11-06, o de los días DESDE..HASTA) muestran sus\n"
                    u"notas juntas en una sola vista previa, por número de pedido, para imprimirlas\n"
                    u"en un solo trabajo o guardarlas en un solo archivo:\n"
                    u"  impressao-pedido --load 12\n"
                    u"  impressao-pedido --date 2024-11-06\n"
                    u"Las tablas de la tienda se encuentran por el alias de base de datos VELTRIS,\n"
                    u"una línea VELTRIS=/carpeta/de/las/tablas en el primer aliases.ini que lo\n"
                    u"nombre, entre:\n"
                    u"  $XDG_CONFIG_HOME/impressao-pedido/aliases.ini (~/.config/... por omisión)\n"
                    u"  /etc/impressao-pedido/aliases.ini\n"
                    u"  aliases.ini junto al programa\n"
                    u"Estado de salida 1 cuando las tablas no se pueden abrir."_s},
    };
    return texts;
}

}  // namespace

int main(int argc, char** argv)
{
    // Answered before the application starts: no display is needed for them.
    if (const auto status = rl::answerInfoRequest(argc, argv, info()))
        return *status;
    // Called before QApplication is constructed, the same order the export program keeps.
    rl::platform::provideRuntimeFolder();
    // Constructed before the QApplication and waited on just after it; as a local it stays alive
    // through the whole of main.
    rl::platform::FontConfigurationLoad fontConfiguration;
    // The preview asks for the printers before its first page; the print
    // plugin then finds CUPS's client library and its own libraries loaded.
    const rl::platform::SharedLibraryPreload printService("libcups.so.2");
    // Qt removes the options it understands from argc and argv. The arguments read later through
    // QCoreApplication::arguments() come from this object.
    QApplication application(argc, argv);
    // Blocks until the font configuration load has finished, before any window or page is made.
    fontConfiguration.wait();
    // Lets desktops match the window with the program's desktop entry and icon.
    QGuiApplication::setDesktopFileName(u"impressao-pedido"_s);
    // Null when no Qt translation matches the system locale; Qt's own untranslated texts are then
    // used.
    const auto qtTexts = rl::platform::qtTranslationsFor(QLocale::system());
    // Only a pointer is installed, so qtTexts must outlive its use; as a local of main it outlasts
    // runMainRoutine.
    if (qtTexts)
        QCoreApplication::installTranslator(qtTexts.get());
    // The note's Preview shows its pages in the preview window, whose Save
    // asks with the save dialog and whose Print with the print dialog; only
    // the program with a window installs them (the export command has none).
    rl::installPreviewHook();
    // Set after installPreviewHook, and both before runMainRoutine, so the first preview already
    // has its Save.
    rl::previewCommandHooks().save = rl::SaveFromPreview;
    rl::app::installPrintCommands();
    // Its result becomes the process's exit status; the help texts give 1 for tables that cannot
    // be opened.
    return rl::app::runMainRoutine(rl::app::platformStartUpActions(), rl::app::shopDatabaseFolder);
}
