#include "app/ExportCommand.h"

#include "app/MainRoutine.h"
#include "app/NoteExport.h"
#include "app/OrderSelection.h"
#include "app/TelaPrincipal.h"
#include "common/RLUtils.h"
#include "rl/Version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

struct ExportRequest {
    std::optional<QString> dataFolder;
    QString order;
    QString output;
    PdfFonts fonts = PdfFonts::Named;
};

// Several orders, a load or days: the notes go out together.
struct BatchRequest {
    std::optional<QString> dataFolder;
    OrderSelection selection;
    QString output;        // one file, or empty
    QString eachPattern;   // one file per order, or empty
    ExistingFiles existing = ExistingFiles::Keep;
};

struct PrintRequest {
    QString printer;
    int copies = 1;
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
  .xls  an Excel 97-2003 workbook, one worksheet per page
The tables are read from the folder the alias VELTRIS names in aliases.ini,
or from DIR with --data.

With --print there is no OUTPUT: the note goes to the printer named with
--printer, or to the default printer, at its real size, --copies times.

Several notes at once: several ORDERs, --load N (every order of the load
N, Pedidos.CARGA) or --date DAY (every order of the day, Pedidos.DATA, as
2024-11-06, or of the days FROM..TO). The orders come in order number,
each note as it is alone, starting on a new page, all in one OUTPUT (or
one print job; --copies copies the whole batch, collated). With --each
PATTERN there is no OUTPUT: each order goes to a file of its own, PATTERN
with {order} replaced by its number (notas/{order}.pdf); folders are
created, and an existing file is replaced only with --force.
  impressao-pedido-export --load 12 --print
  impressao-pedido-export --date 2024-11-06 dia.pdf
  impressao-pedido-export --date 2024-11-06 --each notas/{order}.pdf

Exit status: 0 written (or sent to the printer); 2 the order does not exist ("Pedido Não Encontrado!"
on standard error), some ORDERs do not exist (the others are written, the
missing ones named in one line), or the load or days have no order (nothing
written); 1 any other error, with its message on standard error.
Nothing is left at OUTPUT when the export fails.)"_s;

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        u"data"_s, u"The folder of the eight shop tables, instead of the alias VELTRIS."_s, u"DIR"_s));
    parser.addOption(QCommandLineOption(u"print"_s, u"Print the note instead of writing a file."_s));
    parser.addOption(QCommandLineOption(
        u"embed-fonts"_s, u"Write a .pdf with its fonts embedded, so it looks the same on any device."_s));
    parser.addOption(QCommandLineOption(u"printer"_s, u"The printer for --print (default: the system's)."_s,
                                        u"NAME"_s));
    parser.addOption(QCommandLineOption(u"copies"_s, u"Copies for --print (default 1)."_s, u"N"_s, u"1"_s));
    parser.addOption(QCommandLineOption(u"load"_s, u"Every order of the load N (CARGA)."_s, u"N"_s));
    parser.addOption(QCommandLineOption(
        u"date"_s, u"Every order of the day DAY (DATA), YYYY-MM-DD, or of the days FROM..TO."_s, u"DAY"_s));
    parser.addOption(QCommandLineOption(
        u"each"_s, u"One file per order, named PATTERN with {order} replaced; no OUTPUT."_s, u"PATTERN"_s));
    parser.addOption(QCommandLineOption(u"force"_s, u"With --each, replace files that exist."_s));
    parser.addPositionalArgument(u"ORDER"_s, u"The order number; several for one batch."_s, u"ORDER..."_s);
    parser.addPositionalArgument(u"OUTPUT"_s, u"The file to write (.rpf, .png, .pdf or .xls); none with --print."_s);
}

