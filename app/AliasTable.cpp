#include "app/AliasTable.h"

#include "common/RLError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

const QString aliasFileName = u"aliases.ini"_s;

QString userConfigFolder()
{
    // A relative XDG_CONFIG_HOME is invalid and is ignored, as the XDG rules say.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + u"/.config"_s;
}

// The value of the alias's line in the file, or none when the file is
// absent or has no such line.
std::optional<QString> aliasValueInFile(const QString& alias, const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw RLError(u"The alias file %1 cannot be read: %2"_s.arg(path, file.errorString()));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.left(equals).trimmed().compare(alias, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

QString folderNamedIn(const QString& alias, const QString& value, const QString& file)
{
    if (value.isEmpty())
        throw RLError(u"The database alias %1 in %2 names no folder"_s.arg(alias, file));
    const QString folder = QFileInfo(file).dir().filePath(value);
    if (!QFileInfo(folder).isDir())
        throw RLError(u"The database alias %1 names the folder %2, which does not exist (set in %3)"_s
                          .arg(alias, QDir::cleanPath(folder), file));
    return QDir::cleanPath(folder);
}

}  // namespace

QStringList aliasFileCandidates()
{
    return {userConfigFolder() + u"/impressao-pedido/"_s + aliasFileName,
            u"/etc/impressao-pedido/"_s + aliasFileName,
            QCoreApplication::applicationDirPath() + u'/' + aliasFileName};
}

QString aliasFolder(const QString& alias, const QStringList& files)
{
    for (const QString& file : files) {
        if (const auto value = aliasValueInFile(alias, file))
            return folderNamedIn(alias, *value, file);
    }
    throw RLError(u"The database alias %1 is not configured: no alias file names it (looked in %2)"_s
                      .arg(alias, files.join(u", "_s)));
}

}  // namespace rl::app
