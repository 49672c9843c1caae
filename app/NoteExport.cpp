#include "app/NoteExport.h"

#include "app/NotePageFiles.h"
#include "app/TelaPrincipal.h"
#include "common/RLConsts.h"
#include "engine/RLReport.h"
#include "engine/RLReportHooks.h"
#include "output/RLPrinters.h"
#include "output/RLSpoolFilter.h"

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
    if (!report.Prepare())
        throw RLError(message.text().isEmpty() ? u"The note was not prepared"_s : message.text());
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

void writeNote(TRLGraphicStorage& pages, ExportFormat format, const QString& output)
{
    switch (format) {
    case ExportFormat::ReportFile: return saveReportFile(pages, output);
    case ExportFormat::PngPages: return savePngPages(pages, output);
    case ExportFormat::Workbook: return saveWorkbook(pages, output);
    }
}

}  // namespace

ExportFormat exportFormatOf(const QString& output)
{
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix == u"rpf")
        return ExportFormat::ReportFile;
    if (suffix == u"png")
        return ExportFormat::PngPages;
    if (suffix == u"xls")
        return ExportFormat::Workbook;
    // The PDF filter is not part of the program yet.
    if (suffix == u"pdf")
        throw RLError(u"Format not available: .%1 (%2)"_s.arg(suffix, output));
    throw RLError(u"Unknown output format: %1 (use .rpf, .png, .pdf or .xls)"_s.arg(output));
}

void exportNote(TForm1& form, const QString& orderNumber, const QString& output)
{
    const ExportFormat format = exportFormatOf(output);
    if (!form.LocateOrder(orderNumber))
        throw OrderNotFound(u"Pedido Não Encontrado!"_s);
    prepareSilently(*form.RLReport1);
    writeNote(*form.RLReport1->Pages(), format, output);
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
