#include "preview/RLZoomText.h"

#include "platform/db/FieldText.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace rl {

double parseZoomText(const QString& text)
{
    QString number = text;
    const qsizetype percent = number.indexOf(u'%');
    if (percent >= 0)
        number.remove(percent, 1);
    const qsizetype comma = number.indexOf(u',');
    if (comma >= 0)
        number[comma] = u'.';
    bool ok = false;
    const double value = QLocale::c().toDouble(number.trimmed(), &ok);
    return ok ? value : 0.0;
}

QString zoomText(double zoom)
{
    return platform::generalNumberText(zoom, QLocale()) + u"%"_s;
}

}  // namespace rl
