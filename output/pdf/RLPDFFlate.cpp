#include "output/pdf/RLPDFFlate.h"

#include "output/pdf/RLPDFObjectWriter.h"

#include <zlib.h>

#include <stdexcept>

namespace rl::pdf {

QByteArray deflated(QByteArrayView bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    // Level 6, zlib's default, is several times faster than 9 on page
    // content and loses little.
    const int status = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                                 Z_DEFAULT_COMPRESSION);
    if (status != Z_OK)
        throw std::bad_alloc();
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

void writeFlateStream(ObjectWriter& writer, int number, QByteArrayView entries, QByteArrayView data)
{
    const QByteArray compressed = deflated(data);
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

}  // namespace rl::pdf
