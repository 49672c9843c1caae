/*
 * Opens a Paradox table from its files or from bytes in memory, requires the blob file when a
 * field needs one, and attaches the primary index when it opens. Values are decoded on request:
 * fixed fields through decodeFixedField, blob fields through the pointer at the field's tail,
 * which either leaves the value inline in the record or points into the blob file. Record offsets
 * for reading by position are collected once, on first use.
 */
#include "platform/db/ParadoxTable.h"

#include "platform/db/BlobPayload.h"
#include "platform/db/BlockChain.h"
#include "platform/db/FieldDecoder.h"
#include "platform/db/ParadoxError.h"
#include "platform/db/TableFiles.h"

#include <QtEndian>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

std::shared_ptr<const ParadoxTable> ParadoxTable::open(const QString& path, int codePageOverride)
{
    ByteView tableFile(ReadOnlyFile::open(path, path), path);
    const QString blobPath = blobFilePath(path);
    std::optional<ByteView> blobFile;
    if (!blobPath.isEmpty())
        blobFile.emplace(ReadOnlyFile::open(blobPath, blobFileName(path)), blobFileName(path));
    std::shared_ptr<ParadoxTable> table(new ParadoxTable(std::move(tableFile), std::move(blobFile), codePageOverride));
    // The index needs the parsed header, so it is opened after construction; open gives none
    // rather than raising, so a bad index never stops the table opening.
    table->m_index = PrimaryIndex::open(path, table->m_header);
    return table;
}

ParadoxTable::ParadoxTable(QByteArray tableFile, std::optional<QByteArray> blobFile, QString name,
                           int codePageOverride)
    : ParadoxTable(ByteView(std::move(tableFile), name),
                   blobFile ? std::optional(ByteView(std::move(*blobFile), blobFileName(name))) : std::nullopt,
                   codePageOverride)
{
}

ParadoxTable::ParadoxTable(ByteView tableFile, std::optional<ByteView> blobFile, int codePageOverride)
    : m_file(std::move(tableFile))
{
    m_header = readTableHeader(m_file, codePageOverride);
    // Window alignment needs the header's offset and block size, so it can only follow the header
    // read.
    m_file.alignWindows(m_header.headerSize, m_header.blockSize);
    const bool hasBlobs = std::any_of(m_header.fields.begin(), m_header.fields.end(),
                                      [](const FieldInfo& f) { return isBlob(f.kind); });
    // A table with blob fields cannot be read without its .MB; a table without them never keeps a
    // blob file that was given.
    if (hasBlobs && !blobFile)
        m_file.fail(u"has blob fields but its blob file (.MB) is missing"_s);
    if (hasBlobs)
        m_blobs.emplace(std::move(*blobFile));
}

int ParadoxTable::fieldIndex(const QString& name) const
{
    for (std::size_t i = 0; i < m_header.fields.size(); ++i) {
        if (m_header.fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

const std::vector<qsizetype>& ParadoxTable::recordOffsets() const
{
    // call_once lets only the first caller walk the chain while the others wait; if the walk
    // raises, the flag stays unset and the next call tries again.
    std::call_once(m_offsetsRead, [this] { m_recordOffsets = readRecordOffsets(m_file, m_header); });
    return m_recordOffsets;
}

Matches ParadoxTable::find(const KeyValues& key, bool firstOnly) const
{
    return findMatches(m_file, m_header, m_index ? &*m_index : nullptr, key, firstOnly);
}

QVariant ParadoxTable::valueAt(qsizetype offset, int field) const
{
    const FieldInfo& info = m_header.fields[field];
    if (isBlob(info.kind))
        return blobValue(offset, info);
    return decodeFixedField(info, recordAt(offset), codePage(), fileName());
}

QString ParadoxTable::recordName(qsizetype offset) const
{
    // With a 2048-byte header, 2048-byte blocks and 20-byte records, offset 4102 gives inBlocks
    // 2054, block 2, and (6 - 6) / 20 + 1 = record 1; the 6 skips the bytes that lead each block.
    const qsizetype inBlocks = offset - m_header.headerSize;
    const qsizetype block = inBlocks / m_header.blockSize + 1;
    const qsizetype index = (inBlocks % m_header.blockSize - 6) / m_header.recordSize + 1;
    return u"record %1 of block %2"_s.arg(index).arg(block);
}

QVariant ParadoxTable::blobValue(qsizetype offset, const FieldInfo& field) const
{
    const QByteArray bytes = blobBytes(offset, field);
    if (bytes.isEmpty())
        return {};
    switch (field.kind) {
    case FieldKind::Memo:
        return codePage().decode(bytes.constData(), bytes.size());
    case FieldKind::FormattedMemo: {
        const auto text = plainTextOfFormattedMemo(bytes);
        if (!text)
            m_file.fail(u"the formatted memo of field %1 in %2 is damaged"_s.arg(field.name, recordName(offset)));
        return codePage().decode(text->constData(), text->size());
    }
    case FieldKind::Graphic:
        return pictureFromGraphicBlob(bytes);
    default:
        return bytes;
    }
}

QByteArray ParadoxTable::blobBytes(qsizetype offset, const FieldInfo& field) const
{
    // The blob pointer fills the last blobPointerSize bytes of the field; the leader before it
    // holds the start of the value itself.
    const unsigned char* bytes = recordAt(offset) + field.offset;
    const int leader = field.size - blobPointerSize;
    const unsigned char* pointerBytes = bytes + leader;
    const auto pointer = qFromLittleEndian<quint32>(pointerBytes);
    const auto length = qFromLittleEndian<quint32>(pointerBytes + 4);
    if (length == 0)
        return {};
    // A value no longer than the leader is stored whole in the record: if the leader were 10
    // bytes, a 7-byte memo would be read from the record and a 30-byte one from the blob file.
    if (length <= quint32(leader))
        return QByteArray(reinterpret_cast<const char*>(bytes), length);
    return m_blobs->read(pointer, length, u"the %1 field %2 of %3 of %4"_s
                                               .arg(fieldKindName(field.kind), field.name, recordName(offset),
                                                    fileName()));
}

}  // namespace rl::platform::paradox
