#include "output/xls/RLXLSFile.h"

#include "common/RLError.h"
#include "common/RLTempFiles.h"
#include "output/xls/RLCompoundFile.h"
#include "output/xls/RLXLSStream.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// The record stream's temporary file, deleted with this object.
class StreamFile {
public:
    StreamFile() : m_file(takeTempFile())
    {
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            discard();
            throw RLError(u"Cannot open the temporary file %1: %2"_s.arg(m_file.fileName(), m_file.errorString()));
        }
    }
    ~StreamFile() { discard(); }
    StreamFile(const StreamFile&) = delete;
    StreamFile& operator=(const StreamFile&) = delete;

    QFile& file() { return m_file; }

private:
    void discard()
    {
        m_file.close();
        m_file.remove();
        unregisterTempFile(m_file.fileName());
    }

    QFile m_file;
};

}  // namespace

void WriteWorkbook(const TRLXLSWorkbook& workbook, QIODevice& out)
{
    StreamFile stream;
    writeWorkbookStream(workbook, stream.file());
    if (!stream.file().seek(0))
        throw RLError(u"Cannot read the temporary file %1: %2"_s.arg(stream.file().fileName(),
                                                                    stream.file().errorString()));
    writeCompoundFile(out, stream.file(), u"Workbook"_s);
}

}  // namespace rl
