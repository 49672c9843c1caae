// Preparation: the run that turns the layout and its data into pages, with
// its progress window, record walk, chained reports and error report.

#include "engine/RLReport.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLFeedBack.h"
#include "engine/RLReportHooks.h"
#include "pages/RLGraphicStorage.h"
#include "platform/DataSet.h"

#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// An error leaves surfaces open half-way through a print; the next run
// starts from closed and empty ones.
void discardSurfaces(TRLCustomControl& control)
{
    if (TRLGraphicSurface* surface = control.Surface()) {
        surface->Close();
        surface->Clear();
    }
    for (TRLCustomControl* child : control.Controls())
        discardSurfaces(*child);
}

void resetRunCaptions(TRLCustomControl& control)
{
    control.ResetRunCaption();
    for (TRLCustomControl* child : control.Controls())
        resetRunCaptions(*child);
}

void showPreparationError(const QString& text)
{
    if (reportHooks().showMessage)
        reportHooks().showMessage(text);
    else
        QMessageBox::critical(nullptr, QString(), text);
}

}  // namespace

void TRLCustomReport::discardPages()
{
    discardSurfaces(*this);
    m_state = rsIdle;
    m_cancelled = false;
    // A chained report prepares into its master's store, which it must not
    // empty.
    if (MasterReport() == this) {
        if (m_storedPages == TRLStoredPages::EmptyFirst)
            m_pages->Clear();
        m_pageCount = 0;
    }
}

bool TRLCustomReport::Prepare()
{
    const TRect design = BoundsRect();
    bool result = false;
    try {
        result = prepareRun();
    } catch (const RLAbort&) {
        m_state = rsIdle;
    } catch (const RLError& error) {
        m_state = rsIdle;
        showPreparationError(Name() + u": "_s + msg().MsgPreparationError + QChar(13) + error.message());
    } catch (const std::exception& error) {
        m_state = rsIdle;
        showPreparationError(Name() + u": "_s + msg().MsgPreparationError + QChar(13) +
                             QString::fromLocal8Bit(error.what()));
    }
    if (MasterReport() == this)
        m_progress.reset();
    RestoreBounds(design);
    return result;
}

bool TRLCustomReport::prepareRun()
{
    discardPages();
    resetRunCaptions(*this);
    m_state = rsPreparing;
    m_reportDateTime = QDateTime::currentDateTime();
    openProgress();
    bool printIt = true;
    if (BeforePrint)
        BeforePrint(this, printIt);
    if (!printIt) {
        m_state = rsIdle;
        return false;
    }
    BuildSortedBands();
    refreshPrinterMetrics();
    ResetPager();
    PlaceForPrint();
    // The page size and title known from the start, for a file written
    // while the pages come; the page count follows at the end.
    if (MasterReport() == this)
        writeStoreData();
    walkRecords();
    m_state = rsFinishing;
    if (m_printEmpty && DetailCount() == 0)
        OpenSurface();
    FinishPager();
    m_state = rsPrepared;
    if (MasterReport()->m_cancelled) {
        m_state = rsIdle;
        return false;
    }
    FireAfterPrint();
    if (m_nextReport && !m_nextReport->Prepare())
        return false;
    writeStoreData();
    return true;
}

void TRLCustomReport::openProgress()
{
    TRLCustomReport* master = MasterReport();
    if (master->m_outsideProgress || !master->m_showProgress)
        return;
    if (master != this) {
        if (master->m_progress)
            master->m_progress->NextBar();
        return;
    }
    m_progress = std::make_unique<TfrmRLFeedBack>(msg().MsgPreparingReport, chainLength());
    m_progress->OnCancel = [this](TfrmRLFeedBack*) { m_cancelled = true; };
    m_progress->show();
}

int TRLCustomReport::progressMaximum()
{
    if (OnDataCount) {
        int count = 0;
        OnDataCount(this, count);
        return count;
    }
    const platform::TDataSet* data = DataSet();
    return data && data->active() ? data->recordCount() : 0;
}

void TRLCustomReport::BeforeNextRecord()
{
    if (TfrmRLFeedBack* progress = ProgressWindow()) {
        progress->SetText(msg().MsgPage + u' ' + QString::number(PageNumber()));
        progress->Step();
    }
}

void TRLCustomReport::walkRecords()
{
    const int maximum = progressMaximum();
    if (TfrmRLFeedBack* progress = ProgressWindow())
        progress->SetMaximum(maximum);  // a negative count fails the preparation
    PrintRecords();
}

}  // namespace rl
