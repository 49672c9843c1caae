/*
 * Keeps a report's pages as length-prefixed records in a temporary file, indexed by m_offsets,
 * with recently used surfaces held in m_cache. GetPage and WaitForPage pin a page in the cache and
 * hand it out in a TRLPageLock, which unpins it when released. In growing mode AddPage leaves each
 * new page pinned and unwritten for a reader on another thread. That reader files the pages it has
 * taken and lets AddPage continue once it is fewer than kGrowingLead pages behind, with
 * m_growthChanged carrying each change. A store without a parent deletes itself when its last
 * holder goes.
 */
#include "pages/RLGraphicStorage.h"

#include "pages/RLByteStream.h"

namespace rl {

// GetPage passes a held lock and WaitForPage an empty one, so release unlocks only when the guard
// owns the lock.
TRLPageLock::TRLPageLock(TRLGraphicStorage& store, std::unique_lock<std::recursive_mutex> lock,
                         TRLGraphicSurface* page)
    : m_store(&store), m_lock(std::move(lock)), m_page(page)
{
}

// The moved-from guard keeps a null store and page, so its destructor neither unpins nor unlocks.
TRLPageLock::TRLPageLock(TRLPageLock&& other) noexcept
    : m_store(std::exchange(other.m_store, nullptr)),
      m_lock(std::move(other.m_lock)),
      m_page(std::exchange(other.m_page, nullptr))
{
}

TRLPageLock& TRLPageLock::operator=(TRLPageLock&& other) noexcept
{
    if (this != &other) {
        // The page this guard held is unpinned, and its lock dropped, before it takes the other's
        // page.
        release();
        m_store = std::exchange(other.m_store, nullptr);
        m_lock = std::move(other.m_lock);
        m_page = std::exchange(other.m_page, nullptr);
    }
    return *this;
}

TRLPageLock::~TRLPageLock()
{
    release();
}

void TRLPageLock::release()
{
    // This runs while the guard may still own the recursive lock; unpin locks again on the same
    // thread. A default or moved-from guard skips it.
    if (m_store && m_page)
        m_store->unpin(m_page);
    m_page = nullptr;
    m_store = nullptr;
    if (m_lock.owns_lock())
        m_lock.unlock();
}

TRLGraphicStorage::TRLGraphicStorage(QObject* owner) : QObject(owner) {}

TRLGraphicStorage::~TRLGraphicStorage()
{
    // Holders are told before m_destroying is set and before their connections go.
    emit destroying();
    m_destroying = true;
    for (const QMetaObject::Connection& connection : std::as_const(m_holders))
        disconnect(connection);
    m_holders.clear();
}

void TRLGraphicStorage::AddReference(QObject* holder)
{
    // The owner is skipped because the Qt parent already bounds the store's life. Duplicates are
    // skipped, so referenceCount counts distinct holders.
    if (!holder || holder == parent() || m_holders.contains(holder))
        return;
    // Direct: a holder may live on a filter's worker thread.
    m_holders.insert(holder, connect(holder, &QObject::destroyed, this,
                                     [this, holder] { ReleaseReference(holder); },
                                     Qt::DirectConnection));
}

void TRLGraphicStorage::ReleaseReference(QObject* holder)
{
    // While destroying, a release must not lead to a second delete.
    if (m_destroying)
        return;
    forget(holder);
    // Only a parentless store deletes itself. With holders A and B: A is destroyed, one is left; B
    // is released, none are left, and the store deletes itself.
    if (!parent() && m_holders.isEmpty())
        delete this;  // a store without an owner belongs to its holders
}

void TRLGraphicStorage::forget(QObject* holder)
{
    const auto found = m_holders.find(holder);
    if (found == m_holders.end())
        return;
    disconnect(found.value());
    m_holders.erase(found);
}

int TRLGraphicStorage::PageCount() const
{
    std::lock_guard guard(m_lock);
    return static_cast<int>(m_offsets.size());
}

void TRLGraphicStorage::writePage(TRLGraphicSurface& surface)
{
    // The record is a 4-byte length followed by the surface bytes. The length counts only the
    // bytes after it: a surface writing 100 bytes gives size 104 and length 100.
    m_recordBuffer.resize(0);  // keeps its capacity from page to page
    TRLByteWriter out(m_recordBuffer);
    const qsizetype lengthAt = out.reserveInt32();
    surface.SaveToWriter(out);
    out.patchInt32(lengthAt, static_cast<std::int32_t>(out.size() - 4));
    out.finish();
    const qint64 position = m_file.appendRecord(m_recordBuffer);
    // A negative index means a first write, and the page takes the next index: with 3 pages stored
    // it becomes page 3. A page written again only gets its offset replaced.
    if (surface.storeIndex() < 0) {
        surface.setStoreIndex(static_cast<int>(m_offsets.size()));
        m_offsets.push_back(position);
    } else {
        m_offsets.at(static_cast<std::size_t>(surface.storeIndex())) = position;
    }
    surface.setModified(false);
}

void TRLGraphicStorage::readPage(TRLGraphicSurface& surface)
{
    // at() throws for an index outside the offsets; loadPage turns that into no page.
    const qint64 position = m_offsets.at(static_cast<std::size_t>(surface.storeIndex()));
    surface.LoadFromBytes(m_file.readRecord(position));
}

void TRLGraphicStorage::putInCache(std::unique_ptr<TRLGraphicSurface> surface)
{
    // The cache gets writePage as the way to file a page it hands back. fileTakenPages gives trim
    // its own callback instead.
    m_cache.put(std::move(surface), [this](TRLGraphicSurface& page) { writePage(page); });
}

void TRLGraphicStorage::AddPage(std::unique_ptr<TRLGraphicSurface> surface)
{
    if (!surface)
        return;
    std::unique_lock lock(m_lock);
    surface->setStorage(this);
    // A surface that came from another store or an earlier fill still counts as new here.
    surface->setStoreIndex(-1);  // always a new page of this store
    if (m_growth.fileError)
        std::rethrow_exception(m_growth.fileError);
    if (!m_growth.readerAttached) {
        writePage(*surface);
        putInCache(std::move(surface));
        return;
    }
    // Kept for the reader, who then needs not read it back from the file,
    // and who writes it there.
    surface->setStoreIndex(static_cast<int>(m_offsets.size()));
    m_offsets.push_back(-1);
    surface->setModified(true);
    TRLGraphicSurface* page = surface.get();
    m_cache.append(std::move(surface));
    m_cache.pin(page);
    m_growthChanged.notify_all();
    // The lead is 8: after pages 0 to 7 are added with none taken, 8 - 0 is not below 8, so
    // AddPage waits. Once the reader takes page 0 (taken 1), 7 < 8 and it goes on.
    m_growthChanged.wait(lock, [this] {
        return !m_growth.readerAttached
               || static_cast<int>(m_offsets.size()) - m_growth.taken < kGrowingLead;
    });
}

void TRLGraphicStorage::BeginGrowing(TakenPages taken)
{
    std::lock_guard guard(m_lock);
    // Clear runs before the growth state is reset, so it sees the previous reader's state. The
    // recursive lock lets it lock again.
    Clear();
    m_growth = Growth{};
    m_growth.growing = true;
    m_growth.readerAttached = true;
    m_growth.dropTaken = taken == TakenPages::Dropped;
}

void TRLGraphicStorage::EndGrowing()
{
    std::lock_guard guard(m_lock);
    m_growth.growing = false;
    // A reader waiting for a page that will never come wakes, gets no page from loadPage, and
    // receives an empty guard.
    m_growthChanged.notify_all();
}

TRLPageLock TRLGraphicStorage::WaitForPage(int index)
{
    if (index < 0)
        return {};
    std::unique_lock lock(m_lock);
    // Recorded so that noteRead notes only this thread's reads.
    m_growth.reader = std::this_thread::get_id();
    // Asking for page n means the reader is done with pages before n, so those are written now, on
    // its thread.
    fileTakenPages(index);
    m_growthChanged.wait(lock, [this, index] {
        return index < static_cast<int>(m_offsets.size()) || !m_growth.growing;
    });
    TRLGraphicSurface* page = loadPage(index);
    if (!page)
        return {};
    m_cache.pin(page);
    if (m_growth.readerAttached) {
        // The reader's pins on the pages up to this one go: it has them.
        for (; m_growth.taken <= index && m_growth.taken < static_cast<int>(m_offsets.size());
             ++m_growth.taken)
            m_cache.unpin(m_cache.find(m_growth.taken));
        // Wakes an AddPage waiting for the reader to catch up.
        m_growthChanged.notify_all();
    }
    lock.unlock();  // the reader draws while the preparation adds pages
    return TRLPageLock(*this, {}, page);
}

void TRLGraphicStorage::ReaderDone()
{
    std::lock_guard guard(m_lock);
    // A second call, or one after Clear detached the reader, does nothing.
    if (!m_growth.readerAttached)
        return;
    // The cache may now let the untaken pages go.
    unpinUntakenPages();
    m_growth.readerAttached = false;
    m_growthChanged.notify_all();
}

void TRLGraphicStorage::unpinUntakenPages()
{
    for (; m_growth.taken < static_cast<int>(m_offsets.size()); ++m_growth.taken)
        m_cache.unpin(m_cache.find(m_growth.taken));
}

void TRLGraphicStorage::fileTakenPages(int below)
{
    // In dropped mode nothing is written and the store is marked as no longer whole. After a first
    // error, later writes are skipped so the first one is kept. Errors are caught because this
    // runs on the reader's thread; AddPage and FlushPages rethrow them.
    const auto write = [this](TRLGraphicSurface& page) {
        if (m_growth.dropTaken) {
            m_dropped = true;
            return;
        }
        if (m_growth.fileError)
            return;
        try {
            writePage(page);
        } catch (...) {
            m_growth.fileError = std::current_exception();
        }
    };
    // In dropped mode the loop does not run at all. Only modified pages before below are written,
    // which includes the pages AddPage kept with offset -1.
    for (int i = 0; i < m_cache.size() && !m_growth.dropTaken; ++i) {
        TRLGraphicSurface& page = m_cache.page(i);
        if (page.isModified() && page.storeIndex() < below)
            write(page);
    }
    m_cache.trim(write);
}

void TRLGraphicStorage::FlushPages()
{
    std::lock_guard guard(m_lock);
    // A kept error is raised before flushing, so it is not lost.
    if (m_growth.fileError)
        std::rethrow_exception(m_growth.fileError);
    flush();
}

bool TRLGraphicStorage::PagesDropped() const
{
    std::lock_guard guard(m_lock);
    return m_dropped;
}

bool TRLGraphicStorage::ReaderSawFinalValues() const
{
    std::lock_guard guard(m_lock);
    if (m_growth.clearedAfterTaking)
        return false;
    // The optional values also compare absence. A macro the reader found missing and that was set
    // later makes this false.
    for (auto read = m_growth.reads.cbegin(); read != m_growth.reads.cend(); ++read) {
        if (m_macros.find(read.key()) != read.value())
            return false;
    }
    return true;
}

void TRLGraphicStorage::noteRead(const QString& name) const
{
    if (!m_growth.growing || m_growth.reader != std::this_thread::get_id())
        return;
    // Only the first value the reader got for each name is kept.
    if (!m_growth.reads.contains(name))
        m_growth.reads.insert(name, m_macros.find(name));
}

TRLGraphicSurface* TRLGraphicStorage::loadPage(int index)
{
    if (TRLGraphicSurface* cached = m_cache.find(index))
        return cached;
    // PageCount locks m_lock again, which the recursive mutex allows.
    if (index >= PageCount())
        return nullptr;
    auto surface = std::make_unique<TRLGraphicSurface>();
    surface->setStorage(this);
    surface->setStoreIndex(index);
    try {
        readPage(*surface);
    } catch (const std::exception&) {
        // The half-read surface is discarded and is not cached.
        return nullptr;  // a damaged page reads as none
    }
    TRLGraphicSurface* page = surface.get();
    putInCache(std::move(surface));
    return page;
}

std::unique_ptr<TRLGraphicSurface> TRLGraphicStorage::CopyPage(int index)
{
    if (index < 0)
        return nullptr;
    auto copy = std::make_unique<TRLGraphicSurface>();
    copy->setStorage(this);
    copy->setStoreIndex(index);
    try {
        QByteArray bytes;
        {
            std::lock_guard guard(m_lock);
            if (index >= PageCount())
                return nullptr;
            if (const TRLGraphicSurface* cached = m_cache.find(index))
                bytes = cached->SaveToBytes();  // it may be newer than its record
            else
                bytes = m_file.readRecord(m_offsets.at(static_cast<std::size_t>(index)));
        }
        copy->LoadFromBytes(bytes);
    } catch (const std::exception&) {
        return nullptr;  // a damaged or dropped page reads as none
    }
    return copy;
}

TRLPageLock TRLGraphicStorage::GetPage(int index)
{
    if (index < 0)
        return {};
    std::unique_lock lock(m_lock);
    TRLGraphicSurface* page = loadPage(index);
    if (!page)
        return {};
    m_cache.pin(page);
    // The lock moves into the guard, so the store stays locked for other threads until the guard
    // goes.
    return TRLPageLock(*this, std::move(lock), page);
}

QList<int> TRLGraphicStorage::cachedPageIndexes() const
{
    std::lock_guard guard(m_lock);
    QList<int> indexes;
    for (int i = 0; i < m_cache.size(); ++i)
        indexes.append(m_cache.page(i).storeIndex());
    return indexes;
}

void TRLGraphicStorage::unpin(TRLGraphicSurface* page)
{
    std::lock_guard guard(m_lock);
    m_cache.unpin(page);
}

void TRLGraphicStorage::flush()
{
    for (int i = 0; i < m_cache.size(); ++i) {
        // The caller holds m_lock.
        if (m_cache.page(i).isModified())
            writePage(m_cache.page(i));
    }
}

void TRLGraphicStorage::Clear()
{
    std::lock_guard guard(m_lock);
    // Read before taken is reset below.
    const bool readerTookPages = m_growth.taken > 0;
    if (m_growth.readerAttached)
        unpinUntakenPages();  // only the guards' pins are left to outlive the pages
    if (readerTookPages) {
        // What the reader took is gone: it no longer holds the preparation
        // back, and what it makes will be made again.
        m_growth.clearedAfterTaking = true;
        m_growth.readerAttached = false;
        // Wakes an AddPage waiting on the detached reader.
        m_growthChanged.notify_all();
    }
    m_growth.taken = 0;
    m_dropped = false;
    m_file.truncate();
    m_offsets.clear();
    m_cache.clear();
    m_macros.clear();
    Marks.clear();
}

}  // namespace rl
