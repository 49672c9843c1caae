/*
 * Gives tests a demonstration database built once per test process, fresh copies of it, and
 * snapshots of a folder that record each file's bytes and stat fields. A test takes a snapshot
 * with folderState before and after the code under test, then passes both to changedFiles.
 */
#include "ShopFolder.h"

#include "ProgramRun.h"
#include "tools/demo-db/DemoDatabase.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <memory>

namespace rl::test {

namespace {

qint64 nanoseconds(const timespec& time)
{
    // E.g. 2 s and 5 ns give 2000000005.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace

QString demoDatabase()
{
    // Built on the first call only; keeping the QTemporaryDir alive until exit keeps the returned
    // path valid for every later test.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto written = std::make_unique<QTemporaryDir>();
        demo::writeDemoDatabase(written->path());
        return written;
    }();
    return folder->path();
}

ShopCopy::ShopCopy()
{
    const QString source = demoDatabase();
    for (const QString& name : entriesOf(source))
        QFile::copy(source + u'/' + name, m_folder.filePath(name));
}

FolderState folderState(const QString& folder)
{
    FolderState state;
    for (const QString& name : entriesOf(folder)) {
        const QString path = folder + u'/' + name;
        FileState& file = state[name];
        struct stat status {};
        // When stat fails, inode, times and mode stay 0, yet the bytes are still read below.
        if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
            file.inode = qint64(status.st_ino);
            file.modifiedNs = nanoseconds(status.st_mtim);
            file.changedNs = nanoseconds(status.st_ctim);
            file.mode = status.st_mode;
        }
        QFile contents(path);
        if (contents.open(QIODevice::ReadOnly))
            file.bytes = contents.readAll();
    }
    return state;
}

QStringList changedFiles(const FolderState& before, const FolderState& after)
{
    QStringList changed;
    // Names that differ or vanished come first, in name order, followed by the names found only in
    // after.
    for (const auto& [name, file] : before) {
        const auto found = after.find(name);
        if (found == after.end() || !(found->second == file))
            changed << name;
    }
    for (const auto& [name, file] : after) {
        if (!before.contains(name))
            changed << name;
    }
    return changed;
}

}  // namespace rl::test
