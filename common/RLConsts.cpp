#include "common/RLConsts.h"

#include "common/RLMessageTexts.h"

#include <atomic>

namespace rl {

namespace {

std::atomic<const RLMessages*> chosenMessages{nullptr};

}  // namespace

const RLMessages& messagesFor(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Portuguese:
        return portugueseMessages();
    case QLocale::Spanish:
        return spanishMessages();
    case QLocale::French:
        return frenchMessages();
    default:
        return englishMessages();
    }
}

void initMessages()
{
    chosenMessages.store(&messagesFor(QLocale::system()));
}

const RLMessages& msg()
{
    const RLMessages* chosen = chosenMessages.load();
    if (!chosen) {
        initMessages();
        chosen = chosenMessages.load();
    }
    return *chosen;
}

}  // namespace rl
