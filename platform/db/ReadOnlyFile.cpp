#include "platform/db/ReadOnlyFile.h"

#include "platform/db/ParadoxError.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

// Windows hold about this much unless a read asks for more: a run of data
// blocks for a pass along the chain, few enough system calls.
constexpr qsizetype windowSize = 64 * 1024;
// A window grown for one long read (a big blob) is given back when reused.
constexpr std::size_t keptCapacity = 4 * windowSize;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

std::shared_ptr<const ReadOnlyFile> ReadOnlyFile::open(const QString& path, const QString& name)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw ParadoxError(name, u"cannot be opened: "_s + systemError());
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const QString error = systemError();
        ::close(descriptor);
        throw ParadoxError(name, u"cannot be read: "_s + error);
    }
    return std::shared_ptr<const ReadOnlyFile>(
        new ReadOnlyFile(descriptor, static_cast<qsizetype>(status.st_size), name));
}

ReadOnlyFile::~ReadOnlyFile()
{
    ::close(m_descriptor);
}

const unsigned char* ReadOnlyFile::read(qsizetype offset, qsizetype length) const
{
    ++m_uses;
    for (Window& window : m_windows) {
        if (window.length > 0 && offset >= window.start && offset + length <= window.start + window.length) {
            window.lastUse = m_uses;
            return window.bytes.data() + (offset - window.start);
        }
    }
    Window& window = load(offset, length);
    return window.bytes.data() + (offset - window.start);
}

// Reads a window holding [offset, offset + length) into the one used least
// recently, so that the bytes of the call before stay where they are.
ReadOnlyFile::Window& ReadOnlyFile::load(qsizetype offset, qsizetype length) const
{
    Window& window = *std::min_element(m_windows.begin(), m_windows.end(),
                                       [](const Window& a, const Window& b) { return a.lastUse < b.lastUse; });
    window.length = 0;
    window.start = windowStart(offset);
    const qsizetype needed = offset + length - window.start;
    const qsizetype wanted = windowEnd(window.start, std::max(window.start + windowSize, offset + length))
                             - window.start;
    if (window.bytes.capacity() > keptCapacity && std::size_t(wanted) <= keptCapacity)
        std::vector<unsigned char>().swap(window.bytes);
    window.bytes.resize(std::size_t(std::max(wanted, needed)));
    const qsizetype got = readFully(window.start, window.bytes.data(), wanted);
    if (got < needed)
        failCutShort(offset, length);
    window.length = got;
    window.lastUse = m_uses;
    return window;
}

qsizetype ReadOnlyFile::sizeNow() const
{
    struct stat status {};
    if (fstat(m_descriptor, &status) != 0)
        throw ParadoxError(m_name, u"cannot be read: "_s + systemError());
    return static_cast<qsizetype>(status.st_size);
}

void ReadOnlyFile::failCutShort(qsizetype offset, qsizetype length) const
{
    throw ParadoxError(m_name, u"bytes %1 to %2 can no longer be read: the file has been cut short since it "
                               "was opened (another program may be rewriting it)"_s
                                   .arg(offset).arg(offset + length));
}

void ReadOnlyFile::alignWindows(qsizetype firstBlock, qsizetype blockSize) const
{
    if (firstBlock >= 0 && blockSize > 0) {
        m_firstBlock = firstBlock;
        m_blockSize = blockSize;
    }
}

// The start of the block holding offset (the file's start before the first).
qsizetype ReadOnlyFile::windowStart(qsizetype offset) const
{
    if (offset < m_firstBlock)
        return 0;
    return m_firstBlock + (offset - m_firstBlock) / m_blockSize * m_blockSize;
}

// The end of the block holding end - 1, within the file.
qsizetype ReadOnlyFile::windowEnd(qsizetype start, qsizetype end) const
{
    if (end > m_firstBlock)
        end = m_firstBlock + (end - m_firstBlock + m_blockSize - 1) / m_blockSize * m_blockSize;
    return std::max(start, std::min(end, m_size));
}

bool ReadOnlyFile::readNow(qsizetype offset, unsigned char* into, qsizetype length) const
{
    return readFully(offset, into, length) == length;
}

// Reads until length bytes or the end of the file; raises for a read error.
qsizetype ReadOnlyFile::readFully(qsizetype offset, unsigned char* into, qsizetype length) const
{
    qsizetype done = 0;
    while (done < length) {
        const ssize_t got = ::pread(m_descriptor, into + done, std::size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ParadoxError(m_name, u"cannot be read: "_s + systemError());
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

}  // namespace rl::platform::paradox
