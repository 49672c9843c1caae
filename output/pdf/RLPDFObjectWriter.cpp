/*
 * Gathers a PDF file's bytes in a buffer, hands them to the device in large pieces and keeps the
 * offset of every object for the cross-reference table. Object numbers come from allocate,
 * 1-based, and beginDictionary or beginPlain records the offset of an allocated number when its
 * object begins. writeCrossReference comes last, listing every allocated number and flushing all
 * that remains.
 */
#include "output/pdf/RLPDFObjectWriter.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "common/RLFileErrors.h"
#include "output/pdf/RLPDFNumbers.h"

#include <QIODevice>

using namespace Qt::Literals::StringLiterals;

namespace rl::pdf {

namespace {

constexpr qsizetype kFlushSize = 256 * 1024;

// Pads with leading zeros to width: 1234 at width 10 gives "0000001234".
void appendPadded(Bytes& out, qint64 value, int width)
{
    QByteArray digits = QByteArray::number(value);
    out.append(QByteArray(width - digits.size(), '0'));
    out.append(digits);
}

}  // namespace

ObjectWriter::ObjectWriter(QIODevice& device, QString fileName)
    : m_device(device), m_fileName(std::move(fileName))
{
    // A quarter more than the flush size is reserved, since bytes gather past the threshold until
    // the next flushIfFull.
    m_buffer.reserve(kFlushSize + kFlushSize / 4);
}

ObjectWriter::~ObjectWriter() = default;

void ObjectWriter::write(QByteArrayView text)
{
    m_buffer.append(text);
}

void ObjectWriter::writeLine(QByteArrayView text)
{
    m_buffer.append(text);
    m_buffer.append("\r\n", 2);
}

void ObjectWriter::flushIfFull()
{
    if (m_buffer.size() >= kFlushSize)
        flush();
}

void ObjectWriter::flush()
{
    if (m_buffer.isEmpty())
        return;
    // On a short write the buffer and m_flushed stay as they are, and the error names the file.
    if (m_device.write(m_buffer.data(), m_buffer.size()) != m_buffer.size())
        throw RLError(msg().MsgFileNotWritten + u" \""_s + m_fileName + u"\": "_s
                      + writeErrorText(m_device));
    m_flushed += m_buffer.size();
    m_buffer.clear();
}

int ObjectWriter::allocate()
{
    // The offset stays 0 until the object is begun; the new number equals the count, so the first
    // is 1.
    m_offsets.push_back(0);
    return objectCount();
}

void ObjectWriter::markOffset(int number)
{
    // at() throws for a number that was never allocated.
    m_offsets.at(static_cast<std::size_t>(number - 1)) = position();
}

int ObjectWriter::beginDictionary(int number)
{
    if (number == 0)
        number = allocate();
    markOffset(number);
    appendInteger(m_buffer, number);
    writeLine(" 0 obj <<");
    return number;
}

void ObjectWriter::endDictionary()
{
    writeLine(">> endobj");
    flushIfFull();
}

void ObjectWriter::beginPlain(int number)
{
    markOffset(number);
    appendInteger(m_buffer, number);
    writeLine(" 0 obj");
}

void ObjectWriter::endPlain()
{
    writeLine("endobj");
    flushIfFull();
}

QByteArray ObjectWriter::reference(int number)
{
    return QByteArray::number(number) + " 0 R";
}

void ObjectWriter::writeCrossReference(int catalog, int info)
{
    const qint64 start = position();
    // One more than the object count, for the free entry of object 0.
    const QByteArray size = QByteArray::number(objectCount() + 1);
    writeLine("xref");
    writeLine("0 " + size);
    writeLine("0000000000 65535 f");
    // Each entry is 20 bytes: ten offset digits, " 00000 n" and CR LF. An allocated object never
    // written keeps offset 0.
    for (qint64 offset : m_offsets) {
        appendPadded(m_buffer, offset, 10);
        writeLine(" 00000 n");
        flushIfFull();
    }
    writeLine("trailer");
    writeLine("<<");
    writeLine("/Size " + size);
    writeLine("/Root " + reference(catalog));
    writeLine("/Info " + reference(info));
    writeLine(">>");
    writeLine("startxref");
    writeLine(QByteArray::number(start));
    writeLine("%%EOF");
    flush();
}

}  // namespace rl::pdf
