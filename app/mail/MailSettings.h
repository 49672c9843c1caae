#pragma once

#include <QString>
#include <QStringList>

namespace rl::app::mail {

enum class MailSecurity { StartTls, Tls, None };

// The shop's SMTP server, from mail.ini. The password is never in it.
struct MailSettings {
    QString file;  // where the settings were read
    QString server;
    int port = 0;  // 0: the security's usual port (587, 465, 25)
    MailSecurity security = MailSecurity::StartTls;
    QString user;  // empty: the server takes mail without a login
    QString from;
    QString replyTo;
    QString passwordFile;  // empty: the Secret Service
    QString caFile;        // empty: the system's certificate authorities
    int timeoutSeconds = 15;  // for the connection and the server's greeting

    int effectivePort() const;
    // "server:port", as errors name the server.
    QString serverName() const;
};

// Where mail.ini is looked for: beside each alias file, in the same order.
QStringList mailFileCandidates();

// Reads the first of files that exists. Lines "key = value"; "#" and ";"
// begin comments, "[section]" lines are ignored. Keys: server, port,
// security (starttls, tls or none), user, from, reply-to, password-file,
// ca-file, timeout (seconds, 1 to 300). Raises RLError naming the file and the line for anything
// missing, unknown or invalid, and when no file exists; "none" is refused
// for a server that is not this machine (localhost, 127.x.x.x, ::1).
MailSettings readMailSettings(const QStringList& files = mailFileCandidates());

// The password for settings' user: the first line of the password file, which
// must be a regular file of the user's that no one else may read, or else
// the Secret Service's item with service "impressao-pedido-smtp" and the
// settings' server and user. Raises RLError saying why there is none; the
// message never holds the password.
QString smtpPassword(const MailSettings& settings);

}  // namespace rl::app::mail
