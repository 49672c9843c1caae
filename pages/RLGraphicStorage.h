#pragma once

#include "pages/RLGraphicSurface.h"
#include "pages/RLMacroList.h"
#include "pages/RLPageCache.h"
#include "pages/RLPageFile.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QIODevice;

namespace rl {

class TRLGraphicStorage;

// A page fetched from a store, kept in memory until this guard goes. Use it
// at once; do not keep it. A page from GetPage comes with the store's lock
// held. The growing store's reader gets its page (WaitForPage) without the
// lock, so that the preparation goes on adding pages meanwhile: nothing
// changes a page once it has been added, and a page emptied out of the store
// while the reader draws it stays alive until the guard goes.
class TRLPageLock {
public:
    TRLPageLock() = default;
    TRLPageLock(TRLPageLock&& other) noexcept;
    TRLPageLock& operator=(TRLPageLock&& other) noexcept;
    ~TRLPageLock();

    TRLGraphicSurface* get() const { return m_page; }
    TRLGraphicSurface* operator->() const { return m_page; }
    TRLGraphicSurface& operator*() const { return *m_page; }
    explicit operator bool() const { return m_page != nullptr; }

private:
    friend class TRLGraphicStorage;
    TRLPageLock(TRLGraphicStorage& store, std::unique_lock<std::recursive_mutex> lock,
                TRLGraphicSurface* page);
    void release();

    TRLGraphicStorage* m_store = nullptr;
    std::unique_lock<std::recursive_mutex> m_lock;
    TRLGraphicSurface* m_page = nullptr;
};

// The prepared pages of a report: every page is written to a temporary file
// and at most a few recently used pages stay in memory. Shared by the report,
// the preview and the output filters, possibly from two threads: one lock
// guards each page write, Clear, the report-file save and each reader's use
// of a page (see TRLPageLock).
//
// A store with an owner (its Qt parent) lives as long as the owner. A store
// without one owns itself through its holders: it deletes itself when the
// last holder releases it or is destroyed. Its temporary file goes with it.
// A named place in a store, as a document outline shows it: the first page
// of one note of a batch.
struct TRLStoreMark {
    QString title;
    int pageIndex = 0;
};

class TRLGraphicStorage : public QObject {
    Q_OBJECT
public:
    static constexpr int kFileVersion = 3;

    explicit TRLGraphicStorage(QObject* owner = nullptr);
    ~TRLGraphicStorage() override;

    void AddReference(QObject* holder);
    // May delete the store: do not use it after releasing the last hold.
    void ReleaseReference(QObject* holder);
    int referenceCount() const { return static_cast<int>(m_holders.size()); }

    // Takes a finished surface: writes it to the temporary file and keeps it
    // in the cache.
    void AddPage(std::unique_ptr<TRLGraphicSurface> surface);
    // The page at index (from 0), or an empty guard for an index out of
    // range or a page that cannot be read.
    TRLPageLock GetPage(int index);
    // A copy of the page at index, made under the lock, which is not held
    // while the copy is used; the cache is left as it was, so that a reader
    // going through every page (the thumbnails) does not push out the pages
    // the others use. Null where GetPage gives an empty guard.
    std::unique_ptr<TRLGraphicSurface> CopyPage(int index);
    int PageCount() const;
    // Forgets all pages and macros and empties the temporary file. A page a
    // guard still holds without the lock lives on until that guard goes.
    void Clear();

