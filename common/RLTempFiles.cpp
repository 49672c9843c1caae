#include "common/RLTempFiles.h"

#include "common/RLConsts.h"
#include "common/RLError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

int drawFileNumber()
{
    // Seeded once per thread from the system's entropy: two processes started
    // in the same clock tick still draw different sequences.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> distribution(0, 2147483646);
    return distribution(generator);
}

// Creates the file only if no file of that name exists yet.
bool createExclusively(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

}  // namespace

QString tempDir()
{
    // Qt gives an empty path when TMPDIR names a folder that does not exist.
    QString dir = QDir::tempPath();
    if (dir.isEmpty())
        dir = u"/tmp"_s;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

QString newTempFileName()
{
    const QString dir = tempDir();
    // A folder where every draw collides is not worth waiting for.
    constexpr int maxAttempts = 1000;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const QString name = dir + u"~fr"_s + QString::number(drawFileNumber()) + u".tmp"_s;
        if (createExclusively(name))
            return name;
        const int error = errno;
        if (error != EEXIST)
            throw RLError(msg().MsgTempFileNotCreated.arg(dir, qt_error_string(error)));
    }
    throw RLError(msg().MsgNoFreeTempFileName.arg(dir));
}

}  // namespace rl
