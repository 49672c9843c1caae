/*
 * Reads and writes the line NAME=LOCATION for a database alias across a list of alias files.
 * aliasLocation walks the files in order and takes the first value that aliasValueInFile finds for
 * the alias. locationNamedIn then checks that value as a database address or as a folder relative
 * to the file that holds it. Every failure message is assembled by filesReadReport and
 * linesToWrite from the texts that aliasTexts has chosen. writeAlias checks a location in the same
 * way, except that a folder must be absolute. It then rewrites the file through QSaveFile,
 * dropping older lines for the alias and appending the new one.
 */
#include "app/AliasTable.h"

#include "app/AliasTexts.h"
#include "platform/sql/SqlAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

namespace sql = platform::sql;

// The one file name joined to each of the three candidate folders.
const QString aliasFileName = u"aliases.ini"_s;

// The texts are fetched from the language table at each call rather than kept in a variable here.
const AliasTexts& texts()
{
    return aliasTexts().chosen();
}

// The folder under which the user's own alias file sits. An unset XDG_CONFIG_HOME reads as an
// empty string, which is not absolute, so it also falls back to the home folder's .config.
QString userConfigFolder()
{
    // A relative XDG_CONFIG_HOME is invalid and is ignored, as the XDG rules say.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + u"/.config"_s;
}

// A line counts only when '=' follows at least one character and the line starts with neither ';'
// nor '#'. For example, "=x" (equals 0), "; A=b" and a line with no '=' (equals -1) are all
// skipped. Callers pass the already trimmed line.
bool isAliasLine(const QString& line, qsizetype equals)
{
    return equals > 0 && !line.startsWith(u';') && !line.startsWith(u'#');
}

