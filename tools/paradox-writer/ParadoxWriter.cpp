/*
 * Writes a Paradox table from values given in code. The constructor lays the fields out end to end
 * and works out the record size and key size. addRecord encodes each value into a zero-filled
 * fixed-size record appended to m_records; blob payloads too long for their leader go to m_blobs.
 * tableBytes sorts the records by their key bytes (recordOrder), groups them into blocks
 * (blocks()) and writes the header and a linked chain of data blocks. indexBytes rebuilds the same
 * order and layout to collect each block's first key for buildPrimaryIndex. Both recompute from
 * the current records, so every record must be added before bytes are taken or write is called.
 */
#include "tools/paradox-writer/ParadoxWriter.h"

#include "platform/db/BlobPayload.h"
#include "platform/db/FieldEncoder.h"
#include "platform/db/TableFiles.h"
#include "tools/paradox-writer/HeaderBuilder.h"
#include "tools/paradox-writer/IndexBuilder.h"
#include "tools/paradox-writer/LittleEndian.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace rl::paradox_writer {

namespace {

using platform::paradox::FieldInfo;
using platform::paradox::isBlob;

constexpr qsizetype formattedMemoDescriptors = 36;

FieldInfo describe(const WriterField& field, int offset)
{
    FieldInfo info;
    info.name = field.name;
    info.kind = field.kind;
    info.offset = offset;
    // For a BCD field, the given size is its count of decimals, so it is copied to decimals. Any
    // kind with a positive fixed size takes that size in the record instead of the given one.
    const int fixed = platform::paradox::fixedFieldSize(field.kind);
    info.size = fixed > 0 ? fixed : field.size;
    info.decimals = field.kind == FieldKind::Bcd ? field.size : 0;
    return info;
}

[[noreturn]] void reject(const FieldInfo& field, const char* what)
{
    throw std::invalid_argument(field.name.toStdString() + ": " + what);
}

// The payload of a formatted memo holding plain text and no formatting runs.
QByteArray formattedMemoFromText(const QByteArray& text)
{
    // The payload is an 8-byte prefix followed by formattedMemoDescriptors zero bytes, then the
    // text and a terminating zero. The second word counts the text plus that zero. For example,
    // "abc" gives a length of 4 and a 48-byte payload.
    QByteArray blob(8 + formattedMemoDescriptors, '\0');
    putU32(blob, 0, 7);
    putU32(blob, 4, static_cast<std::uint32_t>(text.size() + 1));
    return blob + text + '\0';
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

ParadoxWriter::ParadoxWriter(std::vector<WriterField> fields, WriterOptions options)
    : m_options(std::move(options)), m_codePage(platform::paradox::CodePage::forNumber(m_options.codePage))
{
    // forNumber yields no value for a code page it does not know, and that case is rejected here.
    if (fields.empty() || !m_codePage)
        throw std::invalid_argument("a table needs fields and a known code page");
    int offset = 0;
    for (const WriterField& field : fields) {
        m_fields.push_back(describe(field, offset));
        offset += m_fields.back().size;
    }
    m_recordSize = offset;
    // keyFieldCount is capped at the number of fields. Because the fields start at offset 0, the
    // key is the first m_keySize bytes of every record. For example, fields of 4, 10 and 20 bytes
    // with two key fields give a key size of 14.
    const int keyFields = std::min<int>(m_options.keyFieldCount, static_cast<int>(m_fields.size()));
    m_keySize = keyFields > 0 ? m_fields[keyFields - 1].offset + m_fields[keyFields - 1].size : 0;
}

void ParadoxWriter::addRecord(const QVariantList& values)
{
    if (values.size() != qsizetype(m_fields.size()))
        throw std::invalid_argument("one value per field is needed");
    const qsizetype start = m_records.size();
    // The record is zero-filled first, so a field that the encoders leave alone, such as an empty
    // blob, stays all zeros.
    m_records.resize(start + m_recordSize, '\0');
    auto* record = reinterpret_cast<unsigned char*>(m_records.data() + start);
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        encodeValue(m_fields[i], values[i], record);
    ++m_recordCount;
}

void ParadoxWriter::encodeValue(const FieldInfo& field, const QVariant& value, unsigned char* record)
{
    if (isBlob(field.kind))
        return encodeBlob(field, value, record);
    if (!platform::paradox::encodeFixedField(field, value, *m_codePage, record))
        reject(field, "value does not fit the field");
    // Keeps the highest auto-increment value given, which the header stores as the last one
    // issued. Null values are skipped.
    if (field.kind == FieldKind::AutoIncrement && !value.isNull())
        m_autoIncrement = std::max(m_autoIncrement, value.toInt());
}

QByteArray ParadoxWriter::blobPayload(const FieldInfo& field, const QVariant& value) const
{
    if (field.kind == FieldKind::Memo || field.kind == FieldKind::FormattedMemo) {
        const auto text = m_codePage->encode(value.toString());
        if (!text)
            reject(field, "text not in the code page");
        // A memo stores the encoded text as it is. A formatted memo is wrapped in a payload unless
        // it is empty, and an empty payload stores nothing.
        return field.kind == FieldKind::Memo || text->isEmpty() ? *text : formattedMemoFromText(*text);
    }
    const QByteArray data = value.toByteArray();
    return field.kind == FieldKind::Graphic && !data.isEmpty()
               ? platform::paradox::graphicBlobFromPicture(data) : data;
}

void ParadoxWriter::encodeBlob(const FieldInfo& field, const QVariant& value, unsigned char* record)
{
    const QByteArray blob = blobPayload(field, value);
    // An empty payload leaves the field as the zeros set by addRecord.
    if (blob.isEmpty())
        return;
    unsigned char* bytes = record + field.offset;
    // Ten bytes follow the leader: a 4-byte pointer at the leader's end, a 4-byte length after it
    // and a 2-byte modification number.
    const int leader = field.size - platform::paradox::blobPointerSize;
    std::uint32_t pointer = 0;
    unsigned modification = 0;
    // Only a payload longer than the leader goes into the .MB. A shorter one fits in the leader
    // whole, with pointer 0. For example, a 20-byte field has a 10-byte leader, and an 8-byte
    // payload stays inline with length 8.
    if (blob.size() > leader) {
        pointer = m_blobs.add(blob);
        modification = 1;
    }
    // The leader keeps the start of the data; of a graphic, the picture's.
    const QByteArray shown = field.kind == FieldKind::Graphic && blob.size() > leader
                                 ? platform::paradox::pictureFromGraphicBlob(blob) : blob;
    std::memcpy(bytes, shown.constData(), std::min<qsizetype>(leader, shown.size()));
    qToLittleEndian<quint32>(pointer, bytes + leader);
    qToLittleEndian<quint32>(static_cast<quint32>(blob.size()), bytes + leader + 4);
    qToLittleEndian<quint16>(static_cast<quint16>(modification), bytes + leader + 8);
}

std::vector<int> ParadoxWriter::recordOrder() const
{
    std::vector<int> order(m_recordCount);
    std::iota(order.begin(), order.end(), 0);
    if (m_keySize > 0) {
        const char* base = m_records.constData();
        // Records are compared by the raw bytes of their keys. The sort is stable, so records with
        // equal keys keep the order they were added in. A table without a key keeps the order of
        // addition.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return std::memcmp(base + qsizetype(a) * m_recordSize, base + qsizetype(b) * m_recordSize,
                               m_keySize) < 0;
        });
    }
    return order;
}

