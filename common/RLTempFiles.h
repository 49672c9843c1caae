#pragma once

#include <QString>

namespace rl {

// The platform's folder for temporary files, always with a trailing '/'.
QString tempDir();

// Takes a fresh temporary file: tempDir() + "~fr" + a pseudo-random number in
// 0 .. 2147483646 + ".tmp". The file is created exclusively (O_CREAT|O_EXCL)
// while the name is taken, so no other thread or process can be handed the
// same name; it is returned existing and empty, readable and writable by the
// owner only. Raises RLError when the folder does not accept new files.
QString newTempFileName();

// Files still registered when the process ends are deleted: at normal exit,
// and also when SIGINT or SIGTERM ends it (where those signals have their
// default action when the first file is registered; a program that ignores
// or handles them itself keeps its own behaviour). Registering raises
// RLError when the name is too long for the platform or too many files are
// registered at once. Unregistering a name that is not registered does
// nothing. Both may be called from any thread.
void registerTempFile(const QString& fileName);
void unregisterTempFile(const QString& fileName);

// newTempFileName() registered at once: a SIGINT or SIGTERM that comes in
// between ends the process only once the new file is registered, so that it
// is deleted too.
QString takeTempFile();

}  // namespace rl
