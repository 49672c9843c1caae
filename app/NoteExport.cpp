/*
 * Exports and prints consignment notes without progress or message windows. A single order is
 * located with LocateOrder and its note is prepared on RLReport1; a batch is prepared by
 * prepareNotes. The prepared pages are then written by the writer that the output's extension
 * names, or spooled to a printer. PDF and workbook exports of one order are the exception: their
 * filter writes the file while the note is being prepared. PreparationMessage swaps the report's
 * message hook for its lifetime, so any preparation error becomes the text of the thrown RLError.
 */
#include "app/NoteExport.h"

#include "app/ExportTexts.h"
#include "app/NotePageFiles.h"
#include "app/OrderSelection.h"
#include "app/TelaPrincipal.h"
#include "common/RLConsts.h"
#include "engine/RLReport.h"
#include "engine/RLReportHooks.h"
#include "output/RLPDFFilter.h"
#include "pages/RLGraphicObject.h"
#include "output/print/RLPrinters.h"
#include "output/RLSaveCommand.h"
#include "output/RLSpoolFilter.h"
#include "output/RLXLSFilter.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

// Takes the preparation's error message instead of showing it, for as long
// as it lives.
class PreparationMessage {
public:
    // std::exchange saves the current hook and clears it before the capturing lambda is installed.
    // The destructor can then put back exactly what was there. The lambda holds this, so the
    // object must stay where it was built; copying is deleted for that reason.
    PreparationMessage() : m_previous(std::exchange(reportHooks().showMessage, nullptr))
    {
        reportHooks().showMessage = [this](const QString& text) { m_text = text; };
    }
    // Running in the destructor means the previous hook is put back even when Prepare or the
    // caller throws.
    ~PreparationMessage() { reportHooks().showMessage = std::move(m_previous); }
    PreparationMessage(const PreparationMessage&) = delete;
    PreparationMessage& operator=(const PreparationMessage&) = delete;

    // Empty when the preparation reported nothing through the hook.
    const QString& text() const { return m_text; }

private:
    std::function<void(const QString&)> m_previous;
    QString m_text;
};

// The RLError is built from the captured text inside the throw expression, before unwinding
// destroys message. Example: a message "Erro\rDetalhe" becomes "Erro: Detalhe". A failure with no
// message falls back to the NoteNotPrepared text.
void prepareSilently(TRLReport& report)
{
    report.SetShowProgress(false);
    PreparationMessage message;
    if (!report.Prepare()) {
        if (message.text().isEmpty())
            throw RLError(exportTexts().chosen().NoteNotPrepared);
        // One line: the message box breaks it with a carriage return, which
        // on a terminal would write the error over the report's name.
        throw RLError(QString(message.text()).replace(u'\r', u": "_s));
    }
}

// RefreshPrinters runs first so the name is looked up in the current list. An empty name keeps the
// printer already selected. HasPrinter then catches the case of no printer at all.
void usePrinter(TRLPrinterWrapper& printer, const QString& name)
{
    printer.RefreshPrinters();
    if (!name.isEmpty()) {
        const int index = printer.IndexOfPrinter(name);
        if (index < 0)
            throw RLError(exportTexts().chosen().NoPrinterNamed.arg(name));
        printer.SelectPrinter(index);
    }
    if (!printer.HasPrinter())
        throw RLError(msg().MsgNoPrinter);
}

// Writes through the form's own save filter, without a progress window, so
// the file is what the preview's Save would write.
void runSaveFilter(TRLCustomSaveFilter& filter, TRLGraphicStorage& pages, const QString& output)
{
    filter.setShowProgress(false);
    filter.setFileName(output);
    filter.RunOverPages(pages, 1, -1, false);
}

// The filter's lists are read after the run, so they describe this file.
ExportResult writePdf(TRLPDFFilter& filter, TRLGraphicStorage& pages, const QString& output)
{
    runSaveFilter(filter, pages, output);
    return {filter.UnmappedCharacters(), filter.MissingCharacters(), filter.UnembeddedFonts()};
}

