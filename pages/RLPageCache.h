#pragma once

#include "pages/RLGraphicSurface.h"

#include <functional>
#include <memory>
#include <vector>

namespace rl {

// The few page surfaces a store keeps in memory, oldest first. A page in use
// by a reader is pinned and never evicted: when every page is pinned the
// cache grows past its capacity for a while rather than destroy a page that
// is being drawn.
class TRLPageCache {
public:
    static constexpr int kCapacity = 5;
    using WriteBack = std::function<void(TRLGraphicSurface&)>;

    TRLGraphicSurface* find(int storeIndex) const;
    // Appends page; when the cache is full, the oldest unpinned pages leave
    // it first, written back through writeBack when they were modified.
    void put(std::unique_ptr<TRLGraphicSurface> page, const WriteBack& writeBack);
    // Appends page without making room: trim does that later.
    void append(std::unique_ptr<TRLGraphicSurface> page);
    // Lets the oldest unpinned pages go until the cache is within its
    // capacity, as put does.
    void trim(const WriteBack& writeBack);
    void pin(TRLGraphicSurface* page);
    void unpin(TRLGraphicSurface* page);
    // Empties the cache. A page still pinned is no longer found but lives on
    // until its last pin goes.
    void clear();

    int size() const { return static_cast<int>(m_entries.size()); }
    TRLGraphicSurface& page(int position) const { return *m_entries.at(static_cast<std::size_t>(position)).page; }

private:
    struct Entry {
        std::unique_ptr<TRLGraphicSurface> page;
        int pins = 0;
    };
    bool evictOldest(const WriteBack& writeBack);
    Entry* entryOf(const TRLGraphicSurface* page);

    std::vector<Entry> m_entries;
    std::vector<Entry> m_clearedInUse;
};

}  // namespace rl
