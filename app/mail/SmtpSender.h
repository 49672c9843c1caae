#pragma once

#include "app/mail/MailSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rl::app::mail {

// One message with one attachment, to go out through the shop's server.
struct OutgoingMail {
    QString fromName;  // shown with settings' from address; may be empty
    QStringList to;    // plain addresses
    QString subject;
    QString body;
    QString attachmentName;
    QByteArray attachment;
    QByteArray attachmentType = "application/pdf";
};

// Sends mail through the SMTP server of settings with libcurl, logging in
// with password when settings name a user. The server's certificate is
// verified (against settings' CA file when one is given). The connection
// and the server's greeting wait settings' timeout at most, the whole
// exchange two minutes more. Raises RLError
// "mail server HOST:PORT: reason" on any failure; the password is never in it.
void sendMail(const MailSettings& settings, const QString& password, const OutgoingMail& mail);

}  // namespace rl::app::mail
