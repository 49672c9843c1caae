#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace rl::test {

// A picture file (BMP) of one colour, as a graphic field holds it.
inline QByteArray bmpPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Bytes of every value in turn, NULs and backslashes included.
inline QByteArray binaryOf(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7) % 256);
    return bytes;
}

}  // namespace rl::test
