#pragma once

#include "platform/db/BlobFile.h"
#include "platform/db/ByteView.h"
#include "platform/db/KeySearch.h"
#include "platform/db/PrimaryIndex.h"
#include "platform/db/TableHeader.h"

#include <QVariant>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace rl::platform::paradox {

// One Paradox table: its header, read at open, and its records and blobs,
// read from the files only when asked for. Records are named by their offset
// in the file; values are decoded on request. Nothing is ever written back.
class ParadoxTable {
public:
    // Opens the .DB file at path and, when the table has blob fields, the .MB
    // file beside it, reading their headers; reads the .PX beside a keyed table when there is one.
    // codePageOverride, when non-zero, replaces the code page the header
    // names. Raises ParadoxError when a file is missing, the header damaged,
    // the table encrypted or not a table.
    static std::shared_ptr<const ParadoxTable> open(const QString& path, int codePageOverride = 0);

    // The same from bytes already read; blobFile none means no .MB exists.
    ParadoxTable(QByteArray tableFile, std::optional<QByteArray> blobFile, QString name,
                 int codePageOverride = 0);

    const QString& fileName() const { return m_file.file(); }
    const TableHeader& header() const { return m_header; }
    const std::vector<FieldInfo>& fields() const { return m_header.fields; }
    const CodePage& codePage() const { return *m_header.codePage; }
    // The field of that name, compared without regard to case; -1 when none.
    int fieldIndex(const QString& name) const;

    // The record at a file offset that a chain walk or a search gave. The
    // bytes of the last two records asked for stay valid together.
    const unsigned char* recordAt(qsizetype offset) const { return m_file.at(offset, m_header.recordSize); }
    // The value of one field of one record, decoded as decodeFixedField says;
    // memo and formatted memo give their text (QString), binary and OLE their
    // bytes, graphic its picture (QByteArray). Null is a null QVariant.
    // Raises ParadoxError for a damaged value or blob.
    QVariant valueAt(qsizetype offset, int field) const;

    // The records holding key, in record order (see findMatches).
    Matches find(const KeyValues& key, bool firstOnly = false) const;
    const ByteView& bytes() const { return m_file; }

    // Records by their place in record order. The first call walks the whole
    // chain (raising ParadoxError for a damaged one); meant for reading a
    // table through, not for looking up.
    int recordCount() const { return static_cast<int>(recordOffsets().size()); }
    qsizetype recordOffset(int index) const { return recordOffsets()[index]; }
    QVariant value(int record, int field) const { return valueAt(recordOffsets()[record], field); }

private:
    ParadoxTable(ByteView tableFile, std::optional<ByteView> blobFile, int codePageOverride);
    const std::vector<qsizetype>& recordOffsets() const;
    QVariant blobValue(qsizetype offset, const FieldInfo& field) const;
    QByteArray blobBytes(qsizetype offset, const FieldInfo& field) const;
    QString recordName(qsizetype offset) const;

    ByteView m_file;
    TableHeader m_header;
    std::optional<BlobFile> m_blobs;
    std::optional<PrimaryIndex> m_index;
    mutable std::once_flag m_offsetsRead;
    mutable std::vector<qsizetype> m_recordOffsets;
};

}  // namespace rl::platform::paradox
