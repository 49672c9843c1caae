/*
 * Sends an order's note by SMTP. mailNote reads the mail settings, locates the order on the form
 * and builds the message from it. It then picks the recipients, writes the note as a PDF into
 * memory, looks up the password when a user is set, and passes everything to sendMail.
 * recipientsFor chooses between the --to text and the customer's addresses, and notePdf turns the
 * form into the attachment's bytes. Every step works on the one form, in the order mailNote calls
 * them.
 */
#include "app/mail/MailExport.h"

#include "app/TelaPrincipal.h"
#include "app/mail/MailSettings.h"
#include "app/mail/NoteAttachment.h"
#include "app/mail/NoteMail.h"
#include "app/mail/SmtpSender.h"
#include "common/RLError.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

QStringList recipientsFor(const NoteMessage& message, const QString& to)
{
    // An empty --to falls back on the customer's field. A non-empty one replaces that field
    // entirely, and any piece of it that is not an address stops the whole send rather than being
    // set aside as the customer's pieces are.
    if (to.isEmpty()) {
        if (message.recipients.addresses.isEmpty())
            throw NoRecipient(u"The customer of order %1 has no e-mail address; give one with --to"_s.arg(
                message.orderNumber));
        return message.recipients.addresses;
    }
    const Recipients given = recipientsOf(to);
    if (!given.leftOut.isEmpty())
        throw RLError(u"--to: not an e-mail address: %1"_s.arg(given.leftOut.join(u"; "_s)));
    // A --to of only separators and blanks, such as ";, ", leaves both lists empty and ends here.
    if (given.addresses.isEmpty())
        throw NoRecipient(u"--to gives no e-mail address"_s);
    return given.addresses;
}

QByteArray notePdf(TForm1& form, const QString& fileName)
{
    // The folder and the PDF in it are removed when scratch goes out of scope, which is why the
    // bytes are read into memory before returning.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw RLError(u"No scratch folder for the PDF: %1"_s.arg(scratch.errorString()));
    const QString path = scratch.filePath(fileName);
    writeNotePdf(form, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RLError(u"%1 cannot be read: %2"_s.arg(path, file.errorString()));
    return file.readAll();
}

}  // namespace

QStringList mailNote(TForm1& form, const QString& orderNumber, const QString& to)
{
    // The settings first: a shop without a mail server learns it at once.
    const MailSettings settings = readMailSettings();
    if (!form.LocateOrder(orderNumber))
        throw OrderNotFound(u"Pedido Não Encontrado!"_s);
    const NoteMessage message = noteMessage(form);
    const QStringList addresses = recipientsFor(message, to);
    prepareNoteSilently(form, orderNumber);
    const QString fileName = attachmentFileName(orderNumber);
    OutgoingMail mail{message.shopName, addresses, message.subject, message.body, fileName, notePdf(form, fileName)};
    QString password;
    // An empty user means no login, so no password is looked up. A lookup failure is thrown again
    // with the server's name in front, e.g. "mail server host:587: the password file … is empty".
    if (!settings.user.isEmpty()) {
        try {
            password = smtpPassword(settings);
        } catch (const RLError& error) {
            throw RLError(u"mail server %1: %2"_s.arg(settings.serverName(), error.message()));
        }
    }
    sendMail(settings, password, mail);
    // Left-out pieces are returned only when the customer's field was used; with --to, any
    // left-out piece has already thrown.
    return to.isEmpty() ? message.recipients.leftOut : QStringList();
}

}  // namespace rl::app::mail