    // A store being filled while one reader on another thread takes its
    // pages as they come (a file written while the report is prepared).
    // BeginGrowing empties the store and opens it to that reader: from then
    // on each page added stays in memory until the reader has taken it, and
    // AddPage waits while the reader is kGrowingLead pages behind. The reader
    // also writes the pages it has taken to the temporary file, on its
    // thread; an error in doing so is raised by the next AddPage or by
    // FlushPages, in the preparation.
    // EndGrowing says no more pages will come. The reader calls
    // WaitForPage with 0, 1, 2, ... and ReaderDone when it stops, for
    // whatever reason, so that AddPage no longer waits for it.
    static constexpr int kGrowingLead = 8;
    // Whether the pages the reader has taken are filed for later readers,
    // or dropped once it is done with them when nothing reads the store
    // again; a store that dropped pages is no longer whole (PagesDropped).
    enum class TakenPages { Filed, Dropped };
    void BeginGrowing(TakenPages taken = TakenPages::Filed);
    void EndGrowing();
    // Page index as GetPage gives it but without the store's lock held, once
    // it has been added; an empty guard when growing ended without it.
    TRLPageLock WaitForPage(int index);
    void ReaderDone();
    // Writes to the temporary file every page not yet there; raises the
    // error met in writing one. The preparation calls it when its last page
    // is added.
    void FlushPages();
    // After the growth: whether every report-wide value the reader read
    // while the pages came (a page's {Title}, the paper size...) still has
    // the value it read, and the store was not emptied after the reader
    // took a page. When not, what the reader made must be made again.
    bool ReaderSawFinalValues() const;
    // Whether pages were dropped since the store was last emptied.
    bool PagesDropped() const;

    // The report file (".rpf").
    void SaveToFile(const QString& fileName);
    void SaveToStream(QIODevice& stream);

    // The store indexes of the pages in memory, oldest first.
    QList<int> cachedPageIndexes() const;

    // The temporary file's name; empty until the first page is written.
    QString temporaryFileName() const { return m_file.fileName(); }

    // Report-wide macros, consulted after a page's own.
    std::optional<QString> findMacro(const QString& name) const;
    const TRLMacroList& macros() const { return m_macros; }
    void setMacro(const QString& name, const QString& value);

    int FirstPageNumber() const;
    void setFirstPageNumber(int value);
    int LastPageNumber() const;
    void setLastPageNumber(int value);
    QString Title() const;
    void setTitle(const QString& value);
    int Orientation() const;
    void setOrientation(int value);
    double PaperWidth() const;
    void setPaperWidth(double millimetres);
    double PaperHeight() const;
    void setPaperHeight(double millimetres);
    int Width() const;
    void setWidth(int value);
    int Height() const;
    void setHeight(int value);
    // The paper size as the page stands: width and height swapped in
    // landscape; in millimetres, and in page pixels (-1 when negative).
    double OrientedWidth() const;
    double OrientedHeight() const;
    int OrientedWidthPixels() const;
    int OrientedHeightPixels() const;

    // The outline of the pages, in page order; empty for a single report.
    // Filled by whoever adds the pages; not part of the report file.
    QList<TRLStoreMark> Marks;

signals:
    // Sent first thing when the store is being destroyed, on the destroying
    // thread: a holder that reads its pages on another thread stops there.
    void destroying();

private:
    friend class TRLPageLock;
    void writePage(TRLGraphicSurface& surface);
    void readPage(TRLGraphicSurface& surface);
    void putInCache(std::unique_ptr<TRLGraphicSurface> surface);
    TRLGraphicSurface* loadPage(int index);
    void flush();
    void unpin(TRLGraphicSurface* page);
    void forget(QObject* holder);
    // Under the lock: notes what the growing store's reader reads.
    void noteRead(const QString& name) const;
    // Under the lock, on the growing store's reader thread: writes the
    // pages before index, which the reader is done with, and lets the cache
    // shrink back; an error is kept for the preparation.
    void fileTakenPages(int below);
    // Under the lock: the pins AddPage put on the pages the reader has not
    // taken yet go.
    void unpinUntakenPages();

    struct Growth {
        bool growing = false;
        bool readerAttached = false;
        bool clearedAfterTaking = false;
        bool dropTaken = false;
        int taken = 0;  // pages the reader has taken
        std::exception_ptr fileError;
        std::optional<std::thread::id> reader;
        QHash<QString, std::optional<QString>> reads;
    };

    mutable std::recursive_mutex m_lock;
    std::vector<qint64> m_offsets;
    TRLPageFile m_file;
    QByteArray m_recordBuffer;
    TRLPageCache m_cache;
    TRLMacroList m_macros;
    QHash<QObject*, QMetaObject::Connection> m_holders;
    bool m_destroying = false;
    bool m_dropped = false;
    mutable Growth m_growth;
    std::condition_variable_any m_growthChanged;
};

}  // namespace rl