// Works on pages that are already prepared. Only the PDF case gives a non-empty result; every
// other format returns an empty ExportResult. Embedded fonts select RLPDFFilter2, named fonts
// RLPDFFilter1.
ExportResult writeNote(TForm1& form, ExportFormat format, const QString& output, PdfFonts fonts)
{
    TRLGraphicStorage& pages = *form.RLReport1->Pages();
    switch (format) {
    case ExportFormat::ReportFile: SaveReportFile(pages, output); break;
    case ExportFormat::PngPages: savePngPages(pages, output); break;
    case ExportFormat::Pdf:
        return writePdf(fonts == PdfFonts::Embedded ? *form.RLPDFFilter2 : *form.RLPDFFilter1, pages, output);
    case ExportFormat::Workbook: runSaveFilter(*form.RLXLSFilter1, pages, output); break;
    }
    return {};
}

}  // namespace

// The suffix after the last dot is lowercased, so "NOTE.PDF" and "a.b.pdf" both give Pdf. A name
// with no extension gives nullopt.
std::optional<ExportFormat> knownExportFormat(const QString& output)
{
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix == u"rpf")
        return ExportFormat::ReportFile;
    if (suffix == u"png")
        return ExportFormat::PngPages;
    if (suffix == u"pdf")
        return ExportFormat::Pdf;
    if (suffix == u"xls")
        return ExportFormat::Workbook;
    return std::nullopt;
}

ExportFormat exportFormatOf(const QString& output)
{
    if (const std::optional<ExportFormat> format = knownExportFormat(output))
        return *format;
    throw RLError(exportTexts().chosen().UnknownFormat.arg(output));
}

// The format is checked first, so an unknown extension fails before the order is even located. PDF
// and workbook run the filter alongside the preparation. Report files and PNG pages are prepared
// in full first and then written by writeNote.
ExportResult exportNote(TForm1& form, const QString& orderNumber, const QString& output, PdfFonts fonts)
{
    const ExportFormat format = exportFormatOf(output);
    if (format == ExportFormat::Pdf || format == ExportFormat::Workbook) {
        if (!form.LocateOrder(orderNumber))
            throw OrderNotFound(u"Pedido Não Encontrado!"_s);
        // The file is written on a second thread while the note is prepared.
        TRLCustomSaveFilter& filter = format == ExportFormat::Workbook ? static_cast<TRLCustomSaveFilter&>(*form.RLXLSFilter1)
                                      : fonts == PdfFonts::Embedded ? *form.RLPDFFilter2
                                                                    : *form.RLPDFFilter1;
        // These are the same settings runSaveFilter applies, set here because RunWhilePreparing is
        // called directly.
        filter.setShowProgress(false);
        filter.setFileName(output);
        // Nothing reads the pages once the file is written: they are not
        // filed for later.
        filter.RunWhilePreparing(
            *form.RLReport1->Pages(),
            [&form] {
                // A failed preparation throws from prepareSilently rather than returning false, so
                // true is the only value returned.
                prepareSilently(*form.RLReport1);
                return true;
            },
            TRLGraphicStorage::TakenPages::Dropped);
        if (format == ExportFormat::Pdf) {
            // A Pdf format means the filter was picked from the two PDF filters above.
            const auto& pdf = static_cast<const TRLPDFFilter&>(filter);
            return {pdf.UnmappedCharacters(), pdf.MissingCharacters(), pdf.UnembeddedFonts()};
        }
        return {};
    }
    prepareNoteSilently(form, orderNumber);
    return writeNote(form, format, output, fonts);
}

void prepareNoteSilently(TForm1& form, const QString& orderNumber)
{
    if (!form.LocateOrder(orderNumber))
        throw OrderNotFound(u"Pedido Não Encontrado!"_s);
    prepareSilently(*form.RLReport1);
}

