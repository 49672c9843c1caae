#pragma once

#include "app/mail/MailAddresses.h"

#include <QString>

class QWidget;

namespace rl::app {
class TForm1;
}

namespace rl::app::mail {

// What one note's message says, from the located order's records.
struct NoteMessage {
    QString orderNumber;
    QString shopName;
    Recipients recipients;
    QString subject;
    QString body;
};

// The message for the order form is positioned on: the customer's EMAIL,
// the shop's name from Parametros, texts in the user's language.
NoteMessage noteMessage(const TForm1& form);

// The preview's Send: writes the prepared note as "Consignação N.pdf" into
// the attachment folder (clearing notes older than a month first) and opens
// the desktop's mail composer on it, addressed to the customer. Whatever
// fails is said in one message box over window that gives the PDF's path.
void sendNoteByMail(TForm1& form, QWidget* window);

}  // namespace rl::app::mail
