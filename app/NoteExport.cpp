#include "app/NoteExport.h"

#include "app/NotePageFiles.h"
#include "app/TelaPrincipal.h"
#include "common/RLConsts.h"
#include "engine/RLReport.h"
#include "engine/RLReportHooks.h"
#include "output/RLPDFFilter.h"
#include "output/print/RLPrinters.h"
#include "output/RLSaveCommand.h"
#include "output/RLSpoolFilter.h"
#include "output/RLXLSFilter.h"

#include <QFileInfo>

#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

// Takes the preparation's error message instead of showing it, for as long
// as it lives.
class PreparationMessage {
public:
    PreparationMessage() : m_previous(std::exchange(reportHooks().showMessage, nullptr))
    {
        reportHooks().showMessage = [this](const QString& text) { m_text = text; };
    }
    ~PreparationMessage() { reportHooks().showMessage = std::move(m_previous); }
    PreparationMessage(const PreparationMessage&) = delete;
    PreparationMessage& operator=(const PreparationMessage&) = delete;

    const QString& text() const { return m_text; }

private:
    std::function<void(const QString&)> m_previous;
    QString m_text;
};

void prepareSilently(TRLReport& report)
{
    report.SetShowProgress(false);
    PreparationMessage message;
    if (!report.Prepare()) {
        if (message.text().isEmpty())
            throw RLError(u"The note was not prepared"_s);
        // One line: the message box breaks it with a carriage return, which
        // on a terminal would write the error over the report's name.
        throw RLError(QString(message.text()).replace(u'\r', u": "_s));
    }
}

void usePrinter(TRLPrinterWrapper& printer, const QString& name)
{
    printer.RefreshPrinters();
    if (!name.isEmpty()) {
        const int index = printer.IndexOfPrinter(name);
        if (index < 0)
            throw RLError(u"No printer named %1"_s.arg(name));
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

ExportResult writePdf(TRLPDFFilter& filter, TRLGraphicStorage& pages, const QString& output)
{
    runSaveFilter(filter, pages, output);
    return {filter.UnmappedCharacters(), filter.MissingCharacters(), filter.UnembeddedFonts()};
}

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

ExportFormat exportFormatOf(const QString& output)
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
    throw RLError(u"Unknown output format: %1 (use .rpf, .png, .pdf or .xls)"_s.arg(output));
}

ExportResult exportNote(TForm1& form, const QString& orderNumber, const QString& output, PdfFonts fonts)
{
    const ExportFormat format = exportFormatOf(output);
    if (!form.LocateOrder(orderNumber))
        throw OrderNotFound(u"Pedido Não Encontrado!"_s);
    prepareSilently(*form.RLReport1);
    return writeNote(form, format, output, fonts);
}

void printNote(TForm1& form, const QString& orderNumber, const QString& printerName, int copies)
{
    TRLPrinterWrapper& printer = SharedPrinter();
    usePrinter(printer, printerName);
    if (!form.LocateOrder(orderNumber))
        throw OrderNotFound(u"Pedido Não Encontrado!"_s);
    prepareSilently(*form.RLReport1);
    printer.SetCopies(copies);
    TRLSpoolFilter filter;
    filter.setShowProgress(false);
    filter.RunOverPages(*form.RLReport1->Pages(), 1, -1, false);
}

}  // namespace rl::app
