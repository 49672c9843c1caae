#include "FakeStartUp.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

app::StartUpActions FakeStartUp::actions()
{
    app::StartUpActions actions;
    actions.orderArgument = [this] { return argument; };
    actions.inputBox = [this](const QString& caption, const QString& prompt, const QString& initial) {
        prompts << caption + u'|' + prompt + u'|' + initial;
        return promptAnswer;
    };
    actions.showMessage = [this](const QString& text) { messages << text; };
    actions.showError = [this](const QString& text) { errors << text; };
    actions.requestEnd = [this] { ++endRequests; };
    return actions;
}

}  // namespace rl::test
