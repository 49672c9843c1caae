// The run that feeds a range of pages through a filter, in the foreground
// or on a thread of its own, with the progress window and its Cancel button.

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLFeedBack.h"
#include "output/RLFilterThread.h"
#include "output/RLFilters.h"
#include "pages/RLGraphicStorage.h"

#include <QCoreApplication>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace rl {

void TRLCustomFilter::RunOverPages(TRLGraphicStorage& store, int firstPage, int lastPage,
                                   bool inBackground)
{
    // Two prints would share the printer in use.
    if (qobject_cast<TRLCustomPrintFilter*>(this))
        RefuseWhilePrinting();
    // Two runs would share the filter's document state.
    if (m_running.exchange(true))
        throw RLError(busyMessage(*this));
    m_canceled = false;
    m_firstPage = std::max(1, firstPage);
    m_lastPage = lastPage == -1 ? store.PageCount() : std::min(lastPage, store.PageCount());
    store.AddReference(this);
    m_pages = &store;
    m_storeGone = false;
    m_storeWatch = connect(
        &store, &TRLGraphicStorage::destroying, this,
        [this] {
            m_storeGone = true;
            const std::lock_guard use(m_storeUse);
        },
        Qt::DirectConnection);
    if (inBackground)
        TFilterThread::Start(*this);
    else
        runLoop(false);
}

void TRLCustomFilter::runLoop(bool onRunThread)
{
    m_onRunThread = onRunThread;
    try {
        openProgress();
        runPages();
    } catch (...) {
        closeProgressAndRelease();
        m_running = false;
        throw;
    }
    closeProgressAndRelease();
    m_running = false;
}

void TRLCustomFilter::runPages()
{
    m_runFailed = false;
    try {
        const std::lock_guard use(m_storeUse);
        if (m_storeGone)
            return;
        StartDocument();
    } catch (...) {
        AbandonDocument();
        throw;
    }
    try {
        renderRange();
    } catch (...) {
        // The page's error is the one to report; the document is dropped.
        m_runFailed = true;
        try {
            FinishDocument();
        } catch (...) {
        }
        AbandonDocument();
        throw;
    }
    try {
        FinishDocument();
    } catch (...) {
        AbandonDocument();
        throw;
    }
}

void TRLCustomFilter::renderRange()
{
    for (int position = m_firstPage; position <= m_lastPage; ++position) {
        if (m_storeGone)
            break;
        if (position != m_firstPage)
            OpenNextPage();
        {
            // The store stays locked only while the page is in use: the
            // progress step below lets the window thread paint pages.
            const std::lock_guard use(m_storeUse);
            if (m_storeGone)
                break;
            TRLPageLock page = m_pages ? m_pages->GetPage(position - 1) : TRLPageLock();
            if (!page)
                break;
            RenderPage(*page);
        }
        stepProgress();
        if (m_canceled)
            break;
    }
}

void TRLCustomFilter::openProgress()
{
    if (!m_showProgress)
        return;
    const QString caption = qobject_cast<TRLCustomPrintFilter*>(this) ? msg().MsgPrintingReport
                                                                      : msg().MsgSavingReport;
    // Any range ending two or more pages before its start is refused alike;
    // clamped first, so that no last page can overflow the count.
    const int maximum = std::max(m_lastPage, m_firstPage - 2) - m_firstPage + 1;
    synchronised([this, caption, maximum] {
        m_progress = new TfrmRLFeedBack(caption);
        m_progress->OnCancel = [this](TfrmRLFeedBack*) { m_canceled = true; };
        m_progress->show();
        m_progress->activateWindow();
        m_progress->SetMaximum(maximum);
    });
}

void TRLCustomFilter::stepProgress()
{
    if (!m_showProgress)
        return;
    try {
        synchronised([this] {
            if (m_progress)
                m_progress->Step();
        });
    } catch (const RLAbort&) {
        // The program is ending: a background run still completes its
        // output, since the program waits for it.
        if (!m_onRunThread)
            throw;
    }
}

void TRLCustomFilter::closeProgressAndRelease()
{
    synchronised([this] {
        delete m_progress.data();
        releaseStore();
    });
}

void TRLCustomFilter::releaseStore()
{
    disconnect(m_storeWatch);
    // Releasing the last hold may delete the store.
    if (TRLGraphicStorage* store = m_pages.data()) {
        m_pages = nullptr;
        store->ReleaseReference(this);
    }
}

void TRLCustomFilter::synchronised(const std::function<void()>& step)
{
    if (!m_onRunThread) {
        step();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        qApp,
        [&step, &failure] {
            try {
                step();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

void TRLCustomFilter::WaitForRun()
{
    while (m_running)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace rl
