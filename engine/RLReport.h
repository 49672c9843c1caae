#pragma once

#include "engine/RLCustomBand.h"
#include "engine/RLCustomSkipper.h"
#include "engine/RLDetailGrid.h"
#include "engine/RLPreviewOptions.h"
#include "engine/RLPrinterMetrics.h"
#include "parser/RLParser.h"

#include <QDateTime>
#include <QPointer>

#include <memory>

namespace rl {

class TRLGraphicStorage;
class TRLPageSetup;
class TfrmRLFeedBack;

// What Prepare does with the pages a store already holds.
enum class TRLStoredPages { EmptyFirst, KeepStoredPages };

using TRLFilterTextEvent = std::function<void(QObject* sender, QString& text, bool& printIt)>;

// The root of a report layout: a site holding bands, the pager that composes
// its pages and the skipper that walks its records. Prepare turns layout and
// data into pages in its page store; Preview and Print hand the pages to the
// layers above through the report hooks. Reports chained through NextReport
// prepare into the store of the first one, which numbers their pages on.
class TRLCustomReport : public TRLCustomSkipper {
    Q_OBJECT
public:
    explicit TRLCustomReport(QObject* owner = nullptr);
    ~TRLCustomReport() override;

    bool PrintEmpty() const { return m_printEmpty; }
    void SetPrintEmpty(bool value) { m_printEmpty = value; }
    bool ShowProgress() const { return m_showProgress; }
    void SetShowProgress(bool value) { m_showProgress = value; }
    bool ForcePrepare() const { return m_forcePrepare; }
    void SetForcePrepare(bool value) { m_forcePrepare = value; }
    bool PrintDialog() const { return m_printDialog; }
    void SetPrintDialog(bool value) { m_printDialog = value; }
    int FirstPageNumber() const { return m_firstPageNumber; }
    void SetFirstPageNumber(int value) { m_firstPageNumber = value; }
    QString Title() const { return m_title; }
    void SetTitle(const QString& value) { m_title = value; }
    bool AdjustableMargins() const { return m_adjustableMargins; }
    // Widens the page margins to the printer's unprintable edges.
    void SetAdjustableMargins(bool value);
    TRLPrintQuality PrintQuality() const { return m_printQuality; }
    void SetPrintQuality(TRLPrintQuality value) { m_printQuality = value; }
    // The print filter preselected in the print parameters.
    QObject* DefaultFilter() const { return m_defaultFilter; }
    void SetDefaultFilter(QObject* value) { m_defaultFilter = value; }
    TRLPreviewOptions& PreviewOptions() { return m_previewOptions; }
    const TRLPreviewOptions& PreviewOptions() const { return m_previewOptions; }
    TRLPageSetup* PageSetup() const { return m_pageSetup; }
    // Evaluates the formulas of the report's controls. Setting a parser lends
    // it the report's hooks (fields, components by friendly name, control
    // properties) and takes them back from the previous one.
    TRLExpressionParser* ExpressionParser() const { return m_expressionParser; }
    void SetExpressionParser(TRLExpressionParser* value);
    // The help topic the print dialog offers for this report.
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int value) { m_helpContext = value; }

    // Setting B as A's next report makes A B's prior one and takes B out of
    // any other chain.
    TRLCustomReport* NextReport() const { return m_nextReport; }
    void SetNextReport(TRLCustomReport* value);
    TRLCustomReport* PriorReport() const { return m_priorReport; }
    // The first report of the chain.
    TRLCustomReport* MasterReport();
    const TRLCustomReport* MasterReport() const;

    TRLFilterTextEvent OnFilterText;
    TRLDataCountEvent OnDataCount;

    TRLControlRoles Roles() const override { return crSite | crPager | crSkipper | crReport; }
    TRLReportState ReportState() const override { return m_state; }
    void FilterText(TRLCustomControl* sender, QString& text, bool& printIt) override;
    TRLPrintQuality ChainPrintQuality() const override { return MasterReport()->m_printQuality; }
    QVariant EvaluateFormula(const QString& formula, const TRLCustomControl& control) override;

    // Several runs of one layout into one store (a batch of notes): with
    // KeepStoredPages, Prepare adds its pages after those already stored
    // instead of emptying the store, and numbers them from FirstPageNumber as
    // if they were alone. The store's last page number counts every page.
    TRLStoredPages StoredPages() const { return m_storedPages; }
    void SetStoredPages(TRLStoredPages value) { m_storedPages = value; }
    // A progress window owned by the caller, whose current bar the record
    // walk steps instead of opening a window of its own; the caller wires its
    // Cancel (SetCancelled) and frees it. nullptr for the report's own.
    void SetProgressWindow(TfrmRLFeedBack* window);

    bool Cancelled() const { return m_cancelled; }
    void SetCancelled(bool value) { m_cancelled = value; }
    TRLGraphicStorage* Pages() const { return m_pages; }
    // Pages stored by this chain so far (counted on the master).
    int PageCount() const { return MasterReport()->m_pageCount; }
    // The number of the page being composed.
    int PageNumber() const override;
    QDateTime ReportDateTime() const { return m_reportDateTime; }
    // What system information shows, answered for the first report of the
    // chain.
    QDateTime StartDateTime() const override { return MasterReport()->m_reportDateTime; }
    bool ChainFinishing() const override { return MasterReport()->m_state == rsFinishing; }
    QString ReportTitle() const override { return MasterReport()->m_title; }
    const TRLPrinterMetrics& PrinterMetrics() const { return m_printerMetrics; }
    TRect MarginPixels() const override;
    TfrmRLFeedBack* ProgressWindow() const;

    bool Prepare();
    bool Preview();
    bool ShowPrintDialog();
    void Print();

protected:
    void TransferSurface() override;
    bool WalkStopped() const override { return MasterReport()->m_cancelled; }
    void BeforeNextRecord() override;

private:
    void refreshPrinterMetrics();
    void discardPages();
    bool prepareRun();
    void walkRecords();
    void openProgress();
    int progressMaximum();
    void writeStoreData();
    int chainLength() const;
    QVariant formulaField(const QString& name) const;

    bool m_printEmpty = true;
    bool m_showProgress = true;
    bool m_forcePrepare = true;
    bool m_printDialog = true;
    int m_helpContext = 0;
    int m_firstPageNumber = 1;
    QString m_title;
    bool m_adjustableMargins = false;
    TRLPrintQuality m_printQuality = pqFullFeature;
    QPointer<QObject> m_defaultFilter;
    TRLPreviewOptions m_previewOptions;
    TRLPageSetup* m_pageSetup;  // Qt child
    QPointer<TRLCustomReport> m_nextReport;
    QPointer<TRLCustomReport> m_priorReport;
    QPointer<TRLExpressionParser> m_expressionParser;
    // The control whose formula is being evaluated.
    const TRLCustomControl* m_formulaControl = nullptr;

    TRLReportState m_state = rsIdle;
    TRLStoredPages m_storedPages = TRLStoredPages::EmptyFirst;
    QPointer<TfrmRLFeedBack> m_outsideProgress;
    bool m_cancelled = false;
    TRLGraphicStorage* m_pages;  // Qt child, lives as long as the report
    int m_pageCount = 0;
    QDateTime m_reportDateTime;
    TRLPrinterMetrics m_printerMetrics;
    std::unique_ptr<TfrmRLFeedBack> m_progress;
};

// The published report.
class TRLReport : public TRLCustomReport {
    Q_OBJECT
public:
    using TRLCustomReport::TRLCustomReport;
};

}  // namespace rl