namespace {

// Prepares the batch with the preparation's message taken; a failed note is
// named with its order.
void prepareBatch(TForm1& form, const QStringList& orders, BatchProgress progress)
{
    // Progress is turned off before the message is taken and the batch prepared.
    form.RLReport1->SetShowProgress(false);
    PreparationMessage message;
    // Outcomes map to exceptions. Cancelled raises RLAbort, Missing raises OrderNotFound naming
    // the one failed order, and any other failure raises RLError prefixed with that order.
    // Example: "206: " followed by the preparation's message.
    const BatchResult result = prepareNotes(form, orders, progress);
    if (result.outcome == BatchOutcome::Cancelled)
        throw RLAbort();
    if (result.outcome == BatchOutcome::Prepared)
        return;
    if (result.outcome == BatchOutcome::Missing)
        throw OrderNotFound(missingOrdersMessage({result.failedOrder}));
    if (message.text().isEmpty())
        throw RLError(result.failedOrder + u": "_s + exportTexts().chosen().NoteNotPrepared);
    throw RLError(result.failedOrder + u": "_s + QString(message.text()).replace(u'\r', u": "_s));
}

// The printer is selected and checked before prepare runs, so a missing printer fails before any
// preparation. Copies are set after preparation, and then the spool filter prints the report's
// pages.
void sendToPrinter(TForm1& form, const QString& printerName, int copies,
                   const std::function<void()>& prepare)
{
    TRLPrinterWrapper& printer = SharedPrinter();
    usePrinter(printer, printerName);
    prepare();
    printer.SetCopies(copies);
    TRLSpoolFilter filter;
    filter.setShowProgress(false);
    filter.RunOverPages(*form.RLReport1->Pages(), 1, -1, false);
}

}  // namespace

// An unknown extension fails before any order is prepared. All orders end up in one output file.
ExportResult exportNotes(TForm1& form, const QStringList& orders, const QString& output, PdfFonts fonts,
                         BatchProgress progress)
{
    const ExportFormat format = exportFormatOf(output);
    prepareBatch(form, orders, progress);
    return writeNote(form, format, output, fonts);
}

void printNotes(TForm1& form, const QStringList& orders, const QString& printerName, int copies)
{
    sendToPrinter(form, printerName, copies, [&] { prepareBatch(form, orders, BatchProgress::Hidden); });
}

// Slashes in the order number become underscores, and every "{order}" in the pattern is replaced.
// Example: pattern "out/{order}.pdf" with order "12/3" gives "out/12_3.pdf".
QString eachOutputName(const QString& pattern, const QString& order)
{
    QString safe = order;
    safe.replace(u'/', u'_').replace(u'\\', u'_');
    return QString(pattern).replace(u"{order}"_s, safe);
}

// Two passes. The first builds and checks every name before anything is written: the pattern's
// placeholder, two orders mapping to one file (a repeated order does this), and existing files
// when Keep is asked for. The second pass creates the folders and writes each note.
QStringList exportEach(TForm1& form, const QStringList& orders, const QString& pattern, ExistingFiles existing,
                       PdfFonts fonts)
{
    // PNG pages are written beside their name, the first as "-1".
    const bool pages = exportFormatOf(pattern) == ExportFormat::PngPages;
    if (!pattern.contains(u"{order}"_s))
        throw RLError(exportTexts().chosen().EachNeedsOrder.arg(pattern));
    QStringList names;
    for (const QString& order : orders) {
        const QString name = eachOutputName(pattern, order);
        if (names.contains(name))
            throw RLError(exportTexts().chosen().EachSameFile.arg(name));
        // For PNG pages the existing file checked is page 1's: "n.png" is checked as "n-1.png".
        const QString first = pages ? pngPageName(name, 1) : name;
        if (existing == ExistingFiles::Keep && QFileInfo::exists(first))
            throw RLError(exportTexts().chosen().EachFileExists.arg(first));
        names.append(name);
    }
    for (qsizetype i = 0; i < orders.size(); ++i) {
        // mkpath also succeeds when the folder already exists.
        const QString folder = QFileInfo(names.at(i)).absolutePath();
        if (!QDir().mkpath(folder))
            throw RLError(exportTexts().chosen().CannotCreateFolder.arg(folder));
        RestartGroups();
        // A failure here throws after the earlier orders' files are written; the list of names is
        // returned only when every order has been written.
        exportNote(form, orders.at(i), names.at(i), fonts);
    }
    return names;
}

void printNote(TForm1& form, const QString& orderNumber, const QString& printerName, int copies)
{
    sendToPrinter(form, printerName, copies, [&] { prepareNoteSilently(form, orderNumber); });
}

}  // namespace rl::app
