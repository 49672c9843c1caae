#pragma once

#include "app/StartUpActions.h"

#include <QStringList>

namespace rl::test {

// Start-up actions that record what the run asked of the user instead of
// asking: the command line and the prompt's answer are given beforehand.
struct FakeStartUp {
    QString argument;
    QString promptAnswer;
    QStringList prompts;   // "caption|prompt|initial" of each prompt shown
    QStringList messages;
    QStringList errors;
    int endRequests = 0;

    app::StartUpActions actions();
};

}  // namespace rl::test