// Runs one export or print, turning its errors into the exit status and a
// line on err.
int reportingStatus(const std::function<void()>& work, QTextStream& err)
{
    try {
        initUtilities();
        work();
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

// The folder given with --data, or else the alias's. A --data folder that is
// not there is said so, rather than as the first table missing from it.
QString tablesFolder(const std::optional<QString>& dataFolder)
{
    if (!dataFolder)
        return shopDatabaseFolder();
    const QFileInfo folder(*dataFolder);
    if (!folder.exists())
        throw RLError(u"The data folder %1 does not exist"_s.arg(*dataFolder));
    if (!folder.isDir())
        throw RLError(u"The data folder %1 is not a folder"_s.arg(*dataFolder));
    return *dataFolder;
}

std::unique_ptr<TForm1> openForm(const std::optional<QString>& dataFolder)
{
    return std::make_unique<TForm1>(tablesFolder(dataFolder), StartUpActions{});
}

int exportOrder(const ExportRequest& request, QTextStream& err)
{
    return reportingStatus(
        [&] {
            const ExportResult result =
                exportNote(*openForm(request.dataFolder), request.order, request.output, request.fonts);
            if (!result.unmappedCharacters.isEmpty())
                err << u"Warning: written as \"?\", not in Windows-1252: "_s << result.unmappedCharacters
                    << Qt::endl;
            if (!result.missingCharacters.isEmpty())
                err << u"Warning: no font has a glyph for: "_s << result.missingCharacters << Qt::endl;
            for (const QString& font : result.unembeddedFonts)
                err << u"Warning: font not embedded, named only: "_s << font << Qt::endl;
        },
        err);
}

int printOrder(const ExportRequest& request, const PrintRequest& print, QTextStream& err)
{
    return reportingStatus(
        [&] { printNote(*openForm(request.dataFolder), request.order, print.printer, print.copies); }, err);
}

// The orders a batch takes, from --load, --date or the numbers given; none
// (and a line on err) when they contradict each other or cannot be read.
std::optional<OrderSelection> batchSelection(const QCommandLineParser& parser, const QStringList& numbers,
                                             QTextStream& err)
{
    const bool load = parser.isSet(u"load"_s);
    const bool date = parser.isSet(u"date"_s);
    if ((load || date) && (load == date || !numbers.isEmpty())) {
        err << u"Give order numbers, --load or --date, only one of them."_s << Qt::endl;
        return std::nullopt;
    }
    OrderSelection selection;
    selection.numbers = numbers;
    if (load && !(selection.load = parseLoad(parser.value(u"load"_s)))) {
        err << u"--load needs a load number, such as 12."_s << Qt::endl;
        return std::nullopt;
    }
    if (date && !(selection.days = parseDays(parser.value(u"date"_s)))) {
        err << u"--date needs a day such as 2024-11-06, or days FROM..TO with FROM not after TO."_s << Qt::endl;
        return std::nullopt;
    }
    if (!load && !date && numbers.isEmpty()) {
        err << u"Expected ORDER, --load or --date."_s << Qt::endl;
        return std::nullopt;
    }
    return selection;
}

void writeBatch(TForm1& form, const BatchRequest& request, const std::optional<PrintRequest>& print,
                const QStringList& orders, QTextStream& err)
{
    if (print) {
        printNotes(form, orders, print->printer, print->copies);
    } else if (!request.eachPattern.isEmpty()) {
        exportEach(form, orders, request.eachPattern, request.existing);
    } else {
        const ExportResult result = exportNotes(form, orders, request.output);
        if (!result.unmappedCharacters.isEmpty())
            err << u"Warning: written as \"?\", not in Windows-1252: "_s << result.unmappedCharacters << Qt::endl;
    }
}

// The found orders are done even when some listed ones are missing; those
// are named afterwards, and make the status 2.
int runBatch(const BatchRequest& request, const std::optional<PrintRequest>& print, QTextStream& err)
{
    return reportingStatus(
        [&] {
            const std::unique_ptr<TForm1> form = openForm(request.dataFolder);
            const ChosenOrders chosen = chooseOrders(*form->Pedidos, request.selection);
            if (chosen.found.isEmpty())
                throw OrderNotFound(request.selection.numbers.isEmpty() ? nothingChosenMessage(request.selection)
                                                                        : missingOrdersMessage(chosen.missing));
            writeBatch(*form, request, print, chosen.found, err);
            if (!chosen.missing.isEmpty())
                throw OrderNotFound(missingOrdersMessage(chosen.missing));
        },
        err);
}

std::optional<PrintRequest> printRequest(const QCommandLineParser& parser, QTextStream& err)
{
    bool ok = false;
    const int copies = parser.value(u"copies"_s).toInt(&ok);
    if (!ok || copies < 1) {
        err << u"--copies needs a whole number of 1 or more."_s << Qt::endl;
        return std::nullopt;
    }
    return PrintRequest{parser.value(u"printer"_s), copies};
}

int runBatchCommand(const QCommandLineParser& parser, QTextStream& err)
{
    QStringList numbers = parser.positionalArguments();
    const bool printing = parser.isSet(u"print"_s);
    const bool each = parser.isSet(u"each"_s);
    if (printing && each) {
        err << u"--each writes files; it does not go with --print."_s << Qt::endl;
        return exportFailed;
    }
    BatchRequest request;
    if (parser.isSet(u"data"_s))
        request.dataFolder = parser.value(u"data"_s);
    request.eachPattern = parser.value(u"each"_s);
    request.existing = parser.isSet(u"force"_s) ? ExistingFiles::Replace : ExistingFiles::Keep;
    if (!printing && !each) {
        if (numbers.isEmpty()) {
            err << u"Expected OUTPUT after the orders (or --each PATTERN, or --print)."_s << Qt::endl;
            return exportFailed;
        }
        request.output = numbers.takeLast();
    }
    // A file name among the orders, or an output of no known format, is an
    // argument out of place rather than an order to look for.
    const bool misplaced = std::any_of(numbers.begin(), numbers.end(),
                                       [](const QString& number) { return knownExportFormat(number).has_value(); });
    if (misplaced || (!printing && !each && !knownExportFormat(request.output))) {
        err << (printing ? u"Expected ORDER only with --print.\n"_s : u"Expected ORDER and OUTPUT.\n"_s)
            << parser.helpText();
        err.flush();
        return exportFailed;
    }
    const std::optional<OrderSelection> selection = batchSelection(parser, numbers, err);
    if (!selection)
        return exportFailed;
    request.selection = *selection;
    std::optional<PrintRequest> print;
    if (printing && !(print = printRequest(parser, err)))
        return exportFailed;
    return runBatch(request, print, err);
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
    if (parser.isSet(u"version"_s)) {
        out << QCoreApplication::applicationName() << u' ' << QString::fromLatin1(programVersion) << Qt::endl;
        return exportWritten;
    }
    const QStringList positional = parser.positionalArguments();
    const bool printing = parser.isSet(u"print"_s);
    const bool batch = parser.isSet(u"load"_s) || parser.isSet(u"date"_s) || parser.isSet(u"each"_s) ||
                       positional.size() > (printing ? 1 : 2);
    if (batch)
        return runBatchCommand(parser, err);
    if (positional.size() != (printing ? 1 : 2)) {
        err << (printing ? u"Expected ORDER only with --print.\n"_s : u"Expected ORDER and OUTPUT.\n"_s)
            << parser.helpText();
        err.flush();
        return exportFailed;
    }
    std::optional<QString> dataFolder;
    if (parser.isSet(u"data"_s))
        dataFolder = parser.value(u"data"_s);
    if (!printing)
        return exportOrder({dataFolder, positional.at(0), positional.at(1),
                            parser.isSet(u"embed-fonts"_s) ? PdfFonts::Embedded : PdfFonts::Named},
                           err);
    const std::optional<PrintRequest> print = printRequest(parser, err);
    return print ? printOrder({dataFolder, positional.at(0), {}}, *print, err) : exportFailed;
}

}  // namespace rl::app
