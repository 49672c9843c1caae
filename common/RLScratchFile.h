#pragma once

#include <QFile>

namespace rl {

// A temporary file taken for one piece of work: created empty and opened for
// reading and writing, registered so that it goes at exit or on SIGINT or
// SIGTERM, and deleted with this object.
class TRLScratchFile {
public:
    // Raises RLError when no temporary file can be made or opened.
    TRLScratchFile();
    ~TRLScratchFile();
    TRLScratchFile(const TRLScratchFile&) = delete;
    TRLScratchFile& operator=(const TRLScratchFile&) = delete;

    QFile& file() { return m_file; }

    // Raise RLError naming the file and why writing (reading) it failed.
    [[noreturn]] void writeFailed() const;
    [[noreturn]] void readFailed() const;

private:
    void discard();

    QFile m_file;
};

}  // namespace rl
