/*
 * Reads mail.ini into a MailSettings. readMailSettings takes the first candidate file that exists
 * and passes each key = value line to setValue; check then validates the whole result before it is
 * returned. Every error goes through failIn, which throws an RLError prefixed with the file, or
 * with the file and the line. effectivePort and serverName derive the port and a printable
 * host:port from the settings.
 */
#include "app/mail/MailSettings.h"

#include "app/AliasTable.h"
#include "app/mail/MailAddresses.h"
#include "common/RLError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

const QString kMailFileName = u"mail.ini"_s;

[[noreturn]] void failIn(const QString& file, const QString& problem)
{
    throw RLError(u"%1: %2"_s.arg(file, problem));
}

// A name or an IPv4 address (labels of letters, digits and inner hyphens),
// or an IPv6 address: nothing that could change what the server URL says.
bool isHostName(const QString& server)
{
    static const QRegularExpression name(
        uR"(^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$)"_s);
    // Any run of hex digits, colons and dots holding at least one colon passes, e.g. ::1 or
    // fe80::1.
    static const QRegularExpression ipv6(uR"(^[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*$)"_s);
    return server.size() <= 253 && (name.match(server).hasMatch() || ipv6.match(server).hasMatch());
}

bool isThisMachine(const QString& server)
{
    // Each part may have one to three digits, e.g. 127.0.0.1.
    static const QRegularExpression loopback4(uR"(^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$)"_s);
    return server.compare(u"localhost"_s, Qt::CaseInsensitive) == 0 || server == u"::1" ||
           loopback4.match(server).hasMatch();
}

MailSecurity securityNamed(const QString& value, const QString& where)
{
    if (value == u"starttls")
        return MailSecurity::StartTls;
    if (value == u"tls")
        return MailSecurity::Tls;
    if (value == u"none")
        return MailSecurity::None;
    // failIn is [[noreturn]], so no return value is needed after it.
    failIn(where, u"security must be starttls, tls or none, not \"%1\""_s.arg(value));
}

void setValue(MailSettings& settings, const QString& key, const QString& value, const QString& where)
{
    // Text keys map to members through pointers to member, so a further text setting needs only
    // one entry here.
    const std::pair<const char16_t*, QString MailSettings::*> texts[] = {
        {u"server", &MailSettings::server},        {u"user", &MailSettings::user},
        {u"from", &MailSettings::from},            {u"reply-to", &MailSettings::replyTo},
        {u"password-file", &MailSettings::passwordFile}, {u"ca-file", &MailSettings::caFile},
    };
    for (const auto& [name, member] : texts) {
        if (key == name) {
            settings.*member = value;
            return;
        }
    }
    if (key == u"port") {
        bool ok = false;
        // "587x" fails the conversion and "0" fails the range; both raise an error.
        settings.port = value.toInt(&ok);
        if (!ok || settings.port < 1 || settings.port > 65535)
            failIn(where, u"port must be a number from 1 to 65535, not \"%1\""_s.arg(value));
    } else if (key == u"timeout") {
        bool ok = false;
        settings.timeoutSeconds = value.toInt(&ok);
        if (!ok || settings.timeoutSeconds < 1 || settings.timeoutSeconds > 300)
            failIn(where, u"timeout must be a number of seconds from 1 to 300, not \"%1\""_s.arg(value));
    } else if (key == u"security") {
        settings.security = securityNamed(value, where);
    } else if (key == u"password") {
        // A password key is refused outright, so the file can never carry the secret.
        failIn(where, u"the password does not belong in this file: use password-file or the desktop's secret store"_s);
    } else {
        failIn(where, u"unknown setting \"%1\""_s.arg(key));
    }
}

void check(const MailSettings& settings)
{
    // check runs after every line has been read, so the order of the keys in the file does not
    // matter.
    if (settings.server.isEmpty())
        failIn(settings.file, u"no server"_s);
    if (!isHostName(settings.server))
        failIn(settings.file, u"\"%1\" is not a host name"_s.arg(settings.server));
    if (!isPlainAddress(settings.from))
        failIn(settings.file, u"from must be one plain address, not \"%1\""_s.arg(settings.from));
    if (!settings.replyTo.isEmpty() && !isPlainAddress(settings.replyTo))
        failIn(settings.file, u"reply-to must be one plain address, not \"%1\""_s.arg(settings.replyTo));
    if (settings.security == MailSecurity::None && !isThisMachine(settings.server))
        failIn(settings.file, u"security none is allowed only for a server on this machine, not %1: "
                              "use starttls or tls"_s.arg(settings.server));
}

}  // namespace

int MailSettings::effectivePort() const
{
    // An explicit port wins; otherwise the security picks one, e.g. tls gives 465.
    if (port != 0)
        return port;
    switch (security) {
    case MailSecurity::StartTls: return 587;
    case MailSecurity::Tls: return 465;
    case MailSecurity::None: break;
    }
    return 25;
}

QString MailSettings::serverName() const
{
    // A host holding a colon is IPv6 and gets brackets: ::1 with security none and no port becomes
    // [::1]:25.
    const QString host = server.contains(u':') ? u"[%1]"_s.arg(server) : server;
    return u"%1:%2"_s.arg(host).arg(effectivePort());
}

QStringList mailFileCandidates()
{
    QStringList files;
    for (const QString& aliases : aliasFileCandidates())
        files << QFileInfo(aliases).dir().filePath(kMailFileName);
    return files;
}

MailSettings readMailSettings(const QStringList& files)
{
    for (const QString& path : files) {
        QFile file(path);
        // A missing file is skipped, but an existing file that cannot be read fails at once
        // instead of falling through to the next candidate.
        if (!file.exists())
            continue;
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            failIn(path, u"cannot be read: %1"_s.arg(file.errorString()));
        MailSettings settings;
        settings.file = path;
        // Every line is counted, comments and blanks included, so the number in a message matches
        // what an editor shows.
        for (int lineNumber = 1; !file.atEnd(); ++lineNumber) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // Section lines are skipped, so keys from every section land in the same settings, and
            // a later duplicate key overwrites the earlier one.
            if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';') || line.startsWith(u'['))
                continue;
            const QString where = u"%1, line %2"_s.arg(path).arg(lineNumber);
            const qsizetype equals = line.indexOf(u'=');
            // equals <= 0 covers a line with no "=" at all (-1) and a line that begins with "=",
            // which has no key.
            if (equals <= 0)
                failIn(where, u"expected key = value"_s);
            // Keys are lowercased and values keep their case. Only the first "=" splits the line,
            // so a value may hold further "=" signs.
            setValue(settings, line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed(), where);
        }
        check(settings);
        return settings;
    }
    // This is reached only when none of the files exists.
    throw RLError(u"No mail server is configured: no mail.ini in %1"_s.arg(files.join(u", "_s)));
}

}  // namespace rl::app::mail
