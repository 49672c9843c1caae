/*
 * Runs the windowless export command: it parses the arguments, then writes one order's note to a
 * file or sends it to a printer, and returns an exit status. runExportCommand handles help,
 * version and the count of positional arguments, builds an ExportRequest, and for --print also a
 * PrintRequest. exportOrder and printOrder open a TForm1 on the tables folder and run their work
 * inside reportingStatus, which turns each exception into a line on err and a status.
 */
#include "app/ExportCommand.h"

#include "app/MainRoutine.h"
#include "app/NoteExport.h"
#include "app/TelaPrincipal.h"
#include "common/RLUtils.h"
#include "rl/Version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

// dataFolder is set only when --data was given; fonts chooses embedded or named fonts for a .pdf.
struct ExportRequest {
    std::optional<QString> dataFolder;
    QString order;
    QString output;
    PdfFonts fonts = PdfFonts::Named;
};

struct PrintRequest {
    QString printer;
    int copies = 1;
};

// Shown by --help above the option list.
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

Exit status: 0 written (or sent to the printer); 2 the order does not exist ("Pedido Não Encontrado!"
on standard error); 1 any other error, with its message on standard error.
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
    // The default string "1" means value() always has something to parse when --copies is omitted.
    parser.addOption(QCommandLineOption(u"copies"_s, u"Copies for --print (default 1)."_s, u"N"_s, u"1"_s));
    parser.addPositionalArgument(u"ORDER"_s, u"The order number."_s);
    parser.addPositionalArgument(u"OUTPUT"_s, u"The file to write (.rpf, .png, .pdf or .xls); none with --print."_s);
}

// Runs one export or print, turning its errors into the exit status and a
// line on err.
int reportingStatus(const std::function<void()>& work, QTextStream& err)
{
    // initUtilities runs inside the try, before each piece of work, so its own errors are reported
    // the same way as the work's.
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
        // The text of a standard exception is decoded as local 8-bit.
        err << QString::fromLocal8Bit(error.what()) << Qt::endl;
    }
    return exportFailed;
}

// The folder given with --data, or else the alias's. A --data folder that is
// not there is said so, rather than as the first table missing from it.
QString tablesFolder(const std::optional<QString>& dataFolder)
{
    // Without --data, the folder comes from the alias, along with that lookup's own errors.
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
    // The returned pointer owns the form. In the callers it is a temporary, destroyed at the end
    // of the full expression, after exportNote or printNote has returned.
    return std::make_unique<TForm1>(tablesFolder(dataFolder), StartUpActions{});
}

int exportOrder(const ExportRequest& request, QTextStream& err)
{
    return reportingStatus(
        [&] {
            const ExportResult result =
                exportNote(*openForm(request.dataFolder), request.order, request.output, request.fonts);
            // These warnings go to err, but the status stays exportWritten.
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

std::optional<PrintRequest> printRequest(const QCommandLineParser& parser, QTextStream& err)
{
    bool ok = false;
    // toInt fails on text such as "2x" and leaves ok false. "0" and "-3" parse but fall below 1;
    // both kinds are rejected.
    const int copies = parser.value(u"copies"_s).toInt(&ok);
    if (!ok || copies < 1) {
        err << u"--copies needs a whole number of 1 or more."_s << Qt::endl;
        return std::nullopt;
    }
    return PrintRequest{parser.value(u"printer"_s), copies};
}

}  // namespace

int runExportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    describe(parser);
    // parse, unlike process, does not exit the program, so errors, --help and --version all return
    // a status to the caller.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << u"\nTry --help."_s << Qt::endl;
        return exportFailed;
    }
    if (parser.isSet(u"help"_s)) {
        out << parser.helpText();
        // The help text is written without Qt::endl, so it is flushed by hand.
        out.flush();
        return exportWritten;
    }
    if (parser.isSet(u"version"_s)) {
        out << QCoreApplication::applicationName() << u' ' << QString::fromLatin1(programVersion) << Qt::endl;
        return exportWritten;
    }
    const QStringList positional = parser.positionalArguments();
    const bool printing = parser.isSet(u"print"_s);
    // Exactly one positional argument is required with --print and two without it. For example,
    // "123 note.pdf --print" has two and is rejected.
    if (positional.size() != (printing ? 1 : 2)) {
        err << (printing ? u"Expected ORDER only with --print.\n"_s : u"Expected ORDER and OUTPUT.\n"_s)
            << parser.helpText();
        // Flushed because the help text ends without Qt::endl.
        err.flush();
        return exportFailed;
    }
    std::optional<QString> dataFolder;
    // Even an empty --data value counts as given; tablesFolder then reports it as a folder that
    // does not exist.
    if (parser.isSet(u"data"_s))
        dataFolder = parser.value(u"data"_s);
    // When writing a file, --printer and --copies are never read.
    if (!printing)
        return exportOrder({dataFolder, positional.at(0), positional.at(1),
                            parser.isSet(u"embed-fonts"_s) ? PdfFonts::Embedded : PdfFonts::Named},
                           err);
    const std::optional<PrintRequest> print = printRequest(parser, err);
    // Printing leaves output empty and ignores --embed-fonts. An invalid --copies has already
    // written its line, so only the failure status remains to return.
    return print ? printOrder({dataFolder, positional.at(0), {}}, *print, err) : exportFailed;
}

}  // namespace rl::app
