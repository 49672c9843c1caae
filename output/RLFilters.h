#pragma once

#include "engine/RLFeedBack.h"
#include "engine/RLTypes.h"
#include "pages/RLGraphicStorage.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

class QIODevice;
class QSaveFile;

namespace rl {

class TRLGraphicSurface;
class TFilterThread;
struct TRLPipelineWriting;

// Turns the pages of a page store into some output (the printer, a file).
// Every filter that exists is listed in RegisteredFilters(), in creation
// order, so that the print and save dialogs can offer it.
class TRLCustomFilter : public QObject {
    Q_OBJECT
public:
    explicit TRLCustomFilter(QObject* owner = nullptr);
    ~TRLCustomFilter() override;

    // What a run calls, on the run's thread (in a background run not the
    // window thread): StartDocument once with Pages() set; RenderPage per
    // page, in order; OpenNextPage before every page but the first;
    // FinishDocument once at the end, also after a failed page or a cancel,
    // but not when StartDocument failed.
    virtual void StartDocument() = 0;
    virtual void FinishDocument() = 0;
    virtual void OpenNextPage() = 0;
    virtual void RenderPage(TRLGraphicSurface& surface) = 0;

    // The stored display name, or the component's name when none is stored.
    virtual QString DisplayName() const;
    void setDisplayName(const QString& name);

    bool ShowProgress() const { return m_showProgress; }
    void setShowProgress(bool show) { m_showProgress = show; }

    // Feeds the pages firstPage..lastPage (1-based store positions; lastPage
    // -1 for the last page, the range clamped to the store) through the
    // filter. In the foreground it returns when the run is over and passes
    // its error on; in the background it returns at once, and an error is
    // shown in a message box on the window thread. A second run while one is
    // in progress is refused with an error. A store destroyed during the run
    // ends it after the page in hand, as a cancel does.
    void RunOverPages(TRLGraphicStorage& store, int firstPage, int lastPage, bool inBackground);

    // Runs prepare, which fills store from empty, on this thread, while the
    // filter writes each page on a thread of its own as soon as it is
    // added. The result is the file RunOverPages(store, 1, -1) would write
    // after prepare: a page that read a report-wide value before its final
    // one (a {LastPageNumber}) has the whole document written again once
    // the preparation is over. Returns prepare's result; false, or prepare's
    // error, leaves no document. The writer's error is raised once the
    // preparation is over. A filter that shows its progress, or prints,
    // writes after the preparation, in the foreground.
    // With taken Dropped the pages are not filed for later readers, for a
    // caller that reads the store no more: a store that dropped pages is
    // emptied once the document is written, and prepared again first when
    // the document is to be written again. (After an error it may have
    // gaps: a page gone reads as none.)
    bool RunWhilePreparing(TRLGraphicStorage& store, const std::function<bool()>& prepare,
                           TRLGraphicStorage::TakenPages taken = TRLGraphicStorage::TakenPages::Filed);

    bool Running() const { return m_running; }
    TRLGraphicStorage* Pages() const { return m_pages; }
    TfrmRLFeedBack* progressWindow() const { return m_progress; }
    bool Canceled() const { return m_canceled; }
    int FirstPage() const { return m_firstPage; }
    int LastPage() const { return m_lastPage; }

protected:
    // Called on the run's thread when a run fails, after FinishDocument (if
    // it ran): a filter drops what it wrote.
    virtual void AbandonDocument() {}
    // Lets a background run of this filter end, the window thread staying
    // responsive. A concrete filter calls it first in its destructor, while
    // the parts the run uses still exist.
    void WaitForRun();
    // True while a failed run finishes its document: it is not to be kept.
    bool RunFailed() const { return m_runFailed; }

private:
    friend class TFilterThread;
    void runLoop(bool onRunThread);
    void runPages();
    void renderRange();
    void writeWhileGrowing(TRLGraphicStorage& store, std::future<bool>& prepared, TRLPipelineWriting& writing);
    void openProgress();
    void stepProgress();
    void closeProgressAndRelease();
    void releaseStore();
    // Runs step on the window thread and waits for it (blocking queued call)
    // when this run has its own thread; otherwise calls it.
    void synchronised(const std::function<void()>& step);

