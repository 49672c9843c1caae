#pragma once

#include "platform/db/ReadOnlyFile.h"

namespace rl::platform::paradox {

// A read-only mapping of part of a file, given back when destroyed. Reading
// a page of it that the file no longer holds raises a bus error; read it
// only under runCatchingBusError.
class MappedWindow {
public:
    // Maps the bytes from the page holding `from` to `to` (at most the size
    // at open); empty when the system refuses.
    MappedWindow(const ReadOnlyFile& file, qsizetype from, qsizetype to);
    ~MappedWindow();
    MappedWindow(const MappedWindow&) = delete;
    MappedWindow& operator=(const MappedWindow&) = delete;

    bool empty() const { return m_bytes == nullptr; }
    qsizetype start() const { return m_start; }
    qsizetype end() const { return m_start + m_length; }
    // The mapped byte at file offset `offset`, start() <= offset < end().
    const unsigned char* at(qsizetype offset) const { return m_bytes + (offset - m_start); }

private:
    const unsigned char* m_bytes = nullptr;
    qsizetype m_start = 0;
    qsizetype m_length = 0;
};

}  // namespace rl::platform::paradox
