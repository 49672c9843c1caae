/*
 * Keeps cached pages in a vector, oldest first, each with a pin count. Eviction always takes the
 * first unpinned entry and writes it back only when it was modified. Pins taken before clear are
 * tracked in a second list so that unpin still finds the page, which is destroyed when its count
 * reaches zero.
 */
#include "pages/RLPageCache.h"

#include <algorithm>

namespace rl {

TRLGraphicSurface* TRLPageCache::find(int storeIndex) const
{
    for (const Entry& entry : m_entries) {
        if (entry.page->storeIndex() == storeIndex)
            return entry.page.get();
    }
    return nullptr;
}

void TRLPageCache::put(std::unique_ptr<TRLGraphicSurface> page, const WriteBack& writeBack)
{
    // Back to the capacity once pages grown past it are no longer in use.
    while (size() >= kCapacity && evictOldest(writeBack)) {
    }
    m_entries.push_back({std::move(page), 0});
}

void TRLPageCache::append(std::unique_ptr<TRLGraphicSurface> page)
{
    m_entries.push_back({std::move(page), 0});
}

void TRLPageCache::trim(const WriteBack& writeBack)
{
    // Unlike put, this evicts only while the cache is strictly above capacity.
    while (size() > kCapacity && evictOldest(writeBack)) {
    }
}

bool TRLPageCache::evictOldest(const WriteBack& writeBack)
{
    const auto oldest = std::find_if(m_entries.begin(), m_entries.end(),
                                     [](const Entry& entry) { return entry.pins == 0; });
    if (oldest == m_entries.end())
        return false;
    if (oldest->page->isModified())
        writeBack(*oldest->page);
    m_entries.erase(oldest);
    return true;
}

TRLPageCache::Entry* TRLPageCache::entryOf(const TRLGraphicSurface* page)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [page](const Entry& entry) { return entry.page.get() == page; });
    return found == m_entries.end() ? nullptr : &*found;
}

void TRLPageCache::pin(TRLGraphicSurface* page)
{
    if (Entry* entry = entryOf(page))
        ++entry->pins;
}

void TRLPageCache::unpin(TRLGraphicSurface* page)
{
    // Unpinning a cached page whose count is already zero falls through to the cleared list and
    // finds nothing there.
    if (Entry* entry = entryOf(page); entry && entry->pins > 0) {
        --entry->pins;
        return;
    }
    const auto cleared = std::find_if(m_clearedInUse.begin(), m_clearedInUse.end(),
                                      [page](const Entry& entry) { return entry.page.get() == page; });
    if (cleared != m_clearedInUse.end() && --cleared->pins == 0)
        m_clearedInUse.erase(cleared);
}

void TRLPageCache::clear()
{
    for (Entry& entry : m_entries) {
        if (entry.pins > 0)
            m_clearedInUse.push_back(std::move(entry));
    }
    m_entries.clear();
}

}  // namespace rl
