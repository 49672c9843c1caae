/*
 * Manages the store's temporary file. ensureOpen takes a temporary file name on the first append,
 * and appendRecord writes each record at the tracked end offset. readLength checks a record's
 * length field against that end before readRecord or recordSize use it. m_end, not the file's own
 * size, bounds every read.
 */
#include "pages/RLPageFile.h"

#include "common/RLError.h"
#include "common/RLFileErrors.h"
#include "common/RLTempFiles.h"
#include "pages/RLByteStream.h"

namespace rl {

TRLPageFile::~TRLPageFile()
{
    // A file that was never opened has no name, so there is nothing to delete.
    if (m_file.fileName().isEmpty())
        return;
    m_file.close();
    m_file.remove();
    unregisterTempFile(m_file.fileName());
}

void TRLPageFile::throwFileError() const
{
    throw RLError(m_file.fileName() + QStringLiteral(": ") + writeErrorText(m_file));
}

void TRLPageFile::ensureOpen()
{
    if (m_file.isOpen())
        return;
    m_file.setFileName(takeTempFile());
    // Unbuffered: each record goes out in one write, so the file always holds
    // every page written.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throwFileError();
    m_end = m_file.size();
}

qint64 TRLPageFile::appendRecord(const QByteArray& record)
{
    ensureOpen();
    const qint64 position = m_end;
    if (!m_file.seek(position) || m_file.write(record) != record.size())
        throwFileError();
    m_end += record.size();
    return position;
}

std::int32_t TRLPageFile::readLength(qint64 position)
{
    if (!m_file.isOpen() || position < 0 || position > m_end - 4 || !m_file.seek(position))
        throwCorrupted();
    const QByteArray lengthField = m_file.read(4);
    const std::int32_t length = TRLByteReader(lengthField).readInt32();
    // Rejects a length that reaches past m_end; for example, at position 0 with m_end 100,
    // anything above 96 fails.
    if (length < 0 || length > m_end - position - 4)
        throwCorrupted();
    return length;
}

qint64 TRLPageFile::recordSize(qint64 position)
{
    return 4 + qint64{readLength(position)};
}

QByteArray TRLPageFile::readRecord(qint64 position)
{
    const std::int32_t length = readLength(position);
    QByteArray stream = m_file.read(length);
    if (stream.size() != length)
        throwCorrupted();
    return stream;
}

void TRLPageFile::truncate()
{
    if (!m_file.isOpen())
        return;
    if (!m_file.resize(0))
        throwFileError();
    // Resetting m_end makes later appends start at 0 and makes reads at earlier positions fail
    // readLength.
    m_end = 0;
}

}  // namespace rl
