#pragma once

class QIODevice;

namespace rl {

class TRLXLSStreamWriter;
class TRLXLSWorkbook;

// Writes a workbook to out as an Excel 97-2003 file: a compound document
// holding the "Workbook" record stream. The stream goes first to a temporary
// file, since the container's tables need its size; that file is deleted in
// every case. Raises RLError when writing fails.
void WriteWorkbook(TRLXLSStreamWriter& stream, QIODevice& out);
void WriteWorkbook(const TRLXLSWorkbook& workbook, QIODevice& out);

}  // namespace rl
