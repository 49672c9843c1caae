#include "common/RLConsts.h"
#include "common/RLError.h"
#include "output/print/RLPrinterPaper.h"
#include "output/print/RLPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

struct PaperCase {
    double width;
    double height;
    TRLPrinterPaper expected;
};

TEST(PrinterPaper, SheetSizesChooseThePrinterPaper)
{
    const PaperCase cases[] = {
        {210, 297, {9, 2100, 2970}},            // A4
        {210.004, 297.004, {9, 2100, 2970}},    // within 0.01 mm in all: still A4
        {210, 297.02, {256, 2100, 2970}},       // 0.02 off: a custom sheet in tenths of a mm
        {215.9, 279.4, {1, 2159, 2794}},        // Letter
        {297, 210, {256, 2970, 2100}},          // a turned A4 is not A4's portrait sheet
        {100.04, 50.06, {256, 1000, 501}},      // custom, rounded to tenths
        {-1, 297, {kPrinterPaperCode, 0, 0}},   // no size: the printer's own paper
    };
    for (const PaperCase& c : cases)
        EXPECT_EQ(printerPaperFor(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST(PrinterPaper, PageSizesForThePrintService)
{
    EXPECT_EQ(pageSizeFor(printerPaperFor(210, 297))->id(), QPageSize::A4);
    EXPECT_EQ(pageSizeFor(printerPaperFor(215.9, 279.4))->id(), QPageSize::Letter);
    const QPageSize custom = *pageSizeFor(printerPaperFor(100, 50.06));
    EXPECT_EQ(custom.id(), QPageSize::Custom);
    EXPECT_EQ(custom.size(QPageSize::Millimeter), QSizeF(100, 50.1));
    EXPECT_FALSE(pageSizeFor(printerPaperFor(-1, -1)).has_value());
}

TEST(PrinterRect, TheSheetAtThePrintersResolutionTurnedForLandscape)
{
    TRLDeviceMetrics metrics = fallbackMetrics();
    metrics.ppiX = metrics.ppiY = 600;
    metrics.marginLeft = metrics.marginTop = metrics.marginRight = metrics.marginBottom = 0;
    // 600 x 297 / 25.4 = 7015.7 and 600 x 210 / 25.4 = 4960.6. Where the
    // margins move it is shown on paper, on a queue with unequal margins.
    EXPECT_EQ(printerRectFor(metrics, 2, 210, 297), (TRect{0, 0, 7016, 4961}));
    EXPECT_EQ(printerRectFor(metrics, 1, 210, 297), (TRect{0, 0, 4961, 7016}));
}

// No print server at all: what a machine without CUPS running sees.
class NoPrintServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("CUPS_SERVER", "/nonexistent/cups.sock"); }
};

TEST_F(NoPrintServer, MetricsFallBackToLetterAt300Dpi)
{
    const TRLDeviceMetrics expected{300, 300, 2550, 3300, 75, 75, 75, 75, 2400, 3150};
    EXPECT_EQ(SharedPrinter().GetMetrics(), expected);
    EXPECT_EQ(fallbackMetrics(), expected);
}

TEST_F(NoPrintServer, PrintingSaysThereIsNoPrinter)
{
    TRLPrinterWrapper& printer = SharedPrinter();
    printer.RefreshPrinters();
    EXPECT_FALSE(printer.HasPrinter());
    EXPECT_EQ(printer.CurrentPrinterIndex(), -1);
    EXPECT_EQ(printer.CurrentPrinterName(), QString());
    for (const auto& step : {std::function<void()>([&] { printer.Copies(); }),
                             std::function<void()>([&] { printer.StartJob(u"Nota"_s); })}) {
        try {
            step();
            ADD_FAILURE() << "no error without a printer";
        } catch (const RLError& error) {
            EXPECT_EQ(error.message(), msg().MsgNoPrinter);
        }
    }
    // Paper without a printer is not an error: there is nothing to set.
    EXPECT_NO_THROW(printer.SetPaper(false, false, 210, 297));
}

}  // namespace
}  // namespace rl
