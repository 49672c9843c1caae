#include "app/ExportCommand.h"

#include "app/ExportTexts.h"
#include "app/MainRoutine.h"
#include "app/NoteExport.h"
#include "app/OrderSelection.h"
#include "app/TelaPrincipal.h"
#include "app/mail/MailExport.h"
#include "common/RLUtils.h"
#include "platform/RLQtTranslations.h"
#include "platform/sql/SqlAddress.h"
#include "rl/Version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTranslator>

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
    PdfFonts fonts = PdfFonts::Named;
};

struct PrintRequest {
    QString printer;
    int copies = 1;
};

const ExportTexts& texts()
{
    return exportTexts().chosen();
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(texts().Description + u"\n\n"_s + texts().BatchDescription);
    parser.addOption(QCommandLineOption({u"?"_s, u"h"_s, u"help"_s}, texts().HelpOption));
    parser.addOption(QCommandLineOption(u"version"_s, texts().VersionOption));
    parser.addOption(QCommandLineOption(u"data"_s, texts().DataOption, texts().DataValue));
    parser.addOption(QCommandLineOption(u"print"_s, texts().PrintOption));
    parser.addOption(QCommandLineOption(u"embed-fonts"_s, texts().EmbedFontsOption));
    parser.addOption(QCommandLineOption(u"printer"_s, texts().PrinterOption, texts().PrinterValue));
    parser.addOption(QCommandLineOption(u"copies"_s, texts().CopiesOption, u"N"_s, u"1"_s));
    parser.addOption(QCommandLineOption(u"mail"_s, texts().MailOption));
    parser.addOption(QCommandLineOption(u"to"_s, texts().ToOption, texts().ToValue));
    parser.addOption(QCommandLineOption(u"load"_s, texts().LoadOption, u"N"_s));
    parser.addOption(QCommandLineOption(u"date"_s, texts().DateOption, texts().DateValue));
    parser.addOption(QCommandLineOption(u"each"_s, texts().EachOption, texts().EachValue));
    parser.addOption(QCommandLineOption(u"force"_s, texts().ForceOption));
    parser.addPositionalArgument(texts().OrderArgument, texts().OrdersArgumentHelp,
                                 texts().OrderArgument + u"..."_s);
    parser.addPositionalArgument(texts().OutputArgument, texts().OutputArgumentHelp);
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
    if (platform::sql::isDatabaseAddress(*dataFolder)) {
        platform::sql::parseAddress(*dataFolder);  // says what is wrong with it
        return platform::sql::absoluteAddress(*dataFolder, QDir::currentPath());
    }
    const QFileInfo folder(*dataFolder);
    if (!folder.exists())
        throw RLError(texts().DataFolderMissing.arg(*dataFolder));
    if (!folder.isDir())
        throw RLError(texts().DataFolderNotAFolder.arg(*dataFolder));
    return *dataFolder;
}

std::unique_ptr<TForm1> openForm(const std::optional<QString>& dataFolder)
{
    return std::make_unique<TForm1>(tablesFolder(dataFolder), StartUpActions{});
}

// What the written file had to give up, one warning line each.
void warnAbout(const ExportResult& result, QTextStream& err)
{
    if (!result.unmappedCharacters.isEmpty())
        err << texts().UnmappedCharacters << result.unmappedCharacters << Qt::endl;
    if (!result.missingCharacters.isEmpty())
        err << texts().MissingGlyphs << result.missingCharacters << Qt::endl;
    for (const QString& font : result.unembeddedFonts)
        err << texts().FontNotEmbedded << font << Qt::endl;
}

int exportOrder(const ExportRequest& request, QTextStream& err)
{
    return reportingStatus(
        [&] {
            warnAbout(exportNote(*openForm(request.dataFolder), request.order, request.output, request.fonts), err);
        },
        err);
}

int printOrder(const ExportRequest& request, const PrintRequest& print, QTextStream& err)
{
    return reportingStatus(
        [&] { printNote(*openForm(request.dataFolder), request.order, print.printer, print.copies); }, err);
}

int mailOrder(const ExportRequest& request, const QString& to, QTextStream& err)
{
    return reportingStatus(
        [&] {
            const QStringList leftOut = mail::mailNote(*openForm(request.dataFolder), request.order, to);
            if (!leftOut.isEmpty())
                err << texts().LeftOutAddresses << leftOut.join(u"; "_s) << Qt::endl;
        },
        err);
}

