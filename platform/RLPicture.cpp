#include "platform/RLPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

namespace rl::platform {

namespace {

constexpr qsizetype kTagLength = 3;

QByteArray fileImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return {};
    return bytes;
}

// Qt's icon reader holds every image of the file; the first is the one the
// original platform showed.
std::optional<QImage> readImage(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // A damaged header must not make the reader allocate gigabytes.
    reader.setAllocationLimit(256);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

// Where a bitmap file says its pixels begin lies inside the file. Qt's reader
// complains on the console when it does not; such a file is damaged and
// would decode to nothing anyway.
bool pixelsInside(const QByteArray& bitmapFile)
{
    constexpr qsizetype kPixelOffsetField = 10;
    if (bitmapFile.size() < kPixelOffsetField + 4)
        return false;
    return qFromLittleEndian<quint32>(bitmapFile.constData() + kPixelOffsetField) < quint64(bitmapFile.size());
}

// A picture with transparency (other than an icon) is kept as it would look
// drawn on a new white bitmap.
QImage onWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QByteArray encodedImage(const Picture& picture)
{
    if (picture.kind == Picture::Kind::Icon)
        return QByteArrayLiteral("ICO") + fileImage(picture.image, "ico");
    return QByteArrayLiteral("BMP") + fileImage(onWhite(picture.image), "bmp");
}

}  // namespace

QByteArray encodePicture(const std::optional<Picture>& picture)
{
    if (!picture || picture->image.isNull())
        return QByteArrayLiteral("NIL");
    // A picture repeated on every page (a letterhead's logo) is the same
    // image each time: encode it once per thread.
    struct LastEncoded {
        qint64 imageKey = 0;
        Picture::Kind kind = Picture::Kind::Bitmap;
        QByteArray bytes;
    };
    thread_local LastEncoded last;
    if (last.bytes.isEmpty() || last.imageKey != picture->image.cacheKey() || last.kind != picture->kind)
        last = {picture->image.cacheKey(), picture->kind, encodedImage(*picture)};
    return last.bytes;
}

QImage readPictureFile(const QByteArray& file)
{
    if (file.startsWith("BM") && !pixelsInside(file))
        return {};
    return QImage::fromData(file);
}

std::optional<Picture> decodePicture(const QByteArray& data)
{
    const QByteArray tag = data.left(kTagLength);
    const QByteArray file = data.mid(kTagLength);
    Picture::Kind kind;
    const char* format;
    if (tag == "BMP") {
        kind = Picture::Kind::Bitmap;
        format = "bmp";
    } else if (tag == "ICO") {
        kind = Picture::Kind::Icon;
        format = "ico";
    } else {
        return std::nullopt;
    }
    if (kind == Picture::Kind::Bitmap && !pixelsInside(file))
        return std::nullopt;
    std::optional<QImage> image = readImage(file, format);
    if (!image)
        return std::nullopt;
    return Picture{kind, *std::move(image)};
}

}  // namespace rl::platform
