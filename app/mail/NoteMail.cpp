/*
 * Builds the e-mail for the order the form is positioned on and hands the note's PDF to the
 * desktop's mail composer. noteMessage reads the order number, the shop's name and the customer's
 * addresses from the form's tables and fills the chosen language's subject and body.
 * sendNoteByMail puts what was left out of the customer's address field at the top of the body,
 * clears old attachments, writes the PDF, then opens the composer. Each failure ends the send with
 * one warning box.
 */
#include "app/mail/NoteMail.h"

#include "app/TelaPrincipal.h"
#include "app/mail/MailComposer.h"
#include "app/mail/MailTexts.h"
#include "app/mail/NoteAttachment.h"
#include "common/RLError.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

// A missing table or field gives an empty string rather than an error, so a message is still
// built, with blanks where data is absent.
QString fieldText(const platform::TDataSet* table, const QString& field)
{
    const platform::TField* found = table ? table->findField(field) : nullptr;
    return found ? found->asString().trimmed() : QString();
}

void tellUser(QWidget* window, const QString& text)
{
    QMessageBox::warning(window, QApplication::applicationDisplayName(), text);
}

}  // namespace

NoteMessage noteMessage(const TForm1& form)
{
    const MailTexts& texts = mailTexts().chosen();
    NoteMessage message;
    message.orderNumber = fieldText(form.Pedidos, u"CODIGO"_s);
    message.shopName = fieldText(form.Parametros, u"RAZAO_SOCIAL"_s);
    if (message.shopName.isEmpty())
        message.shopName = fieldText(form.Parametros, u"PATH_CARNE"_s);
    message.recipients = recipientsOf(fieldText(form.Clientes, u"EMAIL"_s));
    message.subject = texts.Subject.arg(message.orderNumber, message.shopName);
    message.body = texts.Body.arg(message.orderNumber, message.shopName);
    return message;
}

void sendNoteByMail(TForm1& form, QWidget* window)
{
    const MailTexts& texts = mailTexts().chosen();
    NoteMessage message = noteMessage(form);
    // The clerk reads the draft before sending it: what was left out of the
    // customer's field is said there, to be removed or acted on.
    if (!message.recipients.leftOut.isEmpty())
        message.body = texts.LeftOut.arg(message.recipients.leftOut.join(u"; "_s)) + u"\n\n"_s + message.body;
    const QString folder = attachmentFolder();
    // Old notes are cleared on every send, before the new file is written, so the folder only
    // holds notes younger than kAttachmentLifetime plus the current one.
    removeOldFiles(folder, kAttachmentLifetime);
    const QString path = QDir(folder).filePath(attachmentFileName(message.orderNumber));
    try {
        writeNotePdf(form, path);
    } catch (const RLError& error) {
        tellUser(window, texts.PdfNotWritten.arg(error.message()));
        // The composer is never opened on a path whose PDF was not written.
        return;
    }
    const ComposerOutcome outcome =
        openComposer({message.recipients.addresses, message.subject, message.body, path}, window);
    // The path is given in native form so the clerk can attach the file by hand if no composer
    // opened.
    if (!outcome.opened)
        tellUser(window, texts.ComposerFailed.arg(outcome.reason, QDir::toNativeSeparators(path)));
}

}  // namespace rl::app::mail