// How the records are laid out in data blocks: chain position i holds the
// records from i x perBlock on and lives in block number physical(i).
struct ParadoxWriter::Blocks {
    int perBlock = 0;
    int count = 0;
    bool reversed = false;
    // For example, with count 3 and reversed placement, chain positions 0, 1 and 2 live in blocks
    // 3, 2 and 1; without reversal they live in blocks 1, 2 and 3.
    int physical(int i) const { return reversed ? count - i : i + 1; }
};

ParadoxWriter::Blocks ParadoxWriter::blocks() const
{
    Blocks layout;
    // Six bytes of each block hold its header. For example, a 4 KiB block with 100-byte records
    // holds 40 records, and no records give 0 blocks.
    layout.perBlock = static_cast<int>((m_options.blockSizeKiB * 1024 - 6) / m_recordSize);
    layout.count = (m_recordCount + layout.perBlock - 1) / layout.perBlock;
    layout.reversed = m_options.reverseBlockPlacement;
    // Block numbers are stored in 16 bits.
    if (layout.count > 0xFFFF)
        throw std::invalid_argument("too many records for the block size");
    return layout;
}

QByteArray ParadoxWriter::tableBytes(const QString& tableName) const
{
    const qsizetype blockSize = m_options.blockSizeKiB * 1024;
    const Blocks layout = blocks();
    const int count = layout.count;
    // The first and last blocks are the physical numbers of the chain's ends, or 0 for an empty
    // table.
    const BlockLayout header{m_recordCount, count, count ? layout.physical(0) : 0,
                             count ? layout.physical(count - 1) : 0, m_autoIncrement};
    QByteArray file = buildTableHeader(m_fields, m_options, tableName, header);
    const qsizetype headerSize = file.size();
    file.resize(headerSize + count * blockSize, '\0');
    const std::vector<int> order = recordOrder();
    for (int i = 0; i < count; ++i) {
        // Block numbers start at 1, so block n starts (n - 1) block sizes after the header.
        const qsizetype at = headerSize + (layout.physical(i) - 1) * blockSize;
        const int first = i * layout.perBlock;
        const int records = std::min(layout.perBlock, m_recordCount - first);
        // Links use physical block numbers, and 0 ends the chain in either direction.
        putU16(file, at, i + 1 < count ? layout.physical(i + 1) : 0);  // next block
        putU16(file, at + 2, i > 0 ? layout.physical(i - 1) : 0);      // previous block
        // For example, 40 records of 100 bytes store 3900.
        putU16(file, at + 4, (records - 1) * m_recordSize);            // additional data size
        for (int r = 0; r < records; ++r)
            std::memcpy(file.data() + at + 6 + qsizetype(r) * m_recordSize,
                        m_records.constData() + qsizetype(order[first + r]) * m_recordSize, m_recordSize);
    }
    return file;
}

