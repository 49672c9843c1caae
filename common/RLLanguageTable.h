#pragma once

#include <QLocale>

namespace rl {

// The four languages of the program's texts.
enum class RLLanguage { Portuguese, English, French, Spanish };

// Portuguese, Spanish and French have their own texts; every other language,
// and the "C" locale, gets English.
RLLanguage languageOf(const QLocale& locale);

// The language of the message table chosen at start-up (see msg()).
RLLanguage chosenLanguage();

// Texts of one area of the program (the alias configuration, a command's
// usage, ...) in the four languages, beside the engine's message table and
// chosen the same way. Texts is a struct of QString members:
//
//   const RLLanguageTable<AliasTexts>& aliasTexts() {
//       static const RLLanguageTable<AliasTexts> table{.portuguese = {...}, ...};
//       return table;
//   }
//   aliasTexts().chosen().NotConfigured
template <class Texts>
struct RLLanguageTable {
    Texts portuguese;
    Texts english;
    Texts french;
    Texts spanish;

    const Texts& in(RLLanguage language) const
    {
        switch (language) {
        case RLLanguage::Portuguese:
            return portuguese;
        case RLLanguage::French:
            return french;
        case RLLanguage::Spanish:
            return spanish;
        case RLLanguage::English:
            break;
        }
        return english;
    }
    const Texts& forLocale(const QLocale& locale) const { return in(languageOf(locale)); }
    const Texts& chosen() const { return in(chosenLanguage()); }
};

}  // namespace rl
