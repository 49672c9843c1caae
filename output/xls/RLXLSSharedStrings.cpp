#include "output/xls/RLXLSSharedStrings.h"

#include "output/xls/RLBiffWriter.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rl {

namespace {

constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kExtSst = 0x00FF;
constexpr int kHeaderSize = 4;
// A record's header and data together.
constexpr int kMaxRecord = kHeaderSize + TRLBiffWriter::kMaxData;
// Records are handed on once this many bytes wait.
constexpr qsizetype kSinkChunk = 64 * 1024;
constexpr qsizetype kMaxStringLength = 0xFFFF;

// Where a bucket of strings starts: its stream offset and its offset within
// the record that holds it, from that record's header.
struct BucketStart {
    std::uint32_t streamOffset;
    std::uint16_t recordOffset;
};

// Excel reads at most 128 buckets; the bucket grows once 8 a bucket would
// make more ([MS-XLS] 2.4.107).
int stringsPerBucket(qsizetype count)
{
    return count < 1024 ? 8 : static_cast<int>(1 + count / 128);
}

// Builds SST data across records: a new CONTINUE record whenever the
// current one is full.
class SstBuilder {
public:
    SstBuilder(qint64 start, const TRLRecordSink& sink) : m_start(start), m_sink(sink) {}

    void write(TRLXLSStringSpool& strings)
    {
        const qsizetype count = strings.count();
        const int perBucket = stringsPerBucket(count);
        m_out.begin(kSst);
        m_out.u32(static_cast<std::uint32_t>(count))   // cstTotal
            .u32(static_cast<std::uint32_t>(count));  // cstUnique
        m_used = kHeaderSize + 8;
        strings.rewind();
        for (qsizetype i = 0; i < count; ++i) {
            if (room() <= 4)
                startContinue();
            if (i % perBucket == 0)
                m_buckets.push_back(BucketStart{static_cast<std::uint32_t>(m_start + m_out.size()),
                                                static_cast<std::uint16_t>(m_used)});
            writeString(strings.next());
        }
        m_out.end();
        writeExtSst(perBucket);
        handOn();
    }

private:
    int room() const { return kMaxRecord - m_used; }

    void startContinue()
    {
        m_out.end();
        if (m_out.size() >= kSinkChunk)
            handOn();
        m_out.begin(TRLBiffWriter::kContinue);
        m_used = kHeaderSize;
    }

    void handOn()
    {
        m_sink(m_out.bytes());
        m_start += m_out.size();
        m_out.clear();
    }

    void writeString(const QString& text)
    {
        m_out.u16(static_cast<std::uint16_t>(text.size())).u8(TRLBiffWriter::kUtf16);
        m_used += 3;
        qsizetype done = 0;
        for (;;) {
            const qsizetype piece = std::min<qsizetype>(text.size() - done, room() / 2);
            m_out.utf16(QStringView(text).sliced(done, piece));
            m_used += static_cast<int>(piece * 2);
            done += piece;
            if (done == text.size())
                break;
            // A string carried on into a CONTINUE record repeats its flags.
            startContinue();
            m_out.u8(TRLBiffWriter::kUtf16);
            m_used += 1;
        }
    }

    void writeExtSst(int perBucket)
    {
        m_out.begin(kExtSst);
        m_out.u16(static_cast<std::uint16_t>(perBucket));
        for (const BucketStart& bucket : m_buckets)
            m_out.u32(bucket.streamOffset).u16(bucket.recordOffset).u16(0);
        m_out.end();
    }

    qint64 m_start;  // the stream offset of m_out's first byte
    const TRLRecordSink& m_sink;
    TRLBiffWriter m_out;
    int m_used = 0;
    std::vector<BucketStart> m_buckets;
};

}  // namespace

int TRLXLSStringSpool::add(const QString& text)
{
    // The string's length is a 16-bit count: a longer text keeps what it can
    // rather than wrapping the count and breaking the table.
    const QString held = singleByteText(text).left(kMaxStringLength);
    const auto size = static_cast<std::uint32_t>(held.size());
    m_pending.append(reinterpret_cast<const char*>(&size), sizeof size);
    m_pending.append(reinterpret_cast<const char*>(held.utf16()), 2 * held.size());
    if (m_pending.size() >= kSinkChunk)
        writePending();
    return static_cast<int>(m_count++);
}

void TRLXLSStringSpool::writePending()
{
    if (m_file.file().write(m_pending) != m_pending.size())
        m_file.writeFailed();
    m_pending.resize(0);  // keeps its room for the next piece
}

void TRLXLSStringSpool::rewind()
{
    writePending();
    if (!m_file.file().seek(0))
        m_file.readFailed();
    m_read.clear();
    m_readAt = 0;
}

void TRLXLSStringSpool::readAhead(qsizetype count)
{
    if (m_read.size() - m_readAt >= count)
        return;
    m_read.remove(0, m_readAt);
    m_readAt = 0;
    const qsizetype wanted = std::max(count - m_read.size(), kSinkChunk);
    const qsizetype had = m_read.size();
    m_read.resize(had + wanted);
    const qint64 got = m_file.file().read(m_read.data() + had, wanted);
    if (got < count - had)
        m_file.readFailed();
    m_read.resize(had + got);
}

QString TRLXLSStringSpool::next()
{
    std::uint32_t size = 0;
    readAhead(sizeof size);
    std::memcpy(&size, m_read.constData() + m_readAt, sizeof size);
    m_readAt += sizeof size;
    const qsizetype bytes = 2 * qsizetype(size);
    readAhead(bytes);
    QString text(static_cast<qsizetype>(size), Qt::Uninitialized);
    std::memcpy(text.data(), m_read.constData() + m_readAt, std::size_t(bytes));
    m_readAt += bytes;
    return text;
}

void writeSharedStrings(TRLXLSStringSpool& strings, qint64 start, const TRLRecordSink& sink)
{
    if (strings.count() == 0)
        return;
    SstBuilder(start, sink).write(strings);
}

}  // namespace rl
