#pragma once

#include "output/pdf/RLPDFBytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

class QIODevice;

namespace rl::pdf {

// The bytes of a PDF file and the bookkeeping of its objects: every byte goes
// through here, so the write position is the offset of the next byte, and each
// object's offset is recorded the moment it begins (PDF Reference 1.3,
// section 3.4.3, cross-reference table). Lines end with CR LF.
class ObjectWriter {
public:
    // The device is written from its current position, taken as offset 0.
    ObjectWriter(QIODevice& device, QString fileName);
    ~ObjectWriter();
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    qint64 position() const { return m_flushed + m_buffer.size(); }

    void write(QByteArrayView text);
    void writeLine(QByteArrayView text = {});
    // Room for callers that format straight into the pending bytes.
    Bytes& buffer() { return m_buffer; }
    // Passes the pending bytes to the device when enough have gathered.
    void flushIfFull();
    // Passes every pending byte to the device; throws when it refuses them.
    void flush();

    int objectCount() const { return static_cast<int>(m_offsets.size()); }
    int allocate();
    // "n 0 obj <<" with n allocated when 0 is given; returns n.
    int beginDictionary(int number = 0);
    void endDictionary();
    void beginPlain(int number);
    void endPlain();
    static QByteArray reference(int number);

    // The cross-reference table and the trailer, naming the catalog and the
    // information dictionary.
    void writeCrossReference(int catalog, int info);

private:
    void markOffset(int number);

    QIODevice& m_device;
    QString m_fileName;
    Bytes m_buffer;
    qint64 m_flushed = 0;
    std::vector<qint64> m_offsets;  // by number - 1; 0 until the object is written
};

}  // namespace rl::pdf
