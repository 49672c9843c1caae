// The report file (".rpf"): every page of a store in one file.
#include "pages/RLGraphicStorage.h"

#include "common/RLError.h"
#include "common/RLFileErrors.h"
#include "pages/RLByteStream.h"

#include <QFile>
#include <QIODevice>

namespace rl {

namespace {

constexpr char kSignature[] = "RLGraphicStorage3\x1A";
constexpr qsizetype kSignatureSize = sizeof(kSignature) - 1;

void writeAll(QIODevice& stream, const QByteArray& bytes)
{
    if (stream.write(bytes) != bytes.size())
        throw RLError(writeErrorText(stream));
}

}  // namespace

void TRLGraphicStorage::SaveToStream(QIODevice& stream)
{
    std::lock_guard guard(m_lock);
    flush();
    const qint64 start = stream.isSequential() ? 0 : stream.pos();

    QByteArray head;
    TRLByteWriter out(head);
    out.writeBytes(QByteArrayView(kSignature, kSignatureSize));
    out.writeInt32(static_cast<std::int32_t>(m_macros.lines().size()));
    for (const QString& line : m_macros.lines())
        out.writeWin1252String(line);
    out.writeInt32(static_cast<std::int32_t>(m_offsets.size()));
    // The position table: where each page record's length field will be.
    qint64 position = start + out.size() + 4 * static_cast<qint64>(m_offsets.size());
    for (const qint64 offset : m_offsets) {
        out.writeInt32(static_cast<std::int32_t>(position));
        position += m_file.recordSize(offset);
    }
    out.finish();
    writeAll(stream, head);

    for (const qint64 offset : m_offsets) {
        QByteArray record;
        TRLByteWriter(record).writeString(m_file.readRecord(offset));
        writeAll(stream, record);
    }
}

void TRLGraphicStorage::SaveToFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RLError(fileName + QStringLiteral(": ") + writeErrorText(file));
    SaveToStream(file);
    if (!file.flush())
        throw RLError(fileName + QStringLiteral(": ") + writeErrorText(file));
}

}  // namespace rl
