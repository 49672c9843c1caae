#include "platform/RLPrintDevice.h"

#include "platform/RLCanvas.h"
#include "platform/RLPrintDeviceJobs.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

// Qt's CUPS print engine takes extra job options, as name and value pairs,
// through this private property key (qcups_p.h).
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The pages are laid out for the sheet they name: never fitted to the
// printable area by the print service.
void askForRealSize(QPrinter& printer)
{
    printer.printEngine()->setProperty(kCupsOptions, QStringList{u"print-scaling"_s, u"none"_s});
}

}  // namespace

QList<PrinterEntry> installedPrinters()
{
    QList<PrinterEntry> entries;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        entries.append({info.printerName(), info.location()});
    return entries;
}

QString defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

PrintDevice::PrintDevice(const QString& printerName)
    : m_name(printerName)
    , m_printer(std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution))
{
    askForRealSize(*m_printer);
}

PrintDevice::~PrintDevice()
{
    if (m_painter && m_painter->isActive())
        m_printer->abort();
}

QString PrintDevice::name() const
{
    return m_name;
}

bool PrintDevice::isValid() const
{
    // Qt falls back to the default printer for a name it does not know, and
    // a printer looked up by name can still answer after the server removed
    // it: the list is asked afresh.
    return !m_name.isEmpty() && m_printer->printerName() == m_name
        && QPrinterInfo::availablePrinterNames().contains(m_name);
}

int PrintDevice::copies() const
{
    return m_printer->copyCount();
}

void PrintDevice::setCopies(int copies)
{
    m_printer->setCopyCount(std::max(1, copies));
}

bool PrintDevice::setPaper(const std::optional<QPageSize>& size, QPageLayout::Orientation orientation)
{
    const QPageLayout current = m_printer->pageLayout();
    const QPageLayout wanted(size ? *size : current.pageSize(), orientation, current.minimumMargins(),
                             current.units(), current.minimumMargins());
    return m_printer->setPageLayout(wanted);
}

QPageLayout PrintDevice::pageLayout() const
{
    return m_printer->pageLayout();
}

PrinterCapabilities PrintDevice::capabilities() const
{
    const QPageLayout layout = m_printer->pageLayout();
    const int resolution = m_printer->resolution();
    return {m_printer->logicalDpiX(), m_printer->logicalDpiY(), layout.fullRectPixels(resolution),
            layout.paintRectPixels(resolution)};
}

bool PrintDevice::beginJob(const QString& documentName)
{
    m_printer->setDocName(documentName);
    m_jobsBefore = m_printer->outputFileName().isEmpty() ? newestPrintJob(m_name) : std::nullopt;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get()))
        return false;
    m_painter = std::move(painter);
    m_canvas = std::make_unique<Canvas>(*m_painter);
    return true;
}

Canvas& PrintDevice::canvas()
{
    return *m_canvas;
}

bool PrintDevice::newPage()
{
    return m_printer->newPage();
}

bool PrintDevice::endJob()
{
    m_canvas.reset();
    const bool sent = m_painter && m_painter->end();
    m_painter.reset();
    if (!sent || m_printer->printerState() == QPrinter::Error)
        return false;
    // A refusal by the print service comes after the hand-over Qt reports.
    constexpr std::chrono::milliseconds patience(2000);
    return !m_jobsBefore || printJobWentThrough(m_name, *m_jobsBefore, patience);
}

bool PrintDevice::showPropertiesDialog(QWidget* parent)
{
    QPageSetupDialog dialog(m_printer.get(), parent);
    return dialog.exec() == QDialog::Accepted;
}

PrinterSettings PrintDevice::settings() const
{
    return {m_printer->pageLayout(), m_printer->printEngine()->property(kCupsOptions).toStringList()};
}

void PrintDevice::applySettings(const PrinterSettings& settings)
{
    m_printer->setPageLayout(settings.layout);
    m_printer->printEngine()->setProperty(kCupsOptions, settings.jobOptions);
}


}  // namespace rl::platform
