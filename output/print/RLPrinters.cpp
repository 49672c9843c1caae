/*
 * Keeps the printer list, the printer in use and the setup a clerk accepted, and carries every
 * print operation to a platform::PrintDevice. The list is read once into m_printers and reused
 * until RefreshPrinters clears m_listRead. selectDevice makes a new device for an index, records
 * m_current and reapplies m_setup when it was saved for that printer's name. HasPrinter picks a
 * device lazily, so most calls pick one on first use. A job runs StartJob, NewPage for each
 * further page, then EndJob, which makes the device again.
 */
#include "output/print/RLPrinters.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "common/RLRound.h"
#include "output/RLFilters.h"
#include "output/print/RLPrinterPaper.h"
#include "platform/RLPrintDevice.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

QString entryText(const platform::PrinterEntry& entry)
{
    // A printer without a location is listed by name alone, so PrinterPortAt gives an empty string
    // for it.
    return entry.location.isEmpty() ? entry.name : entry.name + u'|' + entry.location;
}

QString nameOf(const QString& entry)
{
    // Everything before the first '|'; an empty entry gives an empty name.
    return entry.section(u'|', 0, 0);
}

constexpr int kLandscape = 2;

int dots(int dotsPerInch, double millimetres)
{
    // 25.4 mm to the inch: 210 mm at 300 dpi is 2480.3 before rounding.
    return roundToInt(dotsPerInch * millimetres / 25.4);
}

RLError printerError(const QString& text, const QString& printerName)
{
    return RLError(printerName.isEmpty() ? text : text + u": "_s + printerName);
}

}  // namespace

TRLPrinterWrapper::TRLPrinterWrapper() = default;
TRLPrinterWrapper::~TRLPrinterWrapper() = default;

const QStringList& TRLPrinterWrapper::PrinterList()
{
    if (!m_listRead) {
        m_printers.clear();
        for (const platform::PrinterEntry& entry : platform::installedPrinters())
            m_printers.append(entryText(entry));
        m_listRead = true;
    }
    return m_printers;
}

QString TRLPrinterWrapper::PrinterNameAt(int index)
{
    // value() gives an empty string for an index out of range, so the name is empty too.
    return nameOf(PrinterList().value(index));
}

QString TRLPrinterWrapper::PrinterPortAt(int index)
{
    return PrinterList().value(index).section(u'|', 1, 1);
}

int TRLPrinterWrapper::IndexOfPrinter(const QString& name)
{
    for (int i = 0; i < PrinterList().size(); ++i) {
        if (PrinterNameAt(i) == name)
            return i;
    }
    return -1;
}

bool TRLPrinterWrapper::HasPrinter()
{
    // The first use starts on the system's default printer, as a new
    // session of the print service does, else on the first one listed.
    if (!m_device && !PrinterList().isEmpty())
        selectDevice(std::max(0, IndexOfPrinter(platform::defaultPrinterName())));
    return m_device != nullptr;
}

int TRLPrinterWrapper::CurrentPrinterIndex()
{
    return HasPrinter() ? m_current : -1;
}

QString TRLPrinterWrapper::CurrentPrinterName()
{
    const int index = CurrentPrinterIndex();
    return index >= 0 && index < PrinterList().size() ? PrinterNameAt(index) : QString();
}

void TRLPrinterWrapper::SelectPrinter(int index)
{
    RefuseWhilePrinting();
    if (index < 0 || index >= PrinterList().size())
        return;
    // Choosing another printer leaves the setup of the one before.
    if (m_setup && m_setup->printer != PrinterNameAt(index))
        m_setup.reset();
    selectDevice(index);
}

void TRLPrinterWrapper::selectDevice(int index)
{
    if (index < 0 || index >= PrinterList().size())
        return;
    m_device = std::make_unique<platform::PrintDevice>(PrinterNameAt(index));
    m_current = index;
    if (m_setup && m_setup->printer == m_device->name())
        m_device->applySettings(m_setup->settings);
}

void TRLPrinterWrapper::RefreshPrinters()
{
    RefuseWhilePrinting();
    // Only a printer that had a device counts as the one before.
    const int previous = m_device ? m_current : -1;
    m_listRead = false;
    m_device.reset();
    m_current = -1;
    // The default goes in first so it stays in use when there was no previous printer, since
    // selectDevice ignores -1. Otherwise the previous index, clamped to the new list's last,
    // replaces it, and that index may now name another printer. On an empty list both calls do
    // nothing.
    selectDevice(IndexOfPrinter(platform::defaultPrinterName()));
    selectDevice(std::min(previous, int(PrinterList().size()) - 1));
}

int TRLPrinterWrapper::Copies()
{
    // A device reporting zero or fewer copies still reads as one.
    return std::max(1, device().copies());
}

void TRLPrinterWrapper::SetCopies(int copies)
{
    device().setCopies(copies);
}

