#pragma once

#include "platform/db/CodePage.h"
#include "platform/db/TableHeader.h"
#include "tools/paradox-writer/BlobFileBuilder.h"
#include "tools/paradox-writer/WriterTypes.h"

#include <QVariantList>

#include <vector>

namespace rl::paradox_writer {

// Writes one Paradox table (.DB, and .MB when it has blob fields) for tests
// and the demonstration database. Records are added with one value per field:
// QString for alpha and memo text, QDate, QTime, QDateTime, numbers, bool,
// decimal text for BCD, QByteArray for bytes, binary and OLE data, and the
// picture file of a graphic field. A null QVariant writes a null value.
class ParadoxWriter {
public:
    explicit ParadoxWriter(std::vector<WriterField> fields, WriterOptions options = {});

    // Raises std::invalid_argument when a value does not fit its field.
    void addRecord(const QVariantList& values);

    // Writes the table at path (its .MB beside it). A keyed table is written
    // in the order of its key. Raises std::runtime_error when a file cannot
    // be written.
    void write(const QString& path) const;

    // The bytes write() would store, for tests that damage them.
    QByteArray tableBytes(const QString& tableName) const;
    QByteArray blobBytes() const { return m_blobs.bytes(); }
    // The primary index of a keyed table; empty for an unkeyed one.
    QByteArray indexBytes() const;

private:
    void encodeValue(const platform::paradox::FieldInfo& field, const QVariant& value, unsigned char* record);
    void encodeBlob(const platform::paradox::FieldInfo& field, const QVariant& value, unsigned char* record);
    QByteArray blobPayload(const platform::paradox::FieldInfo& field, const QVariant& value) const;
    std::vector<int> recordOrder() const;
    struct Blocks;
    Blocks blocks() const;

    std::vector<platform::paradox::FieldInfo> m_fields;
    WriterOptions m_options;
    std::optional<platform::paradox::CodePage> m_codePage;
    int m_recordSize = 0;
    int m_keySize = 0;
    int m_recordCount = 0;
    int m_autoIncrement = 0;
    QByteArray m_records;
    BlobFileBuilder m_blobs;
};

}  // namespace rl::paradox_writer
