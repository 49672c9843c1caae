#include "platform/db/MappedKeyPass.h"

#include "platform/db/BlockChain.h"
#include "platform/db/BusErrorGuard.h"
#include "platform/db/MappedWindow.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <system_error>

namespace rl::platform::paradox {

namespace {

// Mappings begin on a multiple of 2 MB of the file (of the window, when
// smaller): the page cache may hold a large file in folios of up to that
// size, which are then mapped with fewer faults.
constexpr qsizetype largeFolio = 2 * 1024 * 1024;

// What the pass learnt of one block.
struct ScannedBlock {
    int next = 0;
    int count = -1;      // records; -1 when not readable whole
    int firstMatch = 0;  // into the matches of its range
    int matches = 0;
};

// Reads the blocks first to last in file order, keeping for each its link
// to the next and the records that match.
class RangeScan {
public:
    RangeScan(const TableHeader& header, const KeyMatcher& matcher, int first, int last, qsizetype windowSize)
        : m_header(header), m_matcher(matcher), m_first(first), m_last(last), m_scannedTo(first),
          m_windowSize(windowSize), m_blocks(std::size_t(std::max(0, last - first + 1))) {}

    // Scans window by window while goOn() after each says so, to the end of
    // the range or of the file. False when the system refuses a mapping.
    // Raises ParadoxError when the file is found cut short.
    bool run(const ReadOnlyFile& file, const std::function<bool()>& goOn);

    bool holds(int number) const { return number >= m_first && number <= m_last; }
    bool scanned(int number) const { return number < m_scannedTo; }
    const ScannedBlock& block(int number) const { return m_blocks[std::size_t(number - m_first)]; }
    const qsizetype* matchesOf(const ScannedBlock& block) const { return m_matches.data() + block.firstMatch; }

private:
    int scanWindow(const MappedWindow& window, qsizetype before, qsizetype fileSize);
    void scanBlock(const MappedWindow& window, int number, qsizetype offset, qsizetype end);

    const TableHeader& m_header;
    const KeyMatcher& m_matcher;
    int m_first;
    int m_last;
    int m_scannedTo;
    qsizetype m_windowSize;
    std::vector<ScannedBlock> m_blocks;
    std::vector<qsizetype> m_matches;
};

bool RangeScan::run(const ReadOnlyFile& file, const std::function<bool()>& goOn)
{
    while (m_scannedTo <= m_last && blockOffset(m_header, m_scannedTo) < file.size()) {
        // One more block's length mapped holds whole the last block begun.
        const qsizetype alignment = std::max<qsizetype>(1, std::min(largeFolio, m_windowSize));
        const qsizetype start = blockOffset(m_header, m_scannedTo) / alignment * alignment;
        const MappedWindow window(file, start, start + m_windowSize + m_header.blockSize);
        if (window.empty())
            return false;
        int scannedTo = m_scannedTo;
        auto scan = [&] { scannedTo = scanWindow(window, start + m_windowSize, file.size()); };
        if (!runCatchingBusError(scan))
            file.failCutShort(window.start(), window.end() - window.start());
        if (scannedTo == m_scannedTo)
            break;  // a block that does not lie in the file
        // The last page of a file cut short reads as zeros past its new end
        // instead of faulting: what was read counts only if the file still
        // holds it now.
        const qsizetype used = std::min(blockOffset(m_header, scannedTo), file.size());
        if (const qsizetype now = file.sizeNow(); now < used)
            file.failCutShort(std::max(now, window.start()), used - std::max(now, window.start()));
        m_scannedTo = scannedTo;
        if (!goOn())
            break;
    }
    return true;
}

// Scans the blocks that begin before `before` and lie in the window (a last
// block cut short by the end of the file, when its records do not); returns
// the first block not scanned. Reads mapped memory: run it guarded.
int RangeScan::scanWindow(const MappedWindow& window, qsizetype before, qsizetype fileSize)
{
    int number = m_scannedTo;
    for (; number <= m_last; ++number) {
        const qsizetype offset = blockOffset(m_header, number);
        const qsizetype end = std::min(offset + m_header.blockSize, fileSize);
        if (offset >= before || end > window.end() || offset + dataBlockHeaderSize > end)
            break;
        scanBlock(window, number, offset, end);
    }
    return number;
}

// No object with a destructor lives here; the matches grow between two
// reads of mapped memory, never during one.
void RangeScan::scanBlock(const MappedWindow& window, int number, qsizetype offset, qsizetype end)
{
    const unsigned char* bytes = window.at(offset);
    const int count = recordsFromDataSize(std::int16_t(bytes[4] | (bytes[5] << 8)), m_header);
    if (count < 0 || offset + dataBlockHeaderSize + qsizetype(count) * m_header.recordSize > end)
        return;
    ScannedBlock& block = m_blocks[std::size_t(number - m_first)];
    block.next = bytes[0] | (bytes[1] << 8);
    block.count = count;
    block.firstMatch = int(m_matches.size());
    const unsigned char* record = bytes + dataBlockHeaderSize;
    for (int i = 0; i < count; ++i, record += m_header.recordSize) {
        if (m_matcher.matches(record))
            m_matches.push_back(offset + dataBlockHeaderSize + qsizetype(i) * m_header.recordSize);
    }
    block.matches = int(m_matches.size()) - block.firstMatch;
}

enum class ChainStop { Waiting, Ended, Unusable };

// Follows the chain from the first block through the blocks scanned so
// far, giving their matches in record order.
class ChainCursor {
public:
    explicit ChainCursor(const TableHeader& header)
        : m_header(header), m_visited(std::size_t(header.fileBlocks) + 1, false), m_next(header.firstBlock) {}

