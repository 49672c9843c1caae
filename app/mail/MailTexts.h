#pragma once

#include "common/RLLanguageTable.h"

#include <QString>

namespace rl::app::mail {

// The texts of sending a note by e-mail, in the four languages.
struct MailTexts {
    QString Subject;          // %1 the order number, %2 the shop's name
    QString Body;             // %1 the order number, %2 the shop's name
    QString LeftOut;          // %1 the pieces of the customer's field that are not addresses
    QString ComposerFailed;   // %1 the reason, %2 the PDF's path
    QString PdfNotWritten;    // %1 the reason
    // Why the composer did not open.
    QString XdgEmailMissing;
    QString NoMailProgram;
    QString MailProgramFailed;
    QString ComposerStatus;   // %1 xdg-email's exit status
    QString PortalFailed;
};

const RLLanguageTable<MailTexts>& mailTexts();

}  // namespace rl::app::mail
