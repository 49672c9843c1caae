#pragma once

#include "common/RLGeometry.h"

#include "platform/RLPrintDevice.h"

#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace rl {

namespace platform {
class Canvas;
}  // namespace platform

// The printer's page geometry, in its device pixels.
struct TRLDeviceMetrics {
    int ppiX = 0;
    int ppiY = 0;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int clientWidth = 0;
    int clientHeight = 0;

    bool operator==(const TRLDeviceMetrics&) const = default;
};

// The program's one way to the printers: the list, the printer in use with
// its copies, paper and orientation, its metrics, jobs and pages, and its
// setup dialog. Window thread, or one print run at a time: while a print
// runs, refreshing the list, choosing a printer and the setup dialog are
// refused with the busy error, since they would replace the device the run
// draws on.
class TRLPrinterWrapper {
public:
    TRLPrinterWrapper();
    ~TRLPrinterWrapper();

    // Entries are "name|location"; the list is read once, until
    // RefreshPrinters.
    const QStringList& PrinterList();
    QString PrinterNameAt(int index);
    QString PrinterPortAt(int index);
    // The index of the printer of that exact name, or -1.
    int IndexOfPrinter(const QString& name);

    bool HasPrinter();
    int CurrentPrinterIndex();
    QString CurrentPrinterName();
    // The printer becomes the one in use, with its own default settings (and
    // the choices of its setup dialog, when it is the printer set up last).
    void SelectPrinter(int index);
    void RefreshPrinters();

    // Raises "Nenhuma impressora encontrada" when there is no printer.
    int Copies();
    void SetCopies(int copies);

    bool CanSetup() const { return true; }
    // The setup dialog of the printer in use. What the clerk accepts there
    // stays with that printer, for every print, until another printer is
    // chosen; a page's own paper and orientation still go before the
    // dialog's.
    void ShowSetup(QWidget* parent = nullptr);

    // Paper of the next job, width and height in millimetres as the sheet
    // stands in portrait. forceEmulation has no effect here.
    void SetPaper(bool landscape, bool forceEmulation, double width, double height);
    // The printer's geometry; a Letter sheet at 300 dpi when there is no
    // printer to ask.
    TRLDeviceMetrics GetMetrics();

    // A job named documentName (the print queue shows it).
    void StartJob(const QString& documentName);
    void NewPage();
    // Sends the job, then selects the printer again with its own defaults
    // (the copies among them) and the choices of its setup.
    void EndJob();
    // The open job's canvas, origin at the printable area's top-left.
    platform::Canvas& PrinterCanvas();

private:
    struct PrinterSetup {
        QString printer;
        platform::PrinterSettings settings;
    };

    platform::PrintDevice& device();
    TRLDeviceMetrics readMetrics();
    // Makes the device of printer index, without the busy check: the run's
    // own re-selections go through here.
    void selectDevice(int index);

    QStringList m_printers;
    bool m_listRead = false;
    int m_current = -1;
    std::unique_ptr<platform::PrintDevice> m_device;
    // What the setup dialog left on a printer.
    std::optional<PrinterSetup> m_setup;
};

// Where a page lands on the printer's canvas, in device pixels: the sheet of
// widthMm x heightMm (portrait) turned for orientation (1 portrait,
// 2 landscape) at the printer's resolution, moved so that the sheet's corner
// sits on the paper's corner rather than on the printable area's. The
// metrics are those of the layout in that orientation.
TRect printerRectFor(const TRLDeviceMetrics& metrics, int orientation, double widthMm, double heightMm);

// The process-wide printer access, made on first use.
TRLPrinterWrapper& SharedPrinter();

// The metrics when no printer can be asked: Letter at 300 dpi, margins 75.
TRLDeviceMetrics fallbackMetrics();

}  // namespace rl
