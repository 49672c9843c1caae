#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace rl::platform {

// A decoded picture: a Windows bitmap or icon, or any other image a control
// was given (which is kept as a bitmap).
struct Picture {
    enum class Kind { Bitmap, Icon };
    Kind kind = Kind::Bitmap;
    QImage image;
};

// The Data of an image object: "NIL" for no picture, "BMP" and a Windows
// bitmap file, or "ICO" and a Windows icon file.
QByteArray encodePicture(const std::optional<Picture>& picture);

// The picture held by image-object Data. Empty Data, "NIL", an unknown tag and
// a file that cannot be read all give no picture.
std::optional<Picture> decodePicture(const QByteArray& data);

// The picture in a file's bytes as a graphic field stores them (a Windows
// bitmap in the shop's tables), or a null image when they cannot be read.
QImage readPictureFile(const QByteArray& file);

}  // namespace rl::platform
