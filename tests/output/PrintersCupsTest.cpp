/*
 * Checks the shared printer wrapper against the test print server: its list of printers with their
 * locations, keeping the chosen printer across a refresh, the sheet metrics that paper size and
 * orientation give, and the error when a selected queue is deleted. All tests go through the one
 * SharedPrinter object, so a choice made in one test carries into the next; this is why the first
 * test selects Fila-Teste again at its end and the last removes the queue it made.
 */
#include "PrintJobs.h"

#include "common/RLError.h"
#include "common/RLRound.h"
#include "output/print/RLPrinters.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

bool lpadmin(const QStringList& arguments)
{
    // QProcess::execute runs the program to completion; any exit other than 0, including a program
    // that could not be started, makes this false.
    return QProcess::execute(u"lpadmin"_s, arguments) == 0;
}

TEST(Printers, ListsTheServersPrintersWithTheirLocationAndUsesTheDefault)
{
    TRLPrinterWrapper& printer = SharedPrinter();
    // Checked before any refresh: on its first use the wrapper starts on the server's default
    // printer.
    EXPECT_EQ(printer.CurrentPrinterName(), u"Fila-Teste"_s) << "the first use starts on the default printer";
    printer.RefreshPrinters();
    // Entries in the list take the form name, a bar, then the printer's location.
    EXPECT_TRUE(printer.PrinterList().contains(u"Fila-Teste|Sala Fila-Teste"_s)) << printer.PrinterList().join(u", "_s).toStdString();
    const int index = printer.IndexOfPrinter(u"Fila-Dois"_s);
    ASSERT_GE(index, 0);
    EXPECT_EQ(printer.PrinterPortAt(index), u"Sala Fila-Dois"_s);
    EXPECT_EQ(printer.CurrentPrinterName(), u"Fila-Teste"_s);

    printer.SelectPrinter(index);
    printer.RefreshPrinters();
    EXPECT_EQ(printer.CurrentPrinterName(), u"Fila-Dois"_s) << "a refresh keeps the chosen printer";
    // The list size is one past the last valid index.
    printer.SelectPrinter(printer.PrinterList().size());
    EXPECT_EQ(printer.CurrentPrinterName(), u"Fila-Dois"_s) << "an index past the list changes nothing";
    // Back to Fila-Teste so later tests start on the default printer.
    printer.SelectPrinter(printer.IndexOfPrinter(u"Fila-Teste"_s));
}

TEST(Printers, PaperAndOrientationGiveTheSheetAtThePrintersResolution)
{
    TRLPrinterWrapper& printer = SharedPrinter();
    printer.RefreshPrinters();
    printer.SetPaper(false, false, 210, 297);
    const TRLDeviceMetrics portrait = printer.GetMetrics();
    ASSERT_GT(portrait.ppiX, 0);
    // Differing from the fallback shows the metrics came from the real queue rather than the
    // no-server defaults.
    EXPECT_NE(portrait, fallbackMetrics());
    // Qt keeps page sizes in whole points: a sheet may be up to half a point
    // off its size in millimetres.
    const double halfPoint = portrait.ppiX / 144.0 + 1;
    EXPECT_NEAR(portrait.physicalWidth, roundToInt(portrait.ppiX * 210 / 25.4), halfPoint);
    EXPECT_NEAR(portrait.physicalHeight, roundToInt(portrait.ppiY * 297 / 25.4), halfPoint);
    // Margins plus printable area make up the whole sheet in each direction.
    EXPECT_EQ(portrait.marginLeft + portrait.clientWidth + portrait.marginRight, portrait.physicalWidth);
    EXPECT_EQ(portrait.marginTop + portrait.clientHeight + portrait.marginBottom, portrait.physicalHeight);

    printer.SetPaper(true, false, 210, 297);
    const TRLDeviceMetrics landscape = printer.GetMetrics();
    // Landscape swaps the physical width and height of the same A4 sheet.
    EXPECT_EQ(landscape.physicalWidth, portrait.physicalHeight);
    EXPECT_EQ(landscape.physicalHeight, portrait.physicalWidth);

    printer.SetPaper(false, false, 100, 150);
    const TRLDeviceMetrics custom = printer.GetMetrics();
    EXPECT_NEAR(custom.physicalWidth, roundToInt(custom.ppiX * 100 / 25.4), halfPoint);
    EXPECT_NEAR(custom.physicalHeight, roundToInt(custom.ppiY * 150 / 25.4), halfPoint);
}

TEST(Printers, APrinterThatDisappearsGivesAClearErrorNamingIt)
{
    // A raw queue on the capture:/ device, enabled with -E; once selected it is deleted on the
    // server below, so the wrapper still holds a printer that no longer exists.
    ASSERT_TRUE(lpadmin({u"-p"_s, u"Fila-Some"_s, u"-E"_s, u"-v"_s, u"capture:/"_s, u"-m"_s, u"raw"_s}));
    TRLPrinterWrapper& printer = SharedPrinter();
    printer.RefreshPrinters();
    const int index = printer.IndexOfPrinter(u"Fila-Some"_s);
    ASSERT_GE(index, 0);
    printer.SelectPrinter(index);
    ASSERT_TRUE(lpadmin({u"-x"_s, u"Fila-Some"_s}));

    // Both setting the paper and starting a job must fail, each with a message that names the
    // vanished queue.
    for (const auto& step : {std::function<void()>([&] { printer.SetPaper(false, false, 210, 297); }),
                             std::function<void()>([&] { printer.StartJob(u"Nota"_s); })}) {
        try {
            step();
            ADD_FAILURE() << "no error for a printer that is gone";
        } catch (const RLError& error) {
            EXPECT_TRUE(error.message().contains(u"Fila-Some"_s)) << error.message().toStdString();
        }
    }
    // After a refresh the deleted queue is no longer listed.
    printer.RefreshPrinters();
    EXPECT_EQ(printer.IndexOfPrinter(u"Fila-Some"_s), -1);
}

}  // namespace
}  // namespace rl