// The orders a batch takes, from --load, --date or the numbers given; none
// (and a line on err) when they contradict each other or cannot be read.
std::optional<OrderSelection> batchSelection(const QCommandLineParser& parser, const QStringList& numbers,
                                             QTextStream& err)
{
    const bool load = parser.isSet(u"load"_s);
    const bool date = parser.isSet(u"date"_s);
    if ((load || date) && (load == date || !numbers.isEmpty())) {
        err << texts().SelectionConflict << Qt::endl;
        return std::nullopt;
    }
    OrderSelection selection;
    selection.numbers = numbers;
    if (load && !(selection.load = parseLoad(parser.value(u"load"_s)))) {
        err << texts().BadLoadArgument << Qt::endl;
        return std::nullopt;
    }
    if (date && !(selection.days = parseDays(parser.value(u"date"_s)))) {
        err << texts().BadDaysArgument << Qt::endl;
        return std::nullopt;
    }
    if (!load && !date && numbers.isEmpty()) {
        err << texts().ExpectedSelection << Qt::endl;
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
        exportEach(form, orders, request.eachPattern, request.existing, request.fonts);
    } else {
        warnAbout(exportNotes(form, orders, request.output, request.fonts), err);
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
        err << texts().CopiesNotWhole << Qt::endl;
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
        err << texts().EachNotWithPrint << Qt::endl;
        return exportFailed;
    }
    BatchRequest request;
    if (parser.isSet(u"data"_s))
        request.dataFolder = parser.value(u"data"_s);
    request.eachPattern = parser.value(u"each"_s);
    request.existing = parser.isSet(u"force"_s) ? ExistingFiles::Replace : ExistingFiles::Keep;
    request.fonts = parser.isSet(u"embed-fonts"_s) ? PdfFonts::Embedded : PdfFonts::Named;
    if (!printing && !each) {
        if (numbers.isEmpty()) {
            err << texts().ExpectedBatchOutput << Qt::endl;
            return exportFailed;
        }
        request.output = numbers.takeLast();
    }
    // A file name among the orders, or an output of no known format, is an
    // argument out of place rather than an order to look for.
    const bool misplaced = std::any_of(numbers.begin(), numbers.end(),
                                       [](const QString& number) { return knownExportFormat(number).has_value(); });
    if (misplaced || (!printing && !each && !knownExportFormat(request.output))) {
        err << (printing ? texts().ExpectedOrderOnly : texts().ExpectedOrderAndOutput) << u'\n' << parser.helpText();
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
    // The parser's own words ("Usage:", "Options:", its errors) come from
    // Qt's translations; ours from the table.
    const std::unique_ptr<QTranslator> qtTexts = platform::qtTranslationsFor(QLocale::system());
    if (qtTexts)
        QCoreApplication::installTranslator(qtTexts.get());
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) {
        err << parser.errorText() << u'\n' << texts().TryHelp << Qt::endl;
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
    const bool mailing = parser.isSet(u"mail"_s);
    const bool batch = parser.isSet(u"load"_s) || parser.isSet(u"date"_s) || parser.isSet(u"each"_s) ||
                       positional.size() > (printing || mailing ? 1 : 2);
    QString misuse;
    if (printing && mailing)
        misuse = texts().PrintAndMail;
    else if (parser.isSet(u"to"_s) && !mailing)
        misuse = texts().ToWithoutMail;
    else if (mailing && batch)
        misuse = texts().ExpectedOrderOnlyMail;
    else if (!batch && positional.size() != (printing || mailing ? 1 : 2))
        misuse = printing  ? texts().ExpectedOrderOnly
                 : mailing ? texts().ExpectedOrderOnlyMail
                           : texts().ExpectedOrderAndOutput;
    if (!misuse.isEmpty()) {
        err << misuse << u'\n' << parser.helpText();
        err.flush();
        return exportFailed;
    }
    if (batch)
        return runBatchCommand(parser, err);
    std::optional<QString> dataFolder;
    if (parser.isSet(u"data"_s))
        dataFolder = parser.value(u"data"_s);
    if (mailing)
        return mailOrder({dataFolder, positional.at(0), {}}, parser.value(u"to"_s), err);
    if (!printing)
        return exportOrder({dataFolder, positional.at(0), positional.at(1),
                            parser.isSet(u"embed-fonts"_s) ? PdfFonts::Embedded : PdfFonts::Named},
                           err);
    const std::optional<PrintRequest> print = printRequest(parser, err);
    return print ? printOrder({dataFolder, positional.at(0), {}}, *print, err) : exportFailed;
}

}  // namespace rl::app