    QString m_displayName;
    QPointer<TRLGraphicStorage> m_pages;
    QPointer<TfrmRLFeedBack> m_progress;
    bool m_showProgress = true;
    std::atomic<bool> m_canceled = false;
    std::atomic<bool> m_running = false;
    bool m_onRunThread = false;
    bool m_runFailed = false;
    // Held while the run reads the store. The store's destruction sets
    // m_storeGone, then waits for the page in hand; the run takes no other.
    std::mutex m_storeUse;
    std::atomic<bool> m_storeGone = false;
    QMetaObject::Connection m_storeWatch;
    int m_firstPage = 0;
    int m_lastPage = 0;
};

// A filter that prints. The print dialog shows its options, if it has any.
class TRLCustomPrintFilter : public TRLCustomFilter {
    Q_OBJECT
public:
    using TRLCustomFilter::TRLCustomFilter;

    virtual QString OptionsCaption() const { return {}; }
    virtual std::optional<QStringList> OptionList() const { return std::nullopt; }
    virtual int ChosenOption() const { return -1; }
    virtual void ChooseOption(int /*index*/) {}
    virtual void AdaptToOrientation(TRLPageOrientation /*orientation*/) {}
};

// A filter that writes a file. The file is written under a temporary name
// beside FileName and takes its name only when the document is complete, so
// a failed run leaves neither a partial file nor a damaged earlier one.
class TRLCustomSaveFilter : public TRLCustomFilter {
    Q_OBJECT
public:
    explicit TRLCustomSaveFilter(QObject* owner = nullptr);
    ~TRLCustomSaveFilter() override;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    // The format's extension, with or without its leading ".".
    QString DefaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString& extension) { m_defaultExt = extension; }

protected:
    // Opens the file being written for FileName; throws an RLError naming
    // the file when it cannot be created.
    QIODevice& CreateOutputFile();
    // Puts the finished file in place of FileName; throws when it cannot
    // (a full disk, say), leaving no file. A failed run's file is dropped.
    void CommitOutputFile();
    void AbandonDocument() override;

private:
    QString m_fileName;
    QString m_defaultExt;
    std::unique_ptr<QSaveFile> m_output;
};

// Every filter that exists, in creation order. Window thread only.
const QList<TRLCustomFilter*>& RegisteredFilters();

// The print filter whose run is in progress, in the foreground or the
// background; none when no print runs. Window thread.
TRLCustomFilter* RunningPrintFilter();
bool PrintInProgress();
// Raises the busy error while a print runs. What would refresh or choose the
// printer (the print dialog, printer setup, another print) checks this
// first: the run draws on the printer device in use, which must stay.
void RefuseWhilePrinting();
// "O filtro já está em uso", after the filter's name when it has one.
QString busyMessage(const TRLCustomFilter& filter);

// The process-wide printer filter, made on first use by the factory that the
// printing side installs; an error without one.
TRLCustomPrintFilter* DefaultSpoolFilter();
void setDefaultSpoolFilterFactory(std::function<std::unique_ptr<TRLCustomPrintFilter>()> factory);

// RunOverPages on filter, or on the default spool filter when none is given.
void PrintWithFilter(TRLGraphicStorage& store, TRLCustomPrintFilter* filter, int firstPage,
                     int lastPage, bool inBackground);

// The first registered save filter whose extension is that of fileName,
// compared without regard to case; none when the name has no extension or no
// filter writes it.
TRLCustomSaveFilter* SaveFilterForFileName(const QString& fileName);

// The extension of a file name: from its last "." after the last path
// separator, the "." included; empty when there is none.
QString FileNameExtension(const QString& fileName);

// How the error of a background run reaches the user, on the window thread.
// By default a message box; tests take the text.
std::function<void(const QString& message)>& backgroundRunErrorHandler();

// Lets every background run in progress finish, keeping the window thread
// responsive meanwhile. Also run when the application is about to quit, so
// the process does not end while a file is being written.
void WaitForBackgroundRuns();
int backgroundRunCount();

}  // namespace rl
