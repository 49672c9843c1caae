#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace rl::app::mail {

// A message for the desktop's mail composer to open, not yet sent: the user
// reads it, may change it and sends it from the mail program.
struct MailDraft {
    QStringList to;      // plain addresses only (see recipientsOf); may be empty
    QString subject;
    QString body;
    QString attachment;  // absolute path of a file that outlives the call
};

// What became of opening the composer: empty reason when it opened or the
// user closed it on purpose, else why it did not open.
struct ComposerOutcome {
    bool opened = false;
    QString reason;
};

// Opens the composer through the desktop's e-mail portal when one answers on
// the session bus, else through xdg-email. parent, if given, is the window
// the composer belongs to.
ComposerOutcome openComposer(const MailDraft& draft, QWidget* parent = nullptr);

// The two ways, each on its own. portalAnswers() says whether the first can
// be used; it waits a few seconds at most for the portal to start.
bool portalAnswers();
ComposerOutcome composeThroughPortal(const MailDraft& draft, QWidget* parent);
ComposerOutcome composeThroughXdgEmail(const MailDraft& draft);

// The argument vector given to xdg-email: every address after its own "--to",
// so that no address, whatever it begins with, is read as an option.
QStringList xdgEmailArguments(const MailDraft& draft);

}  // namespace rl::app::mail
