#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace rl::platform {

// Qt's own texts (the buttons of its prompts, file and print dialogs) in the
// language the program's message table uses for locale: loaded for the
// languages that have a table, none for those that fall back to English, or
// when the translation files are not installed. The caller installs the
// translator and keeps it for as long as the texts are needed.
std::unique_ptr<QTranslator> qtTranslationsFor(const QLocale& locale);

}  // namespace rl::platform
