#include "platform/RLQtTranslations.h"

#include "common/RLMessageTexts.h"

#include <QLibraryInfo>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

std::unique_ptr<QTranslator> qtTranslationsFor(const QLocale& locale)
{
    if (&messagesFor(locale) == &englishMessages())
        return nullptr;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    // Some languages ship for one country only (Portuguese as Brazil's):
    // then that one, rather than English.
    if (translator->load(locale, u"qtbase"_s, u"_"_s, folder)
        || translator->load(QLocale(locale.language()), u"qtbase"_s, u"_"_s, folder))
        return translator;
    return nullptr;
}

}  // namespace rl::platform
