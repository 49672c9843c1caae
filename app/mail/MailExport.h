#pragma once

#include "app/NoteExport.h"

#include <QString>

namespace rl::app {
class TForm1;
}

namespace rl::app::mail {

// Nothing to send to: neither the customer's EMAIL nor --to gives an
// address. Reported with the status of a missing order.
class NoRecipient : public OrderNotFound {
public:
    using OrderNotFound::OrderNotFound;
};

// impressao-pedido-export --mail: prepares the note of the order and sends it
// as a PDF through the shop's SMTP server (mail.ini), to the addresses of to
// when it is not empty, else to the customer's. Raises OrderNotFound,
// NoRecipient, or RLError naming the server and the reason. Returns the
// pieces of the customer's field that were left out as not addresses.
QStringList mailNote(TForm1& form, const QString& orderNumber, const QString& to);

}  // namespace rl::app::mail
