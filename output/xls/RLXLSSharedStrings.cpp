#include "output/xls/RLXLSSharedStrings.h"

#include "output/xls/RLBiffWriter.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

namespace rl {

namespace {

constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kExtSst = 0x00FF;
constexpr int kHeaderSize = 4;
// A record's header and data together.
constexpr int kMaxRecord = kHeaderSize + TRLBiffWriter::kMaxData;
// Records are handed on once this many bytes wait.
constexpr qsizetype kSinkChunk = 64 * 1024;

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
    const QString held = singleByteText(text);
    const auto size = static_cast<std::uint32_t>(held.size());
    QFile& file = m_file.file();
    if (file.write(reinterpret_cast<const char*>(&size), sizeof size) != sizeof size
        || file.write(reinterpret_cast<const char*>(held.utf16()), 2 * held.size()) != 2 * held.size())
        m_file.writeFailed();
    return static_cast<int>(m_count++);
}

void TRLXLSStringSpool::rewind()
{
    if (!m_file.file().seek(0))
        m_file.readFailed();
}

QString TRLXLSStringSpool::next()
{
    QFile& file = m_file.file();
    std::uint32_t size = 0;
    if (file.read(reinterpret_cast<char*>(&size), sizeof size) != sizeof size)
        m_file.readFailed();
    QString text(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (file.read(reinterpret_cast<char*>(text.data()), 2 * text.size()) != 2 * text.size())
        m_file.readFailed();
    return text;
}

void writeSharedStrings(TRLXLSStringSpool& strings, qint64 start, const TRLRecordSink& sink)
{
    if (strings.count() == 0)
        return;
    SstBuilder(start, sink).write(strings);
}

}  // namespace rl
