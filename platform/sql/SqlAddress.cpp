#include "platform/sql/SqlAddress.h"

#include "common/RLError.h"

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::sql {

namespace {

const QString sqlitePrefix = u"sqlite:"_s;
const QString firebirdPrefix = u"firebird:"_s;

bool isPostgresUri(const QString& text)
{
    return text.startsWith(u"postgresql://"_s, Qt::CaseInsensitive)
           || text.startsWith(u"postgres://"_s, Qt::CaseInsensitive);
}

[[noreturn]] void malformed(const QString& text, const QString& why)
{
    throw RLError(u"%1: %2"_s.arg(shownAddress(text), why));
}

QString localFile(const QString& path, const QString& baseFolder)
{
    // Empty, absolute or base-less paths stay as they are; "../shop.db" against "/srv/alias"
    // becomes "/srv/shop.db".
    if (path.isEmpty() || QDir::isAbsolutePath(path) || baseFolder.isEmpty())
        return path;
    return QDir::cleanPath(QDir(baseFolder).filePath(path));
}

// "host:PATH" or a local "PATH". A path starts with '/' or '.', or has no
// ':' at all; "host/port:PATH" keeps Firebird's own port notation.
std::pair<QString, QString> firebirdHostAndPath(const QString& rest)
{
    // "db1:/srv/shop.fdb" gives host db1 and path /srv/shop.fdb; "/srv/shop.fdb" and "shop.fdb"
    // stay local.
    if (rest.startsWith(u'/') || rest.startsWith(u'.'))
        return {{}, rest};
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0)
        return {{}, rest};
    return {rest.left(colon), rest.mid(colon + 1)};
}

// libpq's keyword=value form of one option, quoted as libpq reads it.
QString conninfoOption(const QString& text, const QString& key, const QString& value)
{
    // The driver separates its options with ';', so no value may hold one.
    if (value.contains(u';') || key.contains(u';'))
        malformed(text, u"an option of the address holds a ';', which cannot be passed on"_s);
    // Backslashes are doubled before quotes are escaped, so O'Brien becomes 'O\'Brien' and the
    // added backslash is not doubled again.
    QString quoted = value;
    quoted.replace(u"\\"_s, u"\\\\"_s).replace(u"'"_s, u"\\'"_s);
    return u"%1='%2'"_s.arg(key, quoted);
}

SqlAddress postgresAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        malformed(text, u"not a valid postgresql:// address (%1)"_s.arg(url.errorString()));
    // A password is refused outright, whether it is in the user part or in the query below, rather
    // than being used.
    if (!url.password().isEmpty())
        malformed(text, u"a password is never written in the address; keep it in ~/.pgpass"_s);
    SqlAddress address;
    address.kind = SqlKind::PostgreSQL;
    address.text = shownAddress(text);
    address.driver = u"QPSQL"_s;
    address.hostName = url.host(QUrl::FullyDecoded);
    // -1 when the URL names no port.
    address.port = url.port(-1);
    address.userName = url.userName(QUrl::FullyDecoded);
    QString database = url.path(QUrl::FullyDecoded);
    if (database.startsWith(u'/'))
        database.remove(0, 1);
    address.databaseName = database;
    QStringList options;
    // A host, port, user or dbname item fills its field only where the URL left it empty, and the
    // port only when positive. Every other item, including one of those four when the field is
    // already set, becomes a libpq option.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key.compare(u"password"_s, Qt::CaseInsensitive) == 0)
            malformed(text, u"a password is never written in the address; keep it in ~/.pgpass"_s);
        // The driver gives these as its own settings.
        if (key == u"host"_s && address.hostName.isEmpty())
            address.hostName = value;
        else if (key == u"port"_s && address.port < 0 && value.toInt() > 0)
            address.port = value.toInt();
        else if (key == u"user"_s && address.userName.isEmpty())
            address.userName = value;
        else if (key == u"dbname"_s && address.databaseName.isEmpty())
            address.databaseName = value;
        else
            options << conninfoOption(text, key, value);
    }
    // For example ?sslmode=require&application_name=x gives
    // "sslmode='require';application_name='x'".
    address.connectOptions = options.join(u';');
    return address;
}

}  // namespace

bool isDatabaseAddress(const QString& text)
{
    return text.startsWith(sqlitePrefix, Qt::CaseInsensitive) || text.startsWith(firebirdPrefix, Qt::CaseInsensitive)
           || isPostgresUri(text);
}

SqlAddress parseAddress(const QString& text, const QString& baseFolder)
{
    // PostgreSQL addresses keep their text with any password masked; the other kinds keep it as
    // written.
    if (isPostgresUri(text))
        return postgresAddress(text);
    SqlAddress address;
    address.text = text;
    if (text.startsWith(sqlitePrefix, Qt::CaseInsensitive)) {
        address.kind = SqlKind::SQLite;
        address.driver = u"QSQLITE"_s;
        address.databaseName = localFile(text.mid(sqlitePrefix.size()), baseFolder);
        if (address.databaseName.isEmpty())
            malformed(text, u"no database file after \"sqlite:\""_s);
        return address;
    }
    if (text.startsWith(firebirdPrefix, Qt::CaseInsensitive)) {
        address.kind = SqlKind::Firebird;
        address.driver = u"QIBASE"_s;
        const auto [host, path] = firebirdHostAndPath(text.mid(firebirdPrefix.size()));
        if (path.isEmpty())
            malformed(text, u"no database file after \"firebird:\""_s);
        address.hostName = host;
        // A remote Firebird path is passed as written; only a local one is resolved against
        // baseFolder.
        address.databaseName = host.isEmpty() ? localFile(path, baseFolder) : path;
        return address;
    }
    // malformed never returns, so this path needs no value.
    malformed(text, u"not a database address"_s);
}

QString shownAddress(const QString& text)
{
    if (!isPostgresUri(text))
        return text;
    QUrl url(text);
    if (!url.isValid())
        return text.section(u'@', -1);  // whatever stood before a '@' may be a password
    bool hidden = false;
    if (!url.password().isEmpty()) {
        url.setPassword(u"***"_s);
        hidden = true;
    }
    QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems()) {
        if (key.compare(u"password"_s, Qt::CaseInsensitive) == 0) {
            query.removeAllQueryItems(key);
            query.addQueryItem(key, u"***"_s);
            hidden = true;
        }
    }
    // Unmasked text is returned as written, so QUrl's re-encoding shows only when something was
    // hidden.
    if (!hidden)
        return text;
    url.setQuery(query);
    return url.toString();
}

QString absoluteAddress(const QString& text, const QString& baseFolder)
{
    if (text.startsWith(sqlitePrefix, Qt::CaseInsensitive))
        return sqlitePrefix + localFile(text.mid(sqlitePrefix.size()), baseFolder);
    if (text.startsWith(firebirdPrefix, Qt::CaseInsensitive)) {
        const auto [host, path] = firebirdHostAndPath(text.mid(firebirdPrefix.size()));
        if (host.isEmpty())
            return firebirdPrefix + localFile(path, baseFolder);
    }
    return text;
}

}  // namespace rl::platform::sql
