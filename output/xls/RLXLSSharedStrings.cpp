#include "output/xls/RLXLSSharedStrings.h"

#include "output/xls/RLBiffWriter.h"

#include <QByteArray>

#include <cstdint>

namespace rl {

namespace {

constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kExtSst = 0x00FF;
constexpr int kHeaderSize = 4;
// A record's header and data together.
constexpr int kMaxRecord = kHeaderSize + TRLBiffWriter::kMaxData;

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
    SstBuilder(TRLBiffWriter& out) : m_out(out) {}

    void write(const QStringList& texts)
    {
        const int perBucket = stringsPerBucket(texts.size());
        m_out.begin(kSst);
        m_out.u32(static_cast<std::uint32_t>(texts.size()))   // cstTotal
            .u32(static_cast<std::uint32_t>(texts.size()));  // cstUnique
        m_used = kHeaderSize + 8;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (room() <= 4)
                startContinue();
            if (i % perBucket == 0)
                m_buckets.push_back(BucketStart{static_cast<std::uint32_t>(m_out.size()),
                                                static_cast<std::uint16_t>(m_used)});
            writeString(singleByteText(texts[i]));
        }
        m_out.end();
        writeExtSst(perBucket);
    }

private:
    int room() const { return kMaxRecord - m_used; }

    void startContinue()
    {
        m_out.end();
        m_out.begin(TRLBiffWriter::kContinue);
        m_used = kHeaderSize;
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

    TRLBiffWriter& m_out;
    int m_used = 0;
    std::vector<BucketStart> m_buckets;
};

}  // namespace

TRLXLSSharedStrings collectSharedStrings(const TRLXLSWorkbook& workbook)
{
    TRLXLSSharedStrings strings;
    for (int s = 0; s < workbook.sheetCount(); ++s) {
        std::vector<int>& index = strings.index.emplace_back();
        for (const TRLXLSRange& range : workbook.sheet(s).ranges()) {
            if (range.kind == TRLXLSValueKind::Number) {
                index.push_back(-1);
                continue;
            }
            index.push_back(static_cast<int>(strings.texts.size()));
            strings.texts.push_back(range.value);
        }
    }
    return strings;
}

void writeSharedStrings(TRLBiffWriter& out, const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    SstBuilder(out).write(texts);
}

}  // namespace rl
