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
    QByteArray tableBytes = readWholeFile(path);
    const QString blobPath = blobFilePath(path);
    std::optional<QByteArray> blobBytes;
    if (!blobPath.isEmpty())
        blobBytes = readWholeFile(blobPath);
    return std::make_shared<const ParadoxTable>(std::move(tableBytes), std::move(blobBytes), path,
                                                codePageOverride);
}

ParadoxTable::ParadoxTable(QByteArray tableFile, std::optional<QByteArray> blobFile, QString name,
                           int codePageOverride)
    : m_file(std::move(tableFile), name)
{
    m_header = readTableHeader(m_file, codePageOverride);
    m_recordOffsets = readRecordOffsets(m_file, m_header);
    const bool hasBlobs = std::any_of(m_header.fields.begin(), m_header.fields.end(),
                                      [](const FieldInfo& f) { return isBlob(f.kind); });
    if (hasBlobs && !blobFile)
        m_file.fail(u"has blob fields but its blob file (.MB) is missing"_s);
    if (hasBlobs)
        m_blobs.emplace(ByteView(std::move(*blobFile), blobFileName(name)));
}

int ParadoxTable::fieldIndex(const QString& name) const
{
    for (std::size_t i = 0; i < m_header.fields.size(); ++i) {
        if (m_header.fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

QVariant ParadoxTable::value(int record, int field) const
{
    const FieldInfo& info = m_header.fields[field];
    if (isBlob(info.kind))
        return blobValue(record, info);
    return decodeFixedField(info, this->record(record), codePage(), fileName());
}

QVariant ParadoxTable::blobValue(int record, const FieldInfo& field) const
{
    const QByteArray bytes = blobBytes(record, field);
    if (bytes.isEmpty())
        return {};
    switch (field.kind) {
    case FieldKind::Memo:
        return codePage().decode(bytes.constData(), bytes.size());
    case FieldKind::FormattedMemo: {
        const auto text = plainTextOfFormattedMemo(bytes);
        if (!text)
            m_file.fail(u"the formatted memo of field %1 in record %2 is damaged"_s.arg(field.name).arg(record + 1));
        return codePage().decode(text->constData(), text->size());
    }
    case FieldKind::Graphic:
        return pictureFromGraphicBlob(bytes);
    default:
        return bytes;
    }
}

QByteArray ParadoxTable::blobBytes(int record, const FieldInfo& field) const
{
    const unsigned char* bytes = this->record(record) + field.offset;
    const int leader = field.size - blobPointerSize;
    const unsigned char* pointerBytes = bytes + leader;
    const auto pointer = qFromLittleEndian<quint32>(pointerBytes);
    const auto length = qFromLittleEndian<quint32>(pointerBytes + 4);
    if (length == 0)
        return {};
    if (length <= quint32(leader))
        return QByteArray(reinterpret_cast<const char*>(bytes), length);
    return m_blobs->read(pointer, length, u"the %1 field %2 of record %3 of %4"_s
                                               .arg(fieldKindName(field.kind), field.name)
                                               .arg(record + 1)
                                               .arg(fileName()));
}

}  // namespace rl::platform::paradox
