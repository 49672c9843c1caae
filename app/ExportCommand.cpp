#include "app/ExportCommand.h"

#include "app/ExportTexts.h"
#include "app/MainRoutine.h"
#include "app/NoteExport.h"
#include "app/TelaPrincipal.h"
#include "common/RLUtils.h"
#include "platform/RLQtTranslations.h"
#include "platform/sql/SqlAddress.h"
#include "rl/Version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTranslator>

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
    parser.setApplicationDescription(texts().Description);
    parser.addOption(QCommandLineOption({u"?"_s, u"h"_s, u"help"_s}, texts().HelpOption));
    parser.addOption(QCommandLineOption(u"version"_s, texts().VersionOption));
    parser.addOption(QCommandLineOption(u"data"_s, texts().DataOption, texts().DataValue));
    parser.addOption(QCommandLineOption(u"print"_s, texts().PrintOption));
    parser.addOption(QCommandLineOption(u"embed-fonts"_s, texts().EmbedFontsOption));
    parser.addOption(QCommandLineOption(u"printer"_s, texts().PrinterOption, texts().PrinterValue));
    parser.addOption(QCommandLineOption(u"copies"_s, texts().CopiesOption, u"N"_s, u"1"_s));
    parser.addPositionalArgument(texts().OrderArgument, texts().OrderArgumentHelp);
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

int exportOrder(const ExportRequest& request, QTextStream& err)
{
    return reportingStatus(
        [&] {
            const ExportResult result =
                exportNote(*openForm(request.dataFolder), request.order, request.output, request.fonts);
            if (!result.unmappedCharacters.isEmpty())
                err << texts().UnmappedCharacters << result.unmappedCharacters << Qt::endl;
            if (!result.missingCharacters.isEmpty())
                err << texts().MissingGlyphs << result.missingCharacters << Qt::endl;
            for (const QString& font : result.unembeddedFonts)
                err << texts().FontNotEmbedded << font << Qt::endl;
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
    const int copies = parser.value(u"copies"_s).toInt(&ok);
    if (!ok || copies < 1) {
        err << texts().CopiesNotWhole << Qt::endl;
        return std::nullopt;
    }
    return PrintRequest{parser.value(u"printer"_s), copies};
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
    if (positional.size() != (printing ? 1 : 2)) {
        err << (printing ? texts().ExpectedOrderOnly : texts().ExpectedOrderAndOutput) << u'\n' << parser.helpText();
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
