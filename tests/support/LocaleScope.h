#pragma once

#include <QLocale>

namespace rl::test {

// Sets the locale that texts follow (QLocale's default) for the life of the
// object, and puts the previous one back however the test ends.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale m_saved;
};

}  // namespace rl::test
