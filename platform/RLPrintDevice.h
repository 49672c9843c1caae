#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPainter;
class QPrinter;
class QWidget;

namespace rl::platform {

class Canvas;

// One printer as the print service (CUPS) lists it.
struct PrinterEntry {
    QString name;
    QString location;
};

// The installed printers, in the service's order; empty when there are none
// or the service cannot be reached.
QList<PrinterEntry> installedPrinters();
// The system default printer, or an empty name.
QString defaultPrinterName();

// What a printer can do with the paper it holds, in its device pixels.
struct PrinterCapabilities {
    int dotsPerInchX = 0;
    int dotsPerInchY = 0;
    QRect paper;      // the whole sheet, at (0, 0)
    QRect printable;  // the printable area, placed on the sheet
};

// What a printer's setup dialog changes: the page layout and the print
// service's job options (pages per sheet and the like).
struct PrinterSettings {
    QPageLayout layout;
    QStringList jobOptions;
};

// One printer with its job settings, made with the printer's own defaults
// (duplex, tray, resolution) and changed only where asked. Jobs are painted
// at the sheet's real size: the print service is told not to scale them.
class PrintDevice {
public:
    explicit PrintDevice(const QString& printerName);
    ~PrintDevice();
    PrintDevice(const PrintDevice&) = delete;
    PrintDevice& operator=(const PrintDevice&) = delete;

    // The printer asked for.
    QString name() const;
    // Whether the print service still knows that printer.
    bool isValid() const;

    int copies() const;
    void setCopies(int copies);

    // Paper and orientation of the next job, set together as one layout (the
    // printer's paper kept when size is empty). False when the printer
    // refuses the layout.
    bool setPaper(const std::optional<QPageSize>& size, QPageLayout::Orientation orientation);
    QPageLayout pageLayout() const;
    PrinterCapabilities capabilities() const;

    // The job carries documentName into the print queue. Painting goes to
    // the canvas, whose origin is the top-left of the printable area. False
    // when the printer cannot start a job.
    bool beginJob(const QString& documentName);
    bool jobOpen() const { return m_canvas != nullptr; }
    Canvas& canvas();
    bool newPage();
    // Sends the job to the print service; false when the job failed, also
    // when the service refused it, aborted it or stopped the printer with it
    // (watched for a short while after the hand-over).
    bool endJob();

    // The printer's page setup dialog over this printer; what is accepted
    // stays in this printer's settings.
    bool showPropertiesDialog(QWidget* parent);
    PrinterSettings settings() const;
    void applySettings(const PrinterSettings& settings);

private:
    QString m_name;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<Canvas> m_canvas;
    std::optional<int> m_jobsBefore;  // the newest job before this one, when the service answered
};

}  // namespace rl::platform
