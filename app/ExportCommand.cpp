#include "app/ExportCommand.h"

#include "app/MainRoutine.h"
#include "app/NoteExport.h"
#include "app/TelaPrincipal.h"
#include "common/RLUtils.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

struct ExportRequest {
    std::optional<QString> dataFolder;
    QString order;
    QString output;
};

const QString kDescription = uR"(Writes the consignment note of one order to a file, without any window.

ORDER is the order number, used exactly as given. The extension of OUTPUT
picks the format:
  .rpf  the report file
  .png  one PNG per page at 96 dots per inch: page N goes to OUTPUT with
        "-N" before ".png" (note.png -> note-1.png, note-2.png, ...)
  .pdf  a PDF document, as the preview's Save writes it; characters that
        its text encoding (Windows-1252) cannot hold are written as "?"
        and named in one warning on standard error
  .xls  not available yet
The tables are read from the folder the alias VELTRIS names in aliases.ini,
or from DIR with --data.

Exit status: 0 written; 2 the order does not exist ("Pedido Não Encontrado!"
on standard error); 1 any other error, with its message on standard error.
Nothing is left at OUTPUT when the export fails.)"_s;

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    parser.addOption(QCommandLineOption(
        u"data"_s, u"The folder of the eight shop tables, instead of the alias VELTRIS."_s, u"DIR"_s));
    parser.addPositionalArgument(u"ORDER"_s, u"The order number."_s);
    parser.addPositionalArgument(u"OUTPUT"_s, u"The file to write (.rpf, .png or .pdf)."_s);
}

int exportOrder(const ExportRequest& request, QTextStream& err)
{
    try {
        initUtilities();
        const QString folder = request.dataFolder ? *request.dataFolder : shopDatabaseFolder();
        const auto form = std::make_unique<TForm1>(folder, StartUpActions{});
        const ExportResult result = exportNote(*form, request.order, request.output);
        if (!result.unmappedCharacters.isEmpty())
            err << u"Warning: written as \"?\", not in Windows-1252: "_s
                << result.unmappedCharacters << Qt::endl;
        return exportWritten;
    } catch (const OrderNotFound& error) {
        err << error.message() << Qt::endl;
        return exportOrderNotFound;
    } catch (const RLError& error) {
        err << error.message() << Qt::endl;
    } catch (const std::exception& error) {
        err << QString::fromLocal8Bit(error.what()) << Qt::endl;
    }
    return exportFailed;
}

}  // namespace

int runExportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) {
        err << parser.errorText() << u"\nTry --help."_s << Qt::endl;
        return exportFailed;
    }
    if (parser.isSet(u"help"_s)) {
        out << parser.helpText();
        out.flush();
        return exportWritten;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) {
        err << u"Expected ORDER and OUTPUT.\n"_s << parser.helpText();
        err.flush();
        return exportFailed;
    }
    std::optional<QString> dataFolder;
    if (parser.isSet(u"data"_s))
        dataFolder = parser.value(u"data"_s);
    return exportOrder({dataFolder, positional.at(0), positional.at(1)}, err);
}

}  // namespace rl::app
