#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace rl::platform::paradox {

// A graphic blob is a BMP file behind an 8-byte prefix (01 00 00 01, then the
// picture's length); this returns the picture. Data without that prefix is
// returned as it is.
QByteArray pictureFromGraphicBlob(const QByteArray& blob);

// The plain text bytes of a formatted memo: the blob starts with the value 7,
// the length of the text with its closing NUL, and 36 bytes of descriptors
// before the text; rich-text runs follow it. None when the blob is not so.
std::optional<QByteArray> plainTextOfFormattedMemo(const QByteArray& blob);

// Writes the prefix of a graphic blob in front of a picture.
QByteArray graphicBlobFromPicture(const QByteArray& picture);

}  // namespace rl::platform::paradox
