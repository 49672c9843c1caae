#pragma once

#include <QString>

namespace rl {
class TRLGraphicStorage;
}

namespace rl::app {

// The pages of a store written to files. Each writes beside the output under
// a temporary name and renames only once everything is written, so a failure
// (an RLError naming the file) leaves no partial output behind.

// The report file (".rpf").
void saveReportFile(TRLGraphicStorage& pages, const QString& output);

// One PNG per page at 96 dots per inch, page N in pngPageName(output, N).
void savePngPages(TRLGraphicStorage& pages, const QString& output);

// The output name with "-N" before its extension: "note.png" -> "note-2.png".
QString pngPageName(const QString& output, int pageNumber);

}  // namespace rl::app
