/*
 * Builds the Excel file in two passes: the record stream goes to a scratch file, is rewound, and
 * then becomes the compound document's "Workbook" stream.
 */
#include "output/xls/RLXLSFile.h"

#include "common/RLScratchFile.h"
#include "output/xls/RLCompoundFile.h"
#include "output/xls/RLXLSStream.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

void WriteWorkbook(TRLXLSStreamWriter& stream, QIODevice& out)
{
    TRLScratchFile streamFile;
    stream.write(streamFile.file());
    // writeCompoundFile reads from the current position, so it must start at the beginning.
    if (!streamFile.file().seek(0))
        streamFile.readFailed();
    writeCompoundFile(out, streamFile.file(), u"Workbook"_s);
}

void WriteWorkbook(const TRLXLSWorkbook& workbook, QIODevice& out)
{
    TRLXLSStreamWriter stream(workbook);
    WriteWorkbook(stream, out);
}

}  // namespace rl
