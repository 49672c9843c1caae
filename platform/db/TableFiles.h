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

// The whole content of a file, opened read-only and without locking it, so
// that the program that keeps the tables can go on working with them.
// Raises ParadoxError naming the file when it cannot be read.
QByteArray readWholeFile(const QString& path);

}  // namespace rl::platform::paradox
