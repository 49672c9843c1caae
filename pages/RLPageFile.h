#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

class QIODevice;

namespace rl {

// The temporary file of a page store: one record per page written, a signed
// 32-bit length followed by the page's surface stream. Created on the first
// write, registered for deletion at exit, deleted with this object.
class TRLPageFile {
public:
    TRLPageFile() = default;
    ~TRLPageFile();
    TRLPageFile(const TRLPageFile&) = delete;
    TRLPageFile& operator=(const TRLPageFile&) = delete;

    QString fileName() const { return m_file.fileName(); }

    // Appends a record (length field and surface stream) and returns its
    // position.
    qint64 appendRecord(const QByteArray& record);
    // The surface stream of the record at position; raises "File is
    // corrupted!" when the record does not fit in the file.
    QByteArray readRecord(qint64 position);
    // The size of the record at position, its length field included.
    qint64 recordSize(qint64 position);
    void truncate();

private:
    void ensureOpen();
    std::int32_t readLength(qint64 position);
    [[noreturn]] void throwFileError() const;

    QFile m_file;
    qint64 m_end = 0;
};

}  // namespace rl
