#pragma once

class QIODevice;

namespace rl {

class TRLXLSWorkbook;

// The BIFF8 record stream of the workbook: the globals, then one substream
// per worksheet. out must be seekable and start empty: each worksheet's
// offset is filled into the globals once it is known. Raises RLError when
// out fails.
void writeWorkbookStream(const TRLXLSWorkbook& workbook, QIODevice& out);

}  // namespace rl
