#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace rl::pdf {

class ObjectWriter;

// How hard zlib works: page content, written over and over, is compressed
// fast; what a document holds once (fonts, pictures) small.
enum class Compression { Fast, Small };

// Compresses one stream after another as zlib streams, which FlateDecode
// reads (PDF Reference 1.4, section 3.3.3). Its working memory and output
// room are kept from stream to stream: a page's content is compressed in
// far less time than it takes to set up zlib's tables anew.
class Deflater {
public:
    explicit Deflater(Compression compression = Compression::Small);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // The compressed bytes, valid until the next call.
    QByteArrayView compress(QByteArrayView bytes);

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    QByteArray m_out;
};

// The bytes compressed once.
QByteArray deflated(QByteArrayView bytes, Compression compression = Compression::Small);

// A stream object of compressed data: the dictionary's own entries (may be
// empty), then its length and filter, the data and the stream's end. number
// is an object number already allocated.
void writeFlateStream(ObjectWriter& writer, int number, QByteArrayView entries, QByteArrayView data,
                      Deflater& deflater);
void writeFlateStream(ObjectWriter& writer, int number, QByteArrayView entries, QByteArrayView data);

}  // namespace rl::pdf
