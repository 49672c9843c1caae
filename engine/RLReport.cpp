/*
 * Builds the report root and keeps its chain: each report links to a next and a prior report, and
 * the page count, progress window, numbering and page store are taken from the chain's first
 * report. Changes to the page setup refresh the printer metrics and the fixed size, and adjustable
 * margins widen the skipper's margins to the printer's. Each composed page is copied into a new
 * graphic surface and added to the master's store.
 */
#include "engine/RLReport.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLColors.h"
#include "engine/RLFeedBack.h"
#include "engine/RLPageSetup.h"
#include "pages/RLGraphicStorage.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// Passed to the skipper as its page margin.
constexpr double kPageMarginMillimetres = 10;

TRLSurfaceFont reportFont()
{
    TRLSurfaceFont font;
    font.name = u"Arial"_s;
    font.meta.height = -13;
    font.meta.size = 10;
    return font;
}

}  // namespace

TRLCustomReport::TRLCustomReport(QObject* owner)
    : TRLCustomSkipper(owner, kPageMarginMillimetres),
      m_pageSetup(new TRLPageSetup(this)),
      m_pages(new TRLGraphicStorage(this)),
      m_printerMetrics(currentPrinterMetrics())
{
    m_previewOptions.Caption = msg().MsgPreview;
    SetFont(reportFont());
    SetColor(clWindow());
    SetFixedSize(m_pageSetup->ReportSize());
    // The size is fixed once now and again on every page-setup change, after the metrics are
    // refreshed.
    connect(m_pageSetup, &TRLPageSetup::changed, this, [this] {
        refreshPrinterMetrics();
        SetFixedSize(m_pageSetup->ReportSize());
    });
}

TRLCustomReport::~TRLCustomReport()
{
    // Unlinks both neighbours, so the reports before and after end up as the ends of separate
    // chains.
    SetNextReport(nullptr);
    if (m_priorReport)
        m_priorReport->SetNextReport(nullptr);
}

void TRLCustomReport::SetNextReport(TRLCustomReport* value)
{
    // A report that is its own next would be its own prior, and MasterReport would loop for ever.
    if (value == this)
        throw RLError(u"A report cannot be its own next report: "_s + Name());
    if (value == m_nextReport)
        return;
    // The old next report loses its prior and becomes the first report of its own chain.
    if (m_nextReport)
        m_nextReport->m_priorReport = nullptr;
    m_nextReport = value;
    if (!value)
        return;
    // A report that already had value as its next one lets it go, so value keeps a single prior.
    if (TRLCustomReport* earlier = value->m_priorReport)
        earlier->m_nextReport = nullptr;
    value->m_priorReport = this;
}

TRLCustomReport* TRLCustomReport::MasterReport()
{
    TRLCustomReport* report = this;
    // Follows prior links up to the report that has none.
    while (report->m_priorReport)
        report = report->m_priorReport;
    return report;
}

const TRLCustomReport* TRLCustomReport::MasterReport() const
{
    const TRLCustomReport* report = this;
    while (report->m_priorReport)
        report = report->m_priorReport;
    return report;
}

void TRLCustomReport::SetAdjustableMargins(bool value)
{
    if (value == m_adjustableMargins)
        return;
    m_adjustableMargins = value;
    // Margins change the client area, so the children are arranged again.
    ArrangeChildren();
}

TRect TRLCustomReport::MarginPixels() const
{
    const TRect page = TRLCustomSkipper::MarginPixels();
    if (!m_adjustableMargins)
        return page;
    return widenToPrinterMargins(page, printerMarginsInPagePixels(m_printerMetrics, m_pageSetup->Orientation()));
}

void TRLCustomReport::refreshPrinterMetrics()
{
    const TRLPrinterMetrics metrics = currentPrinterMetrics();
    // When the metrics are unchanged, nothing is rearranged.
    if (metrics == m_printerMetrics)
        return;
    m_printerMetrics = metrics;
    // With adjustable margins the client area follows the printer.
    if (m_adjustableMargins)
        ArrangeChildren();
}

int TRLCustomReport::chainLength() const
{
    // Counts this report and every report after it through next links; a lone report gives 1.
    int count = 0;
    for (const TRLCustomReport* r = this; r; r = r->m_nextReport)
        ++count;
    return count;
}

void TRLCustomReport::FilterText(TRLCustomControl* sender, QString& text, bool& printIt)
{
    if (OnFilterText)
        OnFilterText(sender, text, printIt);
}

int TRLCustomReport::PageNumber() const
{
    const TRLCustomReport* master = MasterReport();
    // Numbering runs on across the chain: with a first page of 1 and 3 pages stored, page 4 is
    // being composed.
    return master->m_firstPageNumber + master->m_pageCount;
}

void TRLCustomReport::SetProgressWindow(TfrmRLFeedBack* window)
{
    m_outsideProgress = window;
}

TfrmRLFeedBack* TRLCustomReport::ProgressWindow() const
{
    const TRLCustomReport* master = MasterReport();
    // A caller's window set on the master takes precedence over the master's own window.
    if (master->m_outsideProgress)
        return master->m_outsideProgress;
    return master->m_progress.get();
}

void TRLCustomReport::TransferSurface()
{
    auto page = std::make_unique<TRLGraphicSurface>();
    page->setWidth(Width());
    page->setHeight(Height());
    // Orientation is stored as 1 for portrait and 2 for landscape.
    page->setOrientation(m_pageSetup->Orientation() == poPortrait ? 1 : 2);
    page->setPaperWidth(m_pageSetup->PaperWidth());
    page->setPaperHeight(m_pageSetup->PaperHeight());
    DrawDecorations(*page, {0, 0, Width(), Height()});
    page->TakeSurface(0, 0, *Surface());
    TRLCustomReport* master = MasterReport();
    // Pages from every report go to the master's store and are counted there.
    master->m_pages->AddPage(std::move(page));
    ++master->m_pageCount;
}

void TRLCustomReport::writeStoreData()
{
    TRLGraphicStorage& store = *MasterReport()->m_pages;
    store.FlushPages();
    store.setFirstPageNumber(m_firstPageNumber);
    // The last page number counts every page in the store: with a first page of 5 and 10 stored
    // pages, it is 14.
    store.setLastPageNumber(store.PageCount() + m_firstPageNumber - 1);
    store.setTitle(m_title);
    store.setOrientation(m_pageSetup->Orientation() == poPortrait ? 1 : 2);
    store.setPaperWidth(m_pageSetup->PaperWidth());
    store.setPaperHeight(m_pageSetup->PaperHeight());
    store.setWidth(Width());
    store.setHeight(Height());
}

}  // namespace rl
