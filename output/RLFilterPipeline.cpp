// A filter run that writes the pages while the report that makes them is
// still being prepared: the preparation on the calling thread, the writing
// on a thread of its own, one page behind.

#include "common/RLError.h"
#include "output/RLFilters.h"
#include "pages/RLGraphicStorage.h"

#include <exception>
#include <future>
#include <system_error>
#include <thread>

namespace rl {

// What the writing thread makes of its document once the preparation is
// over.
struct TRLPipelineWriting {
    bool attempted = false;  // StartDocument was called
    bool started = false;    // and it succeeded
    int written = 0;
    bool writeAgain = false;
    std::exception_ptr error;
};

bool TRLCustomFilter::RunWhilePreparing(TRLGraphicStorage& store, const std::function<bool()>& prepare,
                                        TRLGraphicStorage::TakenPages taken)
{
    const auto writeAfterPreparing = [this, &store, &prepare] {
        if (!prepare())
            return false;
        RunOverPages(store, 1, -1, false);
        return true;
    };
    // The progress window and the printer belong to the window thread.
    if (m_showProgress || qobject_cast<TRLCustomPrintFilter*>(this))
        return writeAfterPreparing();
    if (m_running.exchange(true))
        throw RLError(busyMessage(*this));
    m_canceled = false;
    m_onRunThread = false;
    m_runFailed = false;
    m_firstPage = 1;
    m_lastPage = 0;
    store.AddReference(this);
    m_pages = &store;
    m_storeGone = false;

    store.BeginGrowing(taken);
    std::promise<bool> preparedPromise;
    std::future<bool> prepared = preparedPromise.get_future();
    TRLPipelineWriting writing;
    std::thread writer;
    try {
        writer = std::thread([this, &store, &prepared, &writing] { writeWhileGrowing(store, prepared, writing); });
    } catch (const std::system_error&) {
        // No thread to be had: the pages are written after the preparation.
        store.ReaderDone();
        store.EndGrowing();
        releaseStore();
        m_running = false;
        return writeAfterPreparing();
    }

    bool result = false;
    std::exception_ptr preparationError;
    try {
        result = prepare();
    } catch (...) {
        preparationError = std::current_exception();
    }
    store.EndGrowing();
    preparedPromise.set_value(result && !preparationError);
    writer.join();

    m_lastPage = store.PageCount();
    releaseStore();
    m_running = false;
    if (preparationError)
        std::rethrow_exception(preparationError);
    if (!result)
        return false;
    if (writing.error)
        std::rethrow_exception(writing.error);
    if (writing.writeAgain) {
        // The pages that went are made again for the document written anew.
        if (store.PagesDropped()) {
            store.Clear();
            if (!prepare())
                return false;
        }
        RunOverPages(store, 1, -1, false);
    }
    if (store.PagesDropped())
        store.Clear();  // no reader finds a store with gaps
    return true;
}

void TRLCustomFilter::writeWhileGrowing(TRLGraphicStorage& store, std::future<bool>& prepared,
                                        TRLPipelineWriting& writing)
{
    try {
        for (int index = 0;; ++index) {
            const TRLPageLock page = store.WaitForPage(index);
            if (!page)
                break;
            if (!writing.attempted) {
                writing.attempted = true;
                StartDocument();
                writing.started = true;
            } else {
                OpenNextPage();
            }
            RenderPage(*page);
            ++writing.written;
        }
    } catch (...) {
        writing.error = std::current_exception();
    }
    // From here the preparation no longer waits for this thread.
    store.ReaderDone();
    const bool preparedWell = prepared.get();

    const auto abandon = [this, &writing] {
        if (writing.started) {
            m_runFailed = true;
            try {
                FinishDocument();
            } catch (...) {
            }
        }
        AbandonDocument();
    };
    if (!preparedWell || writing.error) {
        if (writing.attempted)
            abandon();
        return;
    }
    if (!writing.started) {
        writing.writeAgain = true;  // no page came: an empty document
        return;
    }
    if (!store.ReaderSawFinalValues() || writing.written != store.PageCount()) {
        abandon();
        writing.writeAgain = true;
        return;
    }
    try {
        FinishDocument();
    } catch (...) {
        writing.error = std::current_exception();
        AbandonDocument();
    }
}

}  // namespace rl
