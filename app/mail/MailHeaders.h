#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace rl::app::mail {

// Header texts for a message sent by SMTP; every result is plain ASCII with
// no line break, whatever text holds.

// text as it may stand in a header: ASCII printable text as it is, anything
// else as UTF-8 encoded words (RFC 2047, "B"), each short enough for a line.
QByteArray headerText(const QString& text);

// "Name <address>", the name as headerText makes it; the address alone when
// name is empty. address must be a plain address.
QByteArray mailbox(const QString& name, const QString& address);

// Content-Disposition of an attachment named fileName: filename*= in UTF-8
// (RFC 2231) for names beyond ASCII, a quoted filename= otherwise.
QByteArray attachmentDisposition(const QString& fileName);

// The Date header's value (RFC 5322), in English whatever the locale.
QByteArray mailDate(const QDateTime& when);

// A new "<unique@domain>" for the Message-ID header, the domain taken from
// the sender's address.
QByteArray newMessageId(const QString& fromAddress);

}  // namespace rl::app::mail