    // Goes on through the blocks the ranges have scanned; Unusable at a
    // block that is damaged, seen before or past the table's blocks, which
    // the checked pass reports or follows.
    ChainStop follow(const std::vector<const RangeScan*>& ranges, std::vector<qsizetype>& found, bool firstOnly)
    {
        while (m_next != 0) {
            if (m_next < 1 || m_next > m_header.fileBlocks || m_visited[std::size_t(m_next)])
                return ChainStop::Unusable;
            const auto range = std::find_if(ranges.begin(), ranges.end(),
                                            [&](const RangeScan* r) { return r->holds(m_next); });
            if (range == ranges.end() || !(*range)->scanned(m_next))
                return ChainStop::Waiting;
            const ScannedBlock& block = (*range)->block(m_next);
            if (block.count < 0)
                return ChainStop::Unusable;
            m_visited[std::size_t(m_next)] = true;
            const qsizetype* first = (*range)->matchesOf(block);
            found.insert(found.end(), first, first + (firstOnly ? std::min(block.matches, 1) : block.matches));
            if (firstOnly && !found.empty())
                return ChainStop::Ended;
            m_next = block.next;
        }
        return ChainStop::Ended;
    }

private:
    const TableHeader& m_header;
    std::vector<bool> m_visited;
    int m_next;
};

// Sets the flag when left, so that a second half still running stops at
// its next window before its result is waited for.
struct StopOnLeaving {
    std::atomic<bool>& stop;
    ~StopOnLeaving() { stop = true; }
};

// Scans the range on a thread of its own until done or stopped; no future
// when no thread can be had, and the range is then left to this one.
std::future<bool> scanElsewhere(RangeScan& range, const ReadOnlyFile& file, const std::atomic<bool>& stop)
{
    try {
        return std::async(std::launch::async, [&] { return range.run(file, [&] { return !stop.load(); }); });
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace

std::optional<std::vector<qsizetype>> mappedKeyPass(const ReadOnlyFile& file, const TableHeader& header,
                                                    const KeyMatcher& matcher, bool firstOnly, qsizetype splitAbove,
                                                    qsizetype windowSize)
{
    const int half = file.size() > splitAbove ? header.fileBlocks / 2 : header.fileBlocks;
    RangeScan first(header, matcher, 1, half, windowSize);
    RangeScan second(header, matcher, half + 1, header.fileBlocks, windowSize);
    std::atomic<bool> stop = false;
    std::future<bool> secondDone;
    if (half < header.fileBlocks)
        secondDone = scanElsewhere(second, file, stop);
    const StopOnLeaving stopSecond{stop};

    // The chain is followed as the first half is scanned, so that a chain
    // ending early or a first match found early ends the pass.
    ChainCursor cursor(header);
    std::vector<qsizetype> found;
    ChainStop chain = ChainStop::Waiting;
    const bool mapped = first.run(file, [&] {
        chain = cursor.follow({&first}, found, firstOnly);
        return chain == ChainStop::Waiting;
    });
    if (!mapped || chain == ChainStop::Unusable)
        return std::nullopt;
    if (chain == ChainStop::Ended)
        return found;
    if (secondDone.valid() ? !secondDone.get() : !second.run(file, [] { return true; }))
        return std::nullopt;
    if (cursor.follow({&first, &second}, found, firstOnly) != ChainStop::Ended)
        return std::nullopt;
    return found;
}

}  // namespace rl::platform::paradox
