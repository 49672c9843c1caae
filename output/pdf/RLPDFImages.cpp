/*
 * Writes each picture a document shows as one image XObject and hands back its image number.
 * imageFor looks a picture up by its bytes, decodes it only when new, flattens it onto an opaque
 * RGB bitmap and writes it in the table's encoding. The hex form streams the pixels as text and
 * records its length in a separate object written after the stream; the Flate form passes the
 * packed RGB bytes to writeFlateStream. m_objects grows by one per written image, so its size is
 * the new image's number.
 */
#include "output/pdf/RLPDFImages.h"

#include "common/RLTextUtils.h"
#include "output/pdf/RLPDFFlate.h"
#include "output/pdf/RLPDFObjectWriter.h"
#include "platform/RLPicture.h"

#include <QImage>
#include <QPainter>

#include <array>

namespace rl::pdf {

namespace {

// A break comes once a line reaches 80 digits; at six digits a pixel that happens after 14 pixels
// (84 digits), 13 pixels giving only 78.
constexpr int kDigitsPerLine = 80;

// An icon is drawn onto an opaque bitmap, its transparent parts white.
QImage opaqueImage(const platform::Picture& picture)
{
    // A bitmap only changes format; any other picture is drawn over white, so its transparent
    // parts come out white.
    if (picture.kind == platform::Picture::Kind::Bitmap)
        return picture.image.convertToFormat(QImage::Format_RGB32);
    QImage image(picture.image.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture.image);
    return image;
}

}  // namespace

void writeHexPixels(const QImage& image, ObjectWriter& writer)
{
    Bytes& out = writer.buffer();
    int digitsOnLine = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            for (const int component : {qRed(row[x]), qGreen(row[x]), qBlue(row[x])}) {
                const std::array<char, 2> hex = byteToHex(static_cast<std::uint8_t>(component));
                out.append(hex.data(), 2);
            }
            digitsOnLine += 6;
            if (digitsOnLine >= kDigitsPerLine) {
                out.append("\r\n", 2);
                digitsOnLine = 0;
            }
        }
        // Checked once per row, which keeps the pending bytes bounded for a large image.
        writer.flushIfFull();
    }
    // Ends a partly filled last line so the ">" marker stands on its own line.
    if (digitsOnLine > 0)
        writer.writeLine();
    writer.writeLine(">");
}

// Decoding failures return 0 and are not cached, so the same bytes are decoded again on the next
// request.
int ImageTable::imageFor(const QByteArray& data, ObjectWriter& writer)
{
    // The bytes decide, not a checksum of them: two pictures that merely
    // share a checksum are both written, and comparing a page's copy of the
    // logo with the one written costs far less than checksumming every copy.
    for (const CachedImage& cached : m_cache) {
        // A page still in memory shares the very bytes the logo was drawn from.
        const bool same = cached.data.size() == data.size()
                          && (cached.data.constData() == data.constData() || cached.data == data);
        if (same)
            return cached.number;
    }
    const std::optional<platform::Picture> picture = platform::decodePicture(data);
    if (!picture || picture->image.isNull())
        return 0;
    const int number = writeImage(opaqueImage(*picture), writer);
    m_cache.push_back({data, number});
    return number;
}

int ImageTable::writeImage(const QImage& image, ObjectWriter& writer)
{
    if (m_encoding == Encoding::Flate)
        return writeCompressedImage(image, writer);
    // The length is a separate object, allocated before the dictionary, because the stream's
    // length is known only once the pixels are written.
    const int length = writer.allocate();
    const int object = writer.beginDictionary();
    m_objects.push_back(object);
    writer.writeLine("/Type/XObject");
    writer.writeLine("/Subtype/Image");
    writer.writeLine("/Width " + QByteArray::number(image.width()));
    writer.writeLine("/Height " + QByteArray::number(image.height()));
    writer.writeLine("/ColorSpace/DeviceRGB");
    writer.writeLine("/BitsPerComponent 8");
    writer.writeLine("/Length " + ObjectWriter::reference(length));
    writer.writeLine("/Filter [/ASCIIHexDecode]");
    writer.writeLine(">>");
    writer.writeLine("stream");
    const qint64 start = writer.position();
    writeHexPixels(image, writer);
    // end - start counts from after the "stream" line to before "endstream", so the ">" line and
    // its CR LF are included.
    const qint64 end = writer.position();
    writer.writeLine("endstream");
    writer.writeLine("endobj");
    writer.beginPlain(length);
    writer.writeLine(QByteArray::number(end - start));
    writer.endPlain();
    return static_cast<int>(m_objects.size());
}

int ImageTable::writeCompressedImage(const QImage& image, ObjectWriter& writer)
{
    const int object = writer.allocate();
    m_objects.push_back(object);
    QByteArray pixels;
    // Three bytes per pixel, rows from the top, with no padding; the size is computed in qsizetype
    // so large images do not overflow int.
    pixels.reserve(qsizetype(image.width()) * image.height() * 3);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const char rgb[] = {char(qRed(row[x])), char(qGreen(row[x])), char(qBlue(row[x]))};
            pixels.append(rgb, 3);
        }
    }
    writeFlateStream(writer, object,
                     "/Type/XObject\r\n/Subtype/Image\r\n/Width " + QByteArray::number(image.width())
                         + "\r\n/Height " + QByteArray::number(image.height())
                         + "\r\n/ColorSpace/DeviceRGB\r\n/BitsPerComponent 8",
                     pixels);
    return static_cast<int>(m_objects.size());
}

}  // namespace rl::pdf
