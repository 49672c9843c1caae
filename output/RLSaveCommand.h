#pragma once

#include <QString>

namespace rl {

class TRLGraphicStorage;

// Writes the whole store as a report file, all or nothing: a failed save
// leaves no file and an earlier one intact. Raises RLError naming the file.
void SaveReportFile(TRLGraphicStorage& store, const QString& fileName);

// The preview window's Save: the save dialog over the shared save parameters,
// proposing proposedFileName (or, when that is empty, the file the chosen
// filter wrote last), then the chosen filter over the chosen pages, in the
// background when asked, or the whole store as a report file. True when it
// saved; errors of a foreground save are passed on.
bool SaveFromPreview(TRLGraphicStorage& store, const QString& proposedFileName);

}  // namespace rl
