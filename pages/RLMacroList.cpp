/*
 * Looks up and rewrites name=value lines by the part before each line's first "=", compared
 * without regard to case, and in both find and setValue the first matching line wins. The numeric
 * accessors read through find and turn missing or malformed text into a fallback, 0 or -1.
 */
#include "pages/RLMacroList.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// The part of a line before its first "=" (the whole line when it has none).
QStringView nameOf(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QStringView(line) : QStringView(line).first(equals);
}

}  // namespace

std::optional<QString> TRLMacroList::find(const QString& name) const
{
    for (const QString& line : m_lines) {
        const QStringView lineName = nameOf(line);
        if (lineName.compare(name, Qt::CaseInsensitive) == 0)
            return lineName.size() < line.size() ? line.sliced(lineName.size() + 1) : QString();
    }
    return std::nullopt;
}

void TRLMacroList::setValue(const QString& name, const QString& value)
{
    // The name is written as the caller gives it, so replacing a line may change the case of its
    // name.
    const QString line = name + u'=' + value;
    for (QString& existing : m_lines) {
        if (nameOf(existing).compare(name, Qt::CaseInsensitive) == 0) {
            existing = line;
            return;
        }
    }
    m_lines.append(line);
}

int TRLMacroList::integerValue(const QString& name, int fallback) const
{
    const std::optional<QString> text = find(name);
    if (!text)
        return fallback;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? value : fallback;
}

double TRLMacroList::millimetres(const QString& name) const
{
    const std::optional<QString> text = find(name);
    if (!text)
        return 0;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return value < 0 ? -1 : value;
}

void TRLMacroList::setMillimetres(const QString& name, double value)
{
    // Locale-independent: QString::number always writes a point.
    const bool usable = std::isfinite(value) && value >= 0;
    setValue(name, usable ? QString::number(value, 'f', 4) : u"-1"_s);
}

}  // namespace rl
