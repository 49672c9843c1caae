#pragma once

#include <QByteArray>

#include <vector>

class QImage;

namespace rl::pdf {

class ObjectWriter;

// The image XObjects of a document (PDF Reference 1.3, section 4.8.4), each
// picture written once however many pages show it.
class ImageTable {
public:
    // Pixels as hexadecimal text (the named-font form) or as compressed
    // binary (the embedded-font form, whose streams are all compressed).
    enum class Encoding { Hex, Flate };
    explicit ImageTable(Encoding encoding = Encoding::Hex) : m_encoding(encoding) {}

    // The image number (1-based, the n of "/Imagen") of a stored picture,
    // writing its XObject when it is new; 0 when the data holds no picture.
    int imageFor(const QByteArray& data, ObjectWriter& writer);
    // The object number of each image, by image number - 1.
    const std::vector<int>& objectNumbers() const { return m_objects; }

private:
    struct CachedImage {
        QByteArray data;
        int number;
    };
    int writeImage(const QImage& image, ObjectWriter& writer);
    int writeCompressedImage(const QImage& image, ObjectWriter& writer);

    Encoding m_encoding;
    std::vector<CachedImage> m_cache;
    std::vector<int> m_objects;
};

// The pixels as upper-case RGB hex, 14 pixels (84 digits) to a line, then
// the end-of-data marker ">" on a line of its own.
void writeHexPixels(const QImage& image, ObjectWriter& writer);

}  // namespace rl::pdf
