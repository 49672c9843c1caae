#pragma once

#include "common/RLGeometry.h"

#include <QStringList>

#include <memory>

class QWidget;

namespace rl {

namespace platform {
class Canvas;
class PrintDevice;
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
// setup dialog. Window thread, or one print run at a time.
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
    // The printer becomes the one in use, with its own default settings.
    void SelectPrinter(int index);
    void RefreshPrinters();

    // Raises "Nenhuma impressora encontrada" when there is no printer.
    int Copies();
    void SetCopies(int copies);

    bool CanSetup() const { return true; }
    // The setup dialog of the printer in use; what the clerk accepts there
    // applies to it until its next job ends.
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
    // Sends the job, then selects the printer again with its own defaults.
    void EndJob();
    // The open job's canvas, origin at the printable area's top-left.
    platform::Canvas& PrinterCanvas();

private:
    platform::PrintDevice& device();
    TRLDeviceMetrics readMetrics();

    QStringList m_printers;
    bool m_listRead = false;
    int m_current = -1;
    std::unique_ptr<platform::PrintDevice> m_device;
};

// Where a page lands on the printer's canvas, in device pixels: the sheet of
// widthMm x heightMm (portrait) turned for orientation (1 portrait,
// 2 landscape) at the printer's resolution, moved so that the sheet's corner
// sits on the paper's corner rather than on the printable area's.
TRect printerRectFor(const TRLDeviceMetrics& metrics, int orientation, double widthMm, double heightMm);

// The process-wide printer access, made on first use.
TRLPrinterWrapper& SharedPrinter();

// The metrics when no printer can be asked: Letter at 300 dpi, margins 75.
TRLDeviceMetrics fallbackMetrics();

}  // namespace rl
