#pragma once

#include <QByteArray>
#include <QString>

namespace rl::platform::paradox {

// The file named `fileName` in `folder`. Tables copied from other systems
// often change the case of their names, so when no file has exactly that
// name, one whose name differs only in case is taken. Empty when none exists.
QString findFileInFolder(const QString& folder, const QString& fileName);

// The .MB file that goes with a .DB file, or empty when there is none.
QString blobFilePath(const QString& tablePath);
// Where the blob file of a table belongs (for messages when it is missing).
QString blobFileName(const QString& tablePath);
// Where the primary index (.PX) of a table belongs.
QString indexFileName(const QString& tablePath);

}  // namespace rl::platform::paradox
