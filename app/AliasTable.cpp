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

// One line per file read, saying what it holds about the alias; the files
// after the one that named it were not read.
QString filesReadReport(const QString& alias, const QStringList& files)
{
    QString report = u"Files read, in this order:"_s;
    for (const QString& file : files) {
        const std::optional<QString> value = aliasValueInFile(alias, file);
        if (value) {
            report += u"\n  %1: %2=%3"_s.arg(file, alias, *value);
            break;
        }
        report += QFile::exists(file) ? u"\n  %1: does not name %2"_s.arg(file, alias)
                                      : u"\n  %1: not there"_s.arg(file);
    }
    return report;
}

QString lineToWrite(const QString& alias)
{
    return u"  %1=/path/to/the/tables"_s.arg(alias);
}

[[noreturn]] void failOnFolder(const QString& problem, const QString& alias, const QString& file,
                               const QStringList& files)
{
    throw RLError(u"%1\n\n%2\n\nCorrect the line in %3 to name the folder of the shop's tables:\n%4"_s.arg(
        problem, filesReadReport(alias, files), file, lineToWrite(alias)));
}

QString folderNamedIn(const QString& alias, const QString& value, const QString& file, const QStringList& files)
{
    if (value.isEmpty())
        failOnFolder(u"The database alias %1 in %2 names no folder."_s.arg(alias, file), alias, file, files);
    const QString folder = QDir::cleanPath(QFileInfo(file).dir().filePath(value));
    if (!QFileInfo(folder).isDir())
        failOnFolder(u"The database alias %1 names the folder %2, which does not exist."_s.arg(alias, folder), alias,
                     file, files);
    return folder;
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
            return folderNamedIn(alias, *value, file, files);
    }
    throw RLError(u"The database alias %1 is not configured: no alias file names it.\n\n%2\n\n"
                  "Write a line like this one, with the folder of the shop's tables, into one of them:\n%3"_s.arg(
                      alias, filesReadReport(alias, files), lineToWrite(alias)));
}

}  // namespace rl::app
