#include "app/NoteTexts.h"

#include "engine/RLTextFormat.h"

namespace rl::app {

QString regionalNumberText(const QString& text, const QString& pattern, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return formatFloat(pattern, ok ? value : 0.0, locale);
}

QString customerDocument(const QString& cgc, const QString& cpf)
{
    return !cgc.isEmpty() && cgc.front() != u' ' ? cgc : cpf;
}

}  // namespace rl::app
