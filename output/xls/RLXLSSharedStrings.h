#pragma once

#include "common/RLScratchFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace rl {

// The workbook's shared strings: every string range's text as the file
// holds it, in the order the worksheets give them; equal texts are not
// merged. They wait in a temporary file, so that a workbook of many pages
// never holds them all in memory.
class TRLXLSStringSpool {
public:
    // The string's index in the table. Raises RLError when the temporary file
    // cannot be written.
    int add(const QString& text);
    qsizetype count() const { return m_count; }

    // Reading them back, from the first: rewind(), then next() count() times.
    // Raise RLError when the temporary file cannot be read.
    void rewind();
    QString next();

private:
    void writePending();
    // Makes sure that count bytes wait in m_read from m_readAt on.
    void readAhead(qsizetype count);

    TRLScratchFile m_file;
    qsizetype m_count = 0;
    // The file is written and read in large pieces: a call to the file for
    // each of many thousands of strings cost more than the strings' records.
    QByteArray m_pending;
    QByteArray m_read;
    qsizetype m_readAt = 0;
};

// Where records go, whole records at a time.
using TRLRecordSink = std::function<void(QByteArrayView)>;

// The SST record with its CONTINUE records, then EXTSST, for the spooled
// strings. start is the stream offset of the SST, since EXTSST holds stream
// offsets. The records reach sink a few kilobytes at a time. Writes nothing
// for no strings.
void writeSharedStrings(TRLXLSStringSpool& strings, qint64 start, const TRLRecordSink& sink);

}  // namespace rl
