#pragma once

#include <QString>

#include <functional>

namespace rl::app {

// The platform operations the program's start needs, as replaceable calls so
// that the run can be driven without a user.
struct StartUpActions {
    // The first command-line argument; empty when there is none.
    std::function<QString()> orderArgument;
    // A modal prompt: the typed text on OK, initial on Cancel.
    std::function<QString(const QString& caption, const QString& prompt, const QString& initial)> inputBox;
    std::function<void(const QString& text)> showMessage;
    std::function<void(const QString& text)> showError;
    // On a first start, shows why the tables cannot be found and lets the
    // user choose their folder or type a database address: that location,
    // or empty when the user declined. Unset: the message is shown as an error.
    std::function<QString(const QString& text)> chooseTables;
    // Asks the application to end once the current handler has returned.
    std::function<void()> requestEnd;
};

// The real ones: the process's arguments, Qt dialogs and the event loop.
StartUpActions platformStartUpActions();

}  // namespace rl::app
