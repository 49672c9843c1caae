#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace rl::pdf {

class ObjectWriter;

// The bytes compressed as a zlib stream, which FlateDecode reads (PDF
// Reference 1.4, section 3.3.3).
QByteArray deflated(QByteArrayView bytes);

// A stream object of compressed data: the dictionary's own entries (may be
// empty), then its length and filter, the data and the stream's end. number
// is an object number already allocated.
void writeFlateStream(ObjectWriter& writer, int number, QByteArrayView entries, QByteArrayView data);

}  // namespace rl::pdf
