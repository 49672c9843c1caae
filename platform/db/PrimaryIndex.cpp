/*
 * Opens a table's .PX, checks its header against the table's key fields, and descends its tree to
 * the data block where a key's records should start. open gives none for an unkeyed table, a
 * missing file or an index that fails the checks, so the table is read without it. blockFor calls
 * childOf once per level, starting at the root.
 */
#include "platform/db/PrimaryIndex.h"

#include "platform/db/ParadoxError.h"
#include "platform/db/TableFiles.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

constexpr int indexFileType = 1;
constexpr qsizetype fieldListStart = 0x58;
constexpr int deepestTree = 16;

// Index entries end in three sortable shorts; the first is the block below.
int sortableShort(const unsigned char* bytes)
{
    // The short is stored big-endian with its top bit flipped so that the bytes sort; bytes 0x80
    // 0x05 give 0x8005 ^ 0x8000 = 5.
    return ((bytes[0] << 8) | bytes[1]) ^ 0x8000;
}

}  // namespace

std::optional<PrimaryIndex> PrimaryIndex::open(const QString& tablePath, const TableHeader& table)
{
    // Only a keyed table with at least one key field can have a primary index.
    if (!table.keyed || table.keyFieldCount < 1)
        return std::nullopt;
    const QFileInfo expected(indexFileName(tablePath));
    const QString path = findFileInFolder(expected.path(), expected.fileName());
    if (path.isEmpty())
        return std::nullopt;
    try {
        return PrimaryIndex(ByteView(ReadOnlyFile::open(path, path), path), table);
    } catch (const ParadoxError&) {
        return std::nullopt;  // a table reads without its index
    }
}

PrimaryIndex::PrimaryIndex(ByteView file, const TableHeader& table)
    : m_file(std::move(file)),
      m_keyFields(table.fields.begin(), table.fields.begin() + table.keyFieldCount)
{
    m_file.require(0, fieldListStart, u"The index header"_s);
    // The key fields come first in the record, so the key ends where the last key field ends.
    m_keySize = m_keyFields.back().offset + m_keyFields.back().size;
    m_entrySize = m_file.u16(0x00);
    m_headerSize = m_file.u16(0x02);
    m_blockSize = m_file.u8(0x05) * 1024;
    m_blocks = m_file.u16(0x0C);
    m_root = m_file.u16(0x1E);
    m_levels = m_file.u8(0x20);
    const int fieldCount = m_file.i16(0x21);
    // Each check ties the header to this table: an entry is the key followed by three shorts,
    // hence the + 6, and the bounds on depth and block size limit how far a damaged header can
    // lead the descent.
    if (m_file.u8(0x04) != indexFileType || m_file.u32(0x25) != 0 || fieldCount != table.keyFieldCount
        || m_entrySize != m_keySize + 6 || m_blockSize < 1024 || m_blockSize > 32 * 1024
        || m_levels < 1 || m_levels > deepestTree || m_headerSize < fieldListStart + 2 * fieldCount)
        m_file.fail(u"is not the primary index of its table"_s);
    m_file.require(fieldListStart, 2 * qsizetype(fieldCount), u"The index fields"_s);
    for (int i = 0; i < fieldCount; ++i) {
        const FieldInfo& field = m_keyFields[i];
        const int size = field.kind == FieldKind::Bcd ? field.decimals : field.size;
        if (m_file.u8(fieldListStart + 2 * i) != int(field.kind) || m_file.u8(fieldListStart + 2 * i + 1) != size)
            m_file.fail(u"is not the primary index of its table"_s);
    }
}

int PrimaryIndex::blockFor(const KeyValues& key) const
{
    int block = m_root;
    // Each level above the lowest picks the child block to descend into; the final call reads the
    // data block number from the lowest level.
    for (int level = m_levels; level > 1; --level)
        block = childOf(block, key);
    return childOf(block, key);
}

int PrimaryIndex::childOf(qsizetype block, const KeyValues& key) const
{
    if (block < 1 || block > m_blocks)
        m_file.fail(u"the index tree points to block %1 of %2: the index is damaged"_s.arg(block).arg(m_blocks));
    const qsizetype offset = m_headerSize + (block - 1) * m_blockSize;
    m_file.require(offset, 6, [&] { return u"Index block %1"_s.arg(block); });
    const int addDataSize = m_file.i16(offset + 4);
    // The short at offset 4 counts the bytes of the entries after the first: with 16-byte entries,
    // 32 gives 32 / 16 + 1 = 3 entries, and a negative value means none.
    const int count = addDataSize < 0 ? 0 : addDataSize / m_entrySize + 1;
    if (count == 0 || 6 + qsizetype(count) * m_entrySize > m_blockSize)
        m_file.fail(u"index block %1 holds no entries: the index is damaged"_s.arg(block));
    m_file.require(offset + 6, qsizetype(count) * m_entrySize,
                   [&] { return u"The entries of index block %1"_s.arg(block); });
    int chosen = 0;
    // Entry 0 is chosen unless a later one sorts below the key, so a key below every entry still
    // gets the first entry's block.
    for (int i = 1; i < count; ++i) {
        if (compareToKey(m_keyFields, m_file.at(offset + 6 + qsizetype(i) * m_entrySize, m_keySize), key) >= 0)
            break;
        chosen = i;
    }
    return sortableShort(m_file.at(offset + 6 + qsizetype(chosen) * m_entrySize + m_keySize, 2));
}

}  // namespace rl::platform::paradox
