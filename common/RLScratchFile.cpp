/*
 * Owns one temporary file for its lifetime: the constructor opens a name from takeTempFile,
 * already created and registered, truncated for reading and writing. Destruction, like a failed
 * open, closes, deletes and unregisters it.
 */
#include "common/RLScratchFile.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "common/RLFileErrors.h"
#include "common/RLTempFiles.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

TRLScratchFile::TRLScratchFile() : m_file(takeTempFile())
{
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        // The reason is read before discard closes the file, so the message reports the failed
        // open.
        const QString reason = m_file.errorString();
        discard();
        throw RLError(msg().MsgTempFileNotOpened.arg(m_file.fileName(), reason));
    }
}

TRLScratchFile::~TRLScratchFile()
{
    discard();
}

void TRLScratchFile::writeFailed() const
{
    throw RLError(msg().MsgTempFileNotWritten.arg(m_file.fileName(), writeErrorText(m_file)));
}

void TRLScratchFile::readFailed() const
{
    throw RLError(msg().MsgTempFileNotRead.arg(m_file.fileName(), m_file.errorString()));
}

void TRLScratchFile::discard()
{
    m_file.close();
    QFile::remove(m_file.fileName());
    unregisterTempFile(m_file.fileName());
}

}  // namespace rl
