/*
 * Finds table files in a folder, accepting a name that differs only in case, and names a table's
 * companion files by swapping its suffix.
 */
#include "platform/db/TableFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

QString findFileInFolder(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files);
    // The first entry that matches ignoring case wins, in the order the folder lists them.
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

namespace {

// A file that goes with a table: the same name with another suffix, in the
// case of the table's suffix.
QString companionFileName(const QString& tablePath, const QString& upperSuffix)
{
    const QFileInfo info(tablePath);
    // Only an all-lowercase suffix gives a lowercase companion: "items.db" gives "items.mb", while
    // "Items.Db" gives "Items.MB".
    const bool lowerCase = info.suffix() == info.suffix().toLower() && !info.suffix().isEmpty();
    // The folder keeps its trailing slash. A bare name has no folder, because lastIndexOf gives -1
    // and left(0) is empty.
    const QString folder = tablePath.left(tablePath.lastIndexOf(u'/') + 1);
    return folder + info.completeBaseName() + u'.' + (lowerCase ? upperSuffix.toLower() : upperSuffix);
}

}  // namespace

QString blobFileName(const QString& tablePath)
{
    return companionFileName(tablePath, u"MB"_s);
}

QString indexFileName(const QString& tablePath)
{
    return companionFileName(tablePath, u"PX"_s);
}

QString blobFilePath(const QString& tablePath)
{
    const QFileInfo expected(blobFileName(tablePath));
    return findFileInFolder(expected.path(), expected.fileName());
}

}  // namespace rl::platform::paradox
