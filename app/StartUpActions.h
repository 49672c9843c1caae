#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace rl::app {

// The platform operations the program's start needs, as replaceable calls so
// that the run can be driven without a user.
struct StartUpActions {
    // The first command-line argument; empty when there is none.
    std::function<QString()> orderArgument;
    // Every command-line argument after the program's name; none when unset.
    std::function<QStringList()> arguments;
    // A modal prompt: the typed text on OK, initial on Cancel.
    std::function<QString(const QString& caption, const QString& prompt, const QString& initial)> inputBox;
    std::function<void(const QString& text)> showMessage;
    std::function<void(const QString& text)> showError;
    // Asks the application to end once the current handler has returned.
    std::function<void()> requestEnd;
};

// The real ones: the process's arguments, Qt dialogs and the event loop.
StartUpActions platformStartUpActions();

}  // namespace rl::app
