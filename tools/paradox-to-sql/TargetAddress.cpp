#include "TargetAddress.h"

#include "platform/sql/SqlAddress.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace rl::import {

namespace {

QString localPath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

std::optional<TargetAddress> parseTargetAddress(const QString& text)
{
    TargetAddress address;
    address.shown = text;
    if (text.startsWith(u"sqlite:"_s)) {
        // 7 is the length of "sqlite:". For example, "sqlite:out/notes.db" gives "out/notes.db",
        // made absolute against the current directory.
        const QString path = text.mid(7);
        if (path.isEmpty())
            return std::nullopt;
        address.kind = DatabaseKind::SQLite;
        address.path = localPath(path);
        return address;
    }
    if (text.startsWith(u"postgresql://"_s) || text.startsWith(u"postgres://"_s)) {
        address.kind = DatabaseKind::PostgreSQL;
        address.uri = text;
        // The message form comes from platform::sql::shownAddress, not the raw text.
        address.shown = platform::sql::shownAddress(text);
        return address;
    }
    if (text.startsWith(u"firebird:"_s)) {
        const QString rest = text.mid(9);
        address.kind = DatabaseKind::Firebird;
        // "server:/path" or "server/3051:path" names a server; a path alone
        // (absolute or relative) the embedded engine.
        const qsizetype colon = rest.indexOf(u':');
        // "db:/data/a.fdb" has its colon at 2, giving host "db" and path "/data/a.fdb". A leading
        // '/' or no colon (indexOf gives -1) means a local file.
        if (!rest.startsWith(u'/') && colon > 0) {
            address.host = rest.left(colon);
            address.path = rest.mid(colon + 1);
        } else {
            address.path = localPath(rest);
        }
        // Rejects "firebird:" alone and a host with no path, as in "firebird:db:".
        if (rest.isEmpty() || address.path.isEmpty())
            return std::nullopt;
        return address;
    }
    return std::nullopt;
}

}  // namespace rl::import