void TRLPrinterWrapper::ShowSetup(QWidget* parent)
{
    // The list is read again and the device remade before the dialog; settings are kept only when
    // the dialog reports acceptance.
    RefreshPrinters();
    if (HasPrinter() && m_device->isValid() && m_device->showPropertiesDialog(parent))
        m_setup = PrinterSetup{m_device->name(), m_device->settings()};
}

void TRLPrinterWrapper::SetPaper(bool landscape, bool /*forceEmulation*/, double width, double height)
{
    if (!HasPrinter())
        return;
    // A device that went invalid gets one retry with a fresh device for the same index before the
    // error is raised.
    if (!m_device->isValid())
        selectDevice(m_current);
    // A printer that has gone from the print service since it was listed.
    if (!m_device->isValid())
        throw printerError(msg().MsgPrinterDriverError, m_device->name());
    const QPageLayout::Orientation orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // printerPaperFor's printer-paper code makes pageSizeFor give no size, which setPaper receives
    // as nullopt.
    if (!m_device->setPaper(pageSizeFor(printerPaperFor(width, height)), orientation))
        throw printerError(msg().MsgPrinterDriverError, m_device->name());
}

TRLDeviceMetrics TRLPrinterWrapper::GetMetrics()
{
    // Any RLError from readMetrics, whether no printer or an empty paper rect, gives the Letter
    // fallback instead of an error.
    try {
        return readMetrics();
    } catch (const RLError&) {
        return fallbackMetrics();
    }
}

TRLDeviceMetrics TRLPrinterWrapper::readMetrics()
{
    if (!HasPrinter())
        throw RLError(msg().MsgNoPrinter);
    platform::PrinterCapabilities caps = m_device->capabilities();
    // An empty paper rect gets one retry with a device made afresh.
    if (caps.paper.isEmpty()) {
        selectDevice(m_current);
        caps = m_device->capabilities();
    }
    if (caps.paper.isEmpty())
        throw RLError(msg().MsgPrinterDriverError);
    const QRect& area = caps.printable;
    // Right and bottom margins are what the paper leaves beyond the printable rect: paper 2550
    // wide with the area at 75 spanning 2400 leaves 75.
    return {caps.dotsPerInchX,
            caps.dotsPerInchY,
            caps.paper.width(),
            caps.paper.height(),
            area.left(),
            area.top(),
            caps.paper.width() - area.left() - area.width(),
            caps.paper.height() - area.top() - area.height(),
            area.width(),
            area.height()};
}

void TRLPrinterWrapper::StartJob(const QString& documentName)
{
    platform::PrintDevice& printer = device();
    if (!printer.isValid() || !printer.beginJob(documentName))
        throw printerError(msg().MsgPrinterDriverError, printer.name());
}

void TRLPrinterWrapper::NewPage()
{
    if (!device().newPage())
        throw printerError(msg().MsgPrinterDriverError, device().name());
}

void TRLPrinterWrapper::EndJob()
{
    if (!m_device || !m_device->jobOpen())
        return;
    // Index and name are read before endJob because selectDevice replaces the device they come
    // from. The reselection runs even when sending failed, so the next job starts on a fresh
    // device.
    const int index = m_current;
    const QString name = m_device->name();
    const bool sent = m_device->endJob();
    selectDevice(index);
    if (!sent)
        throw printerError(msg().MsgPrinterDriverError, name);
}

platform::Canvas& TRLPrinterWrapper::PrinterCanvas()
{
    if (!m_device || !m_device->jobOpen())
        throw RLError(u"No print job is open"_s);
    return m_device->canvas();
}

platform::PrintDevice& TRLPrinterWrapper::device()
{
    if (!HasPrinter())
        throw RLError(msg().MsgNoPrinter);
    return *m_device;
}

TRLPrinterWrapper& SharedPrinter()
{
    // Function-local static: made on the first call, one for the whole process.
    static TRLPrinterWrapper printer;
    return printer;
}

// Landscape swaps the sides: a 210 x 297 mm sheet at 300 dpi is 3508 dots across and 2480 down.
TRect printerRectFor(const TRLDeviceMetrics& metrics, int orientation, double widthMm, double heightMm)
{
    // The metrics are those of the page layout in its own orientation: the
    // printable area's top-left is the canvas origin in either.
    const TRect sheet = orientation == kLandscape
                            ? TRect{0, 0, dots(metrics.ppiX, heightMm), dots(metrics.ppiY, widthMm)}
                            : TRect{0, 0, dots(metrics.ppiX, widthMm), dots(metrics.ppiY, heightMm)};
    // Moving by minus the margins puts the paper's corner where it lies relative to the canvas
    // origin: with marginLeft 75 the sheet starts at x = -75.
    return moveRect(sheet, -metrics.marginLeft, -metrics.marginTop);
}

TRLDeviceMetrics fallbackMetrics()
{
    // 8.5 x 11 inches at 300 dpi is 2550 x 3300 dots; quarter-inch margins of 75 leave 2400 x
    // 3150.
    return {300, 300, 2550, 3300, 75, 75, 75, 75, 2400, 3150};
}

}  // namespace rl
