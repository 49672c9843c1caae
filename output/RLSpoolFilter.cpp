#include "output/RLSpoolFilter.h"

#include "output/print/RLPrinters.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLGraphicSurface.h"
#include "pages/RLMetaVCL.h"

#include <QGuiApplication>

namespace rl {

namespace {

constexpr int kLandscape = 2;

}  // namespace

TRLSpoolFilter::TRLSpoolFilter(QObject* owner) : TRLCustomPrintFilter(owner) {}

TRLSpoolFilter::~TRLSpoolFilter()
{
    WaitForRun();
}

void TRLSpoolFilter::StartDocument()
{
    TRLGraphicStorage& store = *Pages();
    m_jobStarted = false;
    m_pageWanted = false;
    m_jobCount = 0;
    m_copies = SharedPrinter().Copies();
    // The print queue shows the job by this name; a report without a title
    // goes by the program's.
    m_documentName = store.Title().isEmpty() ? QGuiApplication::applicationDisplayName() : store.Title();
    // The job opens with the first page printed, on that page's paper: a job
    // opened on the store's paper would end empty, as a blank sheet, when
    // that page differs or when the range holds no page at all.
}

void TRLSpoolFilter::FinishDocument()
{
    if (!m_jobStarted)
        return;
    m_jobStarted = false;
    SharedPrinter().EndJob();
}

// The next page is opened when it is drawn: a page that needs other paper
// starts a job of its own, and the job before must not end on a blank page.
void TRLSpoolFilter::OpenNextPage()
{
    m_pageWanted = true;
}

void TRLSpoolFilter::RenderPage(TRLGraphicSurface& surface)
{
    const bool newJob = ApplyPaper(surface.Orientation(), surface.PaperWidth(), surface.PaperHeight());
    if (m_pageWanted && !newJob)
        SharedPrinter().NewPage();
    m_pageWanted = false;
    PaintTo(surface, SharedPrinter().PrinterCanvas(), toQRect(m_printerRect));
}

bool TRLSpoolFilter::ApplyPaper(int orientation, double widthMm, double heightMm)
{
    if (m_jobStarted && widthMm == m_paperWidth && heightMm == m_paperHeight && orientation == m_orientation)
        return false;
    TRLPrinterWrapper& printer = SharedPrinter();
    m_paperWidth = widthMm;
    m_paperHeight = heightMm;
    m_orientation = orientation;
    if (m_jobStarted) {
        m_jobStarted = false;
        printer.EndJob();
    }
    printer.SetCopies(m_copies);
    printer.SetPaper(orientation == kLandscape, false, widthMm, heightMm);
    m_printerRect = printerRectFor(printer.GetMetrics(), orientation, widthMm, heightMm);
    printer.StartJob(m_documentName);
    m_jobStarted = true;
    ++m_jobCount;
    return true;
}

}  // namespace rl
