#pragma once

#include <QString>

namespace rl {
class TRLGraphicStorage;
}

namespace rl::app {

// One PNG per page at 96 dots per inch, page N in pngPageName(output, N).
// Each is written beside its name under a temporary one and renamed only
// once every page is written, so a failure (an RLError naming the file)
// leaves no partial output behind.
void savePngPages(TRLGraphicStorage& pages, const QString& output);

// The output name with "-N" before its extension: "note.png" -> "note-2.png".
QString pngPageName(const QString& output, int pageNumber);

}  // namespace rl::app
