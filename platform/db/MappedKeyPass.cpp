#include "platform/db/MappedKeyPass.h"

#include "platform/db/BlockChain.h"
#include "platform/db/BusErrorGuard.h"
#include "platform/db/MappedWindow.h"

#include <algorithm>
#include <cstdint>

namespace rl::platform::paradox {

namespace {

// Mapped at a time: few enough pages resident at once that the pass does
// not raise the process's peak memory by more than this, few enough calls
// to map and unmap.
constexpr qsizetype windowSize = 4 * 1024 * 1024;
constexpr qsizetype blockHeaderSize = 6;

// What the pass learnt of one block.
struct ScannedBlock {
    int next = 0;
    int count = -1;      // records; -1 when not scanned or not readable whole
    int firstMatch = 0;  // into the matches, which are in file order
    int matches = 0;
};

// Reads the blocks in file order, keeping for each its link to the next
// and the records that match.
class FileOrderScan {
public:
    FileOrderScan(const TableHeader& header, const KeyMatcher& matcher)
        : m_header(header), m_matcher(matcher), m_blocks(std::size_t(header.fileBlocks) + 1) {}

    // Scans the blocks from `from` on that lie in the window (a last block
    // cut short by the end of the file when its records do not); returns
    // the first block not scanned. Reads mapped memory: run it guarded.
    int scan(const MappedWindow& window, int from, qsizetype fileSize)
    {
        int number = from;
        for (; number <= m_header.fileBlocks; ++number) {
            const qsizetype offset = blockOffset(m_header, number);
            const qsizetype end = std::min(offset + m_header.blockSize, fileSize);
            if (end > window.end() || offset + blockHeaderSize > end)
                break;
            scanBlock(window, number, offset, end);
        }
        return number;
    }

    const ScannedBlock& block(int number) const { return m_blocks[std::size_t(number)]; }
    const std::vector<qsizetype>& matches() const { return m_matches; }

private:
    // No object with a destructor lives here; the matches grow between two
    // reads of mapped memory, never during one.
    void scanBlock(const MappedWindow& window, int number, qsizetype offset, qsizetype end)
    {
        const unsigned char* bytes = window.at(offset);
        const int count = recordsFromDataSize(std::int16_t(bytes[4] | (bytes[5] << 8)), m_header);
        if (count < 0 || offset + blockHeaderSize + qsizetype(count) * m_header.recordSize > end)
            return;
        ScannedBlock& block = m_blocks[std::size_t(number)];
        block.next = bytes[0] | (bytes[1] << 8);
        block.count = count;
        block.firstMatch = int(m_matches.size());
        const unsigned char* record = bytes + blockHeaderSize;
        for (int i = 0; i < count; ++i, record += m_header.recordSize) {
            if (m_matcher.matches(record))
                m_matches.push_back(offset + blockHeaderSize + qsizetype(i) * m_header.recordSize);
        }
        block.matches = int(m_matches.size()) - block.firstMatch;
    }

    const TableHeader& m_header;
    const KeyMatcher& m_matcher;
    std::vector<ScannedBlock> m_blocks;
    std::vector<qsizetype> m_matches;
};

enum class ChainStop { Waiting, Ended, Unusable };

// Follows the chain from the first block through the blocks scanned so
// far, giving their matches in record order.
class ChainCursor {
public:
    explicit ChainCursor(const TableHeader& header)
        : m_header(header), m_visited(std::size_t(header.fileBlocks) + 1, false), m_next(header.firstBlock) {}

    // Goes on through the blocks below scannedTo; Unusable at a block that
    // is damaged, seen before or past the table's blocks, which the checked
    // pass reports or follows.
    ChainStop follow(const FileOrderScan& scan, int scannedTo, std::vector<qsizetype>& found, bool firstOnly)
    {
        for (; m_next != 0; m_next = scan.block(m_next).next) {
            if (m_next < 1 || m_next > m_header.fileBlocks || m_visited[std::size_t(m_next)])
                return ChainStop::Unusable;
            if (m_next >= scannedTo)
                return ChainStop::Waiting;
            const ScannedBlock& block = scan.block(m_next);
            if (block.count < 0)
                return ChainStop::Unusable;
            m_visited[std::size_t(m_next)] = true;
            const auto first = scan.matches().begin() + block.firstMatch;
            found.insert(found.end(), first, first + (firstOnly ? std::min(block.matches, 1) : block.matches));
            if (firstOnly && !found.empty())
                return ChainStop::Ended;
        }
        return ChainStop::Ended;
    }

private:
    const TableHeader& m_header;
    std::vector<bool> m_visited;
    int m_next;
};

}  // namespace

std::optional<std::vector<qsizetype>> mappedKeyPass(const ReadOnlyFile& file, const TableHeader& header,
                                                    const KeyMatcher& matcher, bool firstOnly)
{
    FileOrderScan scan(header, matcher);
    ChainCursor cursor(header);
    std::vector<qsizetype> found;
    int next = 1;
    while (next <= header.fileBlocks && blockOffset(header, next) < file.size()) {
        const MappedWindow window(file, blockOffset(header, next), blockOffset(header, next) + windowSize);
        if (window.empty())
            return std::nullopt;
        int scannedTo = next;
        auto scanWindow = [&] { scannedTo = scan.scan(window, next, file.size()); };
        if (!runCatchingBusError(scanWindow))
            file.failCutShort(window.start(), window.end() - window.start());
        if (scannedTo == next)
            break;  // a block that does not lie in the file
        next = scannedTo;
        const ChainStop stop = cursor.follow(scan, next, found, firstOnly);
        if (stop != ChainStop::Waiting)
            return stop == ChainStop::Ended ? std::optional(std::move(found)) : std::nullopt;
    }
    if (cursor.follow(scan, header.fileBlocks + 1, found, firstOnly) != ChainStop::Ended)
        return std::nullopt;
    return found;
}

}  // namespace rl::platform::paradox
