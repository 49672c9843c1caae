#pragma once

#include "platform/db/BlobFile.h"
#include "platform/db/ByteView.h"
#include "platform/db/TableHeader.h"

#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace rl::platform::paradox {

// One Paradox table read into memory: its header, the raw bytes of every
// record in record order, and its blob file. Values are decoded on request.
// Nothing is ever written back.
class ParadoxTable {
public:
    // Reads the .DB file at path and, when the table has blob fields, the .MB
    // file beside it. codePageOverride, when non-zero, replaces the code page
    // the header names. Raises ParadoxError when a file is missing, damaged,
    // encrypted or not a table.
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

    int recordCount() const { return static_cast<int>(m_recordOffsets.size()); }
    const unsigned char* record(int index) const { return m_file.at(m_recordOffsets[index]); }

    // The value of one field of one record, decoded as decodeFixedField says;
    // memo and formatted memo give their text (QString), binary and OLE their
    // bytes, graphic its picture (QByteArray). Null is a null QVariant.
    // Raises ParadoxError for a damaged value or blob.
    QVariant value(int record, int field) const;

private:
    QVariant blobValue(int record, const FieldInfo& field) const;
    QByteArray blobBytes(int record, const FieldInfo& field) const;

    ByteView m_file;
    TableHeader m_header;
    std::vector<qsizetype> m_recordOffsets;
    std::optional<BlobFile> m_blobs;
};

}  // namespace rl::platform::paradox
