/*
 * Maps a span of a file read-only with mmap and unmaps it when destroyed; a range outside the file
 * or a refused mapping leaves the window empty.
 */
#include "platform/db/MappedWindow.h"

#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

namespace rl::platform::paradox {

MappedWindow::MappedWindow(const ReadOnlyFile& file, qsizetype from, qsizetype to)
{
    static const qsizetype pageSize = sysconf(_SC_PAGESIZE);
    // mmap needs a page-aligned offset: with 4096-byte pages, from 5000 maps from 4096, and at()
    // subtracts that start.
    const qsizetype start = from / pageSize * pageSize;
    const qsizetype length = std::min(to, file.size()) - start;
    if (from < 0 || length <= 0)
        return;
    void* bytes = mmap(nullptr, std::size_t(length), PROT_READ, MAP_SHARED, file.descriptor(), off_t(start));
    if (bytes == MAP_FAILED)
        return;
    m_bytes = static_cast<const unsigned char*>(bytes);
    m_start = start;
    m_length = length;
}

MappedWindow::~MappedWindow()
{
    if (m_bytes)
        munmap(const_cast<unsigned char*>(m_bytes), std::size_t(m_length));
}

}  // namespace rl::platform::paradox
