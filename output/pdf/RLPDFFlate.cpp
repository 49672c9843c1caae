/*
 * Compresses byte streams with zlib so that FlateDecode can read them, and writes them as PDF
 * stream objects. A Deflater keeps one z_stream and one output buffer from call to call. compress
 * resets the stream, grows the buffer to zlib's bound and finishes in a single deflate call, then
 * returns a view into that buffer. deflated copies one result out of the buffer. writeFlateStream
 * compresses first and then writes the dictionary, the data and the end markers.
 */
#include "output/pdf/RLPDFFlate.h"

#include "output/pdf/RLPDFObjectWriter.h"

#include <zlib.h>

#include <new>

namespace rl::pdf {

struct Deflater::Stream {
    z_stream z{};
};

Deflater::Deflater(Compression compression) : m_stream(std::make_unique<Stream>())
{
    // Level 1 compresses page content about three times faster than the
    // default level 6, for a file a fifth larger.
    const int level = compression == Compression::Fast ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    if (deflateInit(&m_stream->z, level) != Z_OK)
        throw std::bad_alloc();
}

Deflater::~Deflater()
{
    deflateEnd(&m_stream->z);
}

QByteArrayView Deflater::compress(QByteArrayView bytes)
{
    z_stream& z = m_stream->z;
    // deflateReset keeps the tables deflateInit set up but starts a new zlib stream, so every call
    // yields a complete stream of its own.
    deflateReset(&z);
    const uLong bound = deflateBound(&z, static_cast<uLong>(bytes.size()));
    // The buffer only grows, so a smaller stream later reuses the larger room.
    if (m_out.size() < qsizetype(bound))
        m_out.resize(qsizetype(bound));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(m_out.data());
    z.avail_out = static_cast<uInt>(m_out.size());
    // The bound holds the whole stream, so one call finishes it.
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        throw std::bad_alloc();
    // total_out counts only this stream's bytes since the reset.
    return QByteArrayView(m_out.constData(), qsizetype(z.total_out));
}

QByteArray deflated(QByteArrayView bytes, Compression compression)
{
    Deflater deflater(compression);
    // toByteArray copies the bytes out of the deflater's buffer before the deflater is destroyed.
    return deflater.compress(bytes).toByteArray();
}

void writeFlateStream(ObjectWriter& writer, int number, QByteArrayView entries, QByteArrayView data,
                      Deflater& deflater)
{
    // Compressed before the dictionary is written, because /Length needs the compressed size.
    const QByteArrayView compressed = deflater.compress(data);
    writer.beginDictionary(number);
    if (!entries.isEmpty())
        writer.writeLine(entries);
    writer.writeLine("/Length " + QByteArray::number(compressed.size()) + "/Filter/FlateDecode");
    writer.writeLine(">>");
    writer.writeLine("stream");
    writer.write(compressed);
    writer.writeLine();
    writer.writeLine("endstream");
    writer.writeLine("endobj");
    writer.flushIfFull();
}

void writeFlateStream(ObjectWriter& writer, int number, QByteArrayView entries, QByteArrayView data)
{
    // Each call gets a new deflater at the default Small level.
    Deflater deflater;
    writeFlateStream(writer, number, entries, data, deflater);
}

}  // namespace rl::pdf
