/*
 * Converts between stored blob payloads and their contents. A graphic blob is unwrapped from, or
 * wrapped in, an 8-byte prefix of four mark bytes and a little-endian length. A formatted memo
 * yields its plain text bytes. Data that does not match comes back unchanged, or as nullopt.
 */
#include "platform/db/BlobPayload.h"

#include <QtEndian>

namespace rl::platform::paradox {

namespace {

constexpr qsizetype graphicPrefixSize = 8;
constexpr char graphicMark[] = {1, 0, 0, 1};
constexpr qsizetype formattedTextStart = 44;
constexpr quint32 formattedMemoMark = 7;

}  // namespace

QByteArray pictureFromGraphicBlob(const QByteArray& blob)
{
    if (blob.size() < graphicPrefixSize || !blob.startsWith(QByteArrayView(graphicMark, 4)))
        return blob;
    const quint32 length = qFromLittleEndian<quint32>(blob.constData() + 4);
    // The prefix must give exactly the bytes that follow it; otherwise the whole blob is returned
    // untouched.
    if (length != quint64(blob.size() - graphicPrefixSize))
        return blob;
    return blob.mid(graphicPrefixSize);
}

QByteArray graphicBlobFromPicture(const QByteArray& picture)
{
    QByteArray blob(QByteArrayView(graphicMark, 4).toByteArray());
    char length[4];
    qToLittleEndian<quint32>(static_cast<quint32>(picture.size()), length);
    blob.append(length, 4);
    return blob + picture;
}

std::optional<QByteArray> plainTextOfFormattedMemo(const QByteArray& blob)
{
    if (blob.size() < formattedTextStart || qFromLittleEndian<quint32>(blob.constData()) != formattedMemoMark)
        return std::nullopt;
    const quint32 withNul = qFromLittleEndian<quint32>(blob.constData() + 4);
    // The count includes the closing NUL, so zero is rejected. A count of 6 gives the 5 bytes from
    // offset 44, and the NUL is dropped.
    if (withNul < 1 || withNul > quint64(blob.size() - formattedTextStart))
        return std::nullopt;
    return blob.mid(formattedTextStart, withNul - 1);
}

}  // namespace rl::platform::paradox
