/*
 * Connects the report engine to printing. installPrintHooks fills the engine's hooks with the
 * functions here, which read metrics from SharedPrinter and drive SharedPrintParams, the print
 * dialog and a print filter. A report print goes through beginPrint, which sets the paper and
 * resets the parameters to every page, then the dialog when asked, then runReportPrint.
 * printStoreWithDialog does the same for a stored preview.
 */
#include "output/print/RLReportPrinting.h"

#include "engine/RLPageSetup.h"
#include "engine/RLPrinterMetrics.h"
#include "engine/RLReport.h"
#include "engine/RLReportHooks.h"
#include "output/RLPrintDialog.h"
#include "output/RLPrintParams.h"
#include "output/print/RLPrinters.h"
#include "output/RLSpoolFilter.h"
#include "pages/RLGraphicStorage.h"

#include <climits>

namespace rl {

namespace {

constexpr int kLandscape = 2;

TRLPrinterMetrics printerMetrics()
{
    const TRLDeviceMetrics m = SharedPrinter().GetMetrics();
    return {m.ppiX, m.ppiY, TRect{m.marginLeft, m.marginTop, m.marginRight, m.marginBottom}};
}

void useDefaultFilter(QObject* filter)
{
    // qobject_cast gives null for an object that is not a TRLCustomPrintFilter, and that null is
    // what setFilter receives.
    SharedPrintParams().setFilter(qobject_cast<TRLCustomPrintFilter*>(filter));
}

void beginPrint(TRLCustomReport& report)
{
    // Before the paper of the printer in use is touched.
    RefuseWhilePrinting();
    const TRLPageSetup& setup = *report.PageSetup();
    SharedPrinter().SetPaper(setup.Orientation() == poLandscape, setup.ForceEmulation(), setup.PaperWidth(),
                             setup.PaperHeight());
    if (report.DefaultFilter())
        useDefaultFilter(report.DefaultFilter());
    TRLPrintParams& params = SharedPrintParams();
    params.ResetToDefaults();
    // Pages 1 to INT_MAX: every page unless the dialog narrows the range.
    params.setFromPage(1);
    params.setToPage(INT_MAX);
}

bool runDialog()
{
    TRLPrintDialog dialog;
    return dialog.RunDialog();
}

bool reportPrintDialog(TRLCustomReport& report)
{
    TRLPrintParams& params = SharedPrintParams();
    params.setHelpContext(report.HelpContext());
    // The help option is added only when the report has a help context.
    if (report.HelpContext() != 0)
        params.setOptions(params.Options() | rpoHelp);
    // The page count is known only once the report is prepared; otherwise the maximum stays as
    // reset.
    if (report.ReportState() == rsPrepared)
        params.setMaxPage(report.Pages()->PageCount());
    params.setOrientation(report.PageSetup()->Orientation());
    return runDialog();
}

void runReportPrint(TRLCustomReport& report)
{
    TRLPrintParams& params = SharedPrintParams();
    if (!report.PrintDialog())
        params.ApplyCopies();
    // With no filter chosen, the default spool filter prints.
    TRLCustomPrintFilter* filter = params.Filter() ? params.Filter() : DefaultSpoolFilter();
    filter->setShowProgress(report.ShowProgress());
    filter->RunOverPages(*report.Pages(), params.FromPage(), params.ToPage(), params.PrintInBackground());
}

}  // namespace

void installPrintHooks()
{
    setDefaultSpoolFilterFactory([] { return std::make_unique<TRLSpoolFilter>(); });
    setPrinterMetricsSource(printerMetrics);
    TRLReportHooks& hooks = reportHooks();
    hooks.useDefaultFilter = useDefaultFilter;
    hooks.beginPrint = beginPrint;
    hooks.printDialog = reportPrintDialog;
    hooks.runPrint = runReportPrint;
}

bool printStoreWithDialog(TRLGraphicStorage& store)
{
    RefuseWhilePrinting();
    TRLPrintParams& params = SharedPrintParams();
    params.ResetToDefaults();
    params.setMaxPage(store.PageCount());
    // The store keeps orientation as an int, 2 meaning landscape.
    params.setOrientation(store.Orientation() == kLandscape ? poLandscape : poPortrait);
    if (!runDialog())
        return false;
    PrintWithFilter(store, params.Filter(), params.FromPage(), params.ToPage(), params.PrintInBackground());
    return true;
}

}  // namespace rl
