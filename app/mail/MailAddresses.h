#pragma once

#include <QString>
#include <QStringList>

namespace rl::app::mail {

// The recipients a customer's EMAIL field gives. The field is data typed by
// a clerk: it can never add a header, an option or a second message.
struct Recipients {
    QStringList addresses;  // valid, each once, in the field's order
    QStringList leftOut;    // the pieces that are not an address, made printable
};

// Splits the field at ";" and ",", trims blanks and keeps the pieces that are
// plain addresses (local@domain, or "Name <local@domain>" of which only the
// address is kept). A piece holding a line break, a space inside the address,
// a second "@", a URI or a header is left out whole.
Recipients recipientsOf(const QString& field);

// Whether text is one plain ASCII address: a dot-atom local part (letters,
// digits and !#$%&'*+/=?^_`{|}~-) and a domain of two or more labels of
// letters, digits and inner hyphens; 254 characters at most.
bool isPlainAddress(const QString& text);

}  // namespace rl::app::mail
