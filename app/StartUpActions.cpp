#include "app/StartUpActions.h"

#include "app/Dialogs.h"

#include <QCoreApplication>

namespace rl::app {

StartUpActions platformStartUpActions()
{
    StartUpActions actions;
    actions.orderArgument = [] { return QCoreApplication::arguments().value(1); };
    actions.inputBox = inputBox;
    actions.showMessage = showMessage;
    actions.showError = showError;
    actions.chooseTables = chooseTablesLocation;
    // Queued, so that the request waits for the message loop the main
    // routine starts afterwards.
    actions.requestEnd = [] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    };
    return actions;
}

}  // namespace rl::app
