/*
 * Chooses one of four message tables from the system locale and keeps a pointer to it in an atomic
 * that msg() reads. chosenLanguage() recovers the language by comparing that pointer with each
 * table's address. It therefore relies on each table function returning the same object on every
 * call.
 */
#include "common/RLConsts.h"

#include "common/RLLanguageTable.h"
#include "common/RLMessageTexts.h"

#include <atomic>

namespace rl {

namespace {

// Null until initMessages() or the first msg() stores a table.
std::atomic<const RLMessages*> chosenMessages{nullptr};

}  // namespace

RLLanguage languageOf(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Portuguese:
        return RLLanguage::Portuguese;
    case QLocale::Spanish:
        return RLLanguage::Spanish;
    case QLocale::French:
        return RLLanguage::French;
    default:
        return RLLanguage::English;
    }
}

const RLMessages& messagesFor(const QLocale& locale)
{
    switch (languageOf(locale)) {
    case RLLanguage::Portuguese:
        return portugueseMessages();
    case RLLanguage::Spanish:
        return spanishMessages();
    case RLLanguage::French:
        return frenchMessages();
    case RLLanguage::English:
        break;
    }
    // Returned after the switch, so every path returns a table, even an enum value outside the
    // four cases.
    return englishMessages();
}

RLLanguage chosenLanguage()
{
    const RLMessages* chosen = &msg();
    if (chosen == &portugueseMessages())
        return RLLanguage::Portuguese;
    if (chosen == &spanishMessages())
        return RLLanguage::Spanish;
    if (chosen == &frenchMessages())
        return RLLanguage::French;
    return RLLanguage::English;
}

void initMessages()
{
    chosenMessages.store(&messagesFor(QLocale::system()));
}

const RLMessages& msg()
{
    const RLMessages* chosen = chosenMessages.load();
    // If two threads get here at once, each stores a table picked from QLocale::system(), and the
    // later store wins.
    if (!chosen) {
        initMessages();
        chosen = chosenMessages.load();
    }
    return *chosen;
}

}  // namespace rl
