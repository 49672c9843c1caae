#include "platform/db/TableFiles.h"

#include "platform/db/ParadoxError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

QString findFileInFolder(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString blobFileName(const QString& tablePath)
{
    const QFileInfo info(tablePath);
    const bool lowerCase = info.suffix() == info.suffix().toLower() && !info.suffix().isEmpty();
    const QString folder = tablePath.left(tablePath.lastIndexOf(u'/') + 1);
    return folder + info.completeBaseName() + (lowerCase ? u".mb"_s : u".MB"_s);
}

QString blobFilePath(const QString& tablePath)
{
    const QFileInfo expected(blobFileName(tablePath));
    return findFileInFolder(expected.path(), expected.fileName());
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ParadoxError(path, u"cannot be opened: "_s + file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ParadoxError(path, u"cannot be read: "_s + file.errorString());
    return bytes;
}

}  // namespace rl::platform::paradox