QByteArray ParadoxWriter::indexBytes() const
{
    const int keyFields = std::min<int>(m_options.keyFieldCount, static_cast<int>(m_fields.size()));
    if (keyFields <= 0)
        return {};
    const Blocks layout = blocks();
    const std::vector<int> order = recordOrder();
    std::vector<BlockKey> firstKeys;
    for (int i = 0; i < layout.count; ++i) {
        const int first = i * layout.perBlock;
        // The first record of each block in sorted order supplies the key. blocks() and
        // recordOrder are the same ones tableBytes uses, so these keys match the written blocks.
        const char* record = m_records.constData() + qsizetype(order[first]) * m_recordSize;
        firstKeys.push_back({QByteArray(record, m_keySize), layout.physical(i),
                             std::min(layout.perBlock, m_recordCount - first)});
    }
    const std::vector<FieldInfo> key(m_fields.begin(), m_fields.begin() + keyFields);
    return buildPrimaryIndex(key, m_options, firstKeys);
}

void ParadoxWriter::write(const QString& path) const
{
    const QFileInfo info(path);
    // The header receives the file name part of the path as the table's name.
    writeFile(path, tableBytes(info.fileName()));
    if (m_options.keyFieldCount > 0 && m_options.primaryIndex)
        writeFile(platform::paradox::indexFileName(path), indexBytes());
    // The .MB is written whenever any field is a blob, even if no payload was stored in it.
    const bool hasBlobs = std::any_of(m_fields.begin(), m_fields.end(),
                                      [](const FieldInfo& f) { return isBlob(f.kind); });
    if (hasBlobs)
        writeFile(platform::paradox::blobFileName(path), m_blobs.bytes());
}

}  // namespace rl::paradox_writer