// The value of the alias's line in the file, or none when the file is
// absent or has no such line.
std::optional<QString> aliasValueInFile(const QString& alias, const QString& path)
{
    QFile file(path);
    // An absent file is not an error: the caller simply goes on to the next candidate. A file that
    // exists but cannot be opened stops the search instead of being passed over.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw RLError(u"The alias file %1 cannot be read: %2"_s.arg(path, file.errorString()));
    while (!file.atEnd()) {
        // The line is trimmed before the test, so indented lines and CRLF endings still match. The
        // name and the value are trimmed again around '=', so "veltris = /data" matches VELTRIS
        // and gives "/data".
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (!isAliasLine(line, equals))
            continue;
        // The first matching line in the file wins; later lines for the same alias are never
        // looked at.
        if (line.left(equals).trimmed().compare(alias, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

// One line per file read, saying what it holds about the alias; the files
// after the one that named it were not read.
QString filesReadReport(const QString& alias, const QStringList& files)
{
    QString report = texts().FilesRead;
    for (const QString& file : files) {
        const std::optional<QString> value = aliasValueInFile(alias, file);
        if (value) {
            // The value is passed through shownAddress before it goes into the message, rather
            // than being shown as read.
            report += u"\n  %1: %2=%3"_s.arg(file, alias, sql::shownAddress(*value));
            break;
        }
        // A file read before the one naming the alias either exists without such a line or is
        // absent; this call opens it a second time to tell which.
        report += u'\n' + (QFile::exists(file) ? texts().DoesNotName.arg(file, alias) : texts().NotThere.arg(file));
    }
    return report;
}

// The line to write, then the database forms it may take instead.
QString linesToWrite(const QString& alias)
{
    // %1 recurs in every sample line, so each form shows the alias's own name. %2 is the
    // placeholder folder and %3 the line that introduces the database forms.
    return u"  %1=%2\n%3\n  %1=sqlite:/path/to/shop.db\n  %1=postgresql://user@host:5432/shop\n"
           "  %1=firebird:host:/path/to/shop.fdb"_s.arg(alias, texts().PathToTables, texts().OrAddress);
}

// Never returns. It joins the problem, the report of files read, the CorrectLine prompt for the
// file that named the alias, and the sample lines into one RLError, with a blank line between the
// parts.
[[noreturn]] void failOnLocation(const QString& problem, const QString& alias, const QString& file,
                                 const QStringList& files)
{
    throw RLError(u"%1\n\n%2\n\n%3\n%4"_s.arg(problem, filesReadReport(alias, files),
                                             texts().CorrectLine.arg(file), linesToWrite(alias)));
}

// Turns the raw value from file into the location to use. For example, "tables" in
// /etc/impressao-pedido/aliases.ini gives /etc/impressao-pedido/tables, which must exist as a
// folder, and "../x" cleans to /etc/x.
QString locationNamedIn(const QString& alias, const QString& value, const QString& file, const QStringList& files)
{
    // An empty value, as in "VELTRIS=", raises here rather than falling through to a later file.
    if (value.isEmpty())
        failOnLocation(texts().NamesNoFolder.arg(alias, file), alias, file, files);
    const QString fileFolder = QFileInfo(file).dir().path();
    if (sql::isDatabaseAddress(value)) {
        // parseAddress is called only so that a malformed address is reported along with the
        // file's context; its result is discarded, and absoluteAddress produces the returned form.
        try {
            sql::parseAddress(value, fileFolder);
        } catch (const RLError& malformed) {
            failOnLocation(texts().BadAddress.arg(alias, file, malformed.message()), alias, file, files);
        }
        return sql::absoluteAddress(value, fileFolder);
    }
    // filePath keeps an absolute value as it is and joins a relative one onto the file's folder.
    const QString folder = QDir::cleanPath(QFileInfo(file).dir().filePath(value));
    if (!QFileInfo(folder).isDir())
        failOnLocation(texts().FolderMissing.arg(alias, folder), alias, file, files);
    return folder;
}

}  // namespace

QStringList aliasFileCandidates()
{
    return {userConfigFolder() + u"/impressao-pedido/"_s + aliasFileName,
            u"/etc/impressao-pedido/"_s + aliasFileName,
            QCoreApplication::applicationDirPath() + u'/' + aliasFileName};
}

QString aliasLocation(const QString& alias, const QStringList& files)
{
    // Only the first file holding the alias counts. Any problem with its value raises, with no
    // fallback to a later file.
    for (const QString& file : files) {
        if (const auto value = aliasValueInFile(alias, file))
            return locationNamedIn(alias, *value, file, files);
    }
    // Reached only when no file names the alias. Because this is a separate subclass of RLError,
    // callers can catch it apart from the broken-entry errors raised above.
    throw AliasNotConfigured(u"%1\n\n%2\n\n%3\n%4"_s.arg(texts().NotConfigured.arg(alias),
                                                          filesReadReport(alias, files), texts().WriteLine,
                                                          linesToWrite(alias)));
}

void writeAlias(const QString& alias, const QString& location, const QString& file)
{
    // Nothing is resolved here. An address is parsed with no base folder, a folder must already be
    // absolute and exist, and the location is written exactly as given.
    if (sql::isDatabaseAddress(location)) {
        try {
            sql::parseAddress(location);
        } catch (const RLError& malformed) {
            throw RLError(texts().NotUsable.arg(sql::shownAddress(location), malformed.message()));
        }
    } else if (!QDir::isAbsolutePath(location) || !QFileInfo(location).isDir()) {
        throw RLError(texts().NotUsable.arg(location, texts().FolderMissing.arg(alias, location)));
    }
    // The file's other lines stay; a line naming the alias is replaced.
    QStringList lines;
    QFile existing(file);
    // A file that cannot be opened, such as one not yet created, is treated as empty, so the
    // written file then holds only the alias line.
    if (existing.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!existing.atEnd()) {
            // The untrimmed line is kept so that other lines are written back as they were, less
            // their newline; only the test uses the trimmed copy.
            const QString line = QString::fromUtf8(existing.readLine());
            const QString trimmed = line.trimmed();
            const qsizetype equals = trimmed.indexOf(u'=');
            // Every line naming the alias, in any letter case, is dropped, so duplicates collapse
            // into the single line appended below.
            if (isAliasLine(trimmed, equals) && trimmed.left(equals).trimmed().compare(alias, Qt::CaseInsensitive) == 0)
                continue;
            lines << (line.endsWith(u'\n') ? line.chopped(1) : line);
        }
    }
    // The new line always goes at the end, wherever the old one stood.
    lines << u"%1=%2"_s.arg(alias, location);
    // On a first start this creates the folder, for example ~/.config/impressao-pedido. Its result
    // is not checked; a failure shows up as the open error below.
    QDir().mkpath(QFileInfo(file).path());
    // QSaveFile writes to a temporary file and replaces file only on commit, so a failed write
    // leaves the old file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write((lines.join(u'\n') + u'\n').toUtf8()) < 0
        || !out.commit())
        throw RLError(texts().AliasWritten.arg(file, out.errorString()));
}

}  // namespace rl::app
