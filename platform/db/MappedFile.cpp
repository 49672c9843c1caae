/*
 * Opens a file read-only with POSIX calls, maps the whole file shared and read-only, then closes
 * the descriptor. The mapping is handed out behind a shared pointer, so it is unmapped when the
 * last owner goes. Release advises the system to drop the resident pages of a byte range.
 */
#include "platform/db/MappedFile.h"

#include "platform/db/ParadoxError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

[[noreturn]] void failWithErrno(const QString& path, const QString& what)
{
    throw ParadoxError(path, what + QString::fromLocal8Bit(std::strerror(errno)));
}

qsizetype pageSize()
{
    // The page size is read from the system once, on the first call.
    static const qsizetype size = sysconf(_SC_PAGESIZE);
    return size;
}

}  // namespace

std::shared_ptr<const MappedFile> MappedFile::open(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        failWithErrno(path, u"cannot be opened: "_s);
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        ::close(fd);
        failWithErrno(path, u"cannot be read: "_s);
    }
    const auto size = static_cast<qsizetype>(status.st_size);
    void* data = nullptr;
    // An empty file is not mapped, because mmap refuses a length of zero. Its data stays null, and
    // both the destructor and release skip it.
    if (size > 0) {
        data = mmap(nullptr, std::size_t(size), PROT_READ, MAP_SHARED, fd, 0);
        if (data == MAP_FAILED) {
            ::close(fd);
            failWithErrno(path, u"cannot be read: "_s);
        }
    }
    ::close(fd);  // the mapping keeps the file
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const unsigned char*>(data), size));
}

MappedFile::~MappedFile()
{
    if (m_data)
        munmap(const_cast<unsigned char*>(m_data), std::size_t(m_size));
}

void MappedFile::release(qsizetype offset, qsizetype length) const
{
    const qsizetype page = pageSize();
    const qsizetype begin = offset / page * page;
    // The range is widened to whole pages, and its end is capped at the page holding the file's
    // end. With 4096-byte pages, offset 5000 and length 100 give begin 4096 and end 9195 / 4096 *
    // 4096 = 8192.
    const qsizetype end = std::min(offset + length + page - 1, m_size + page - 1) / page * page;
    if (m_data && end > begin)
        madvise(const_cast<unsigned char*>(m_data) + begin, std::size_t(end - begin), MADV_DONTNEED);
}

}  // namespace rl::platform::paradox
