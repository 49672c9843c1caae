#include "common/RLTextUtils.h"

#include <QStringList>

#include <algorithm>

namespace rl {

namespace {

bool isGapCharacter(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// From position, leftwards: over blanks, over a word, over the gap before it.
// Returns where the gap starts (the end of the word left of it), or 0 when
// there is no word left of a gap.
qsizetype findGapStart(const QString& text, qsizetype position)
{
    qsizetype i = std::clamp<qsizetype>(position, 0, text.size());
    while (i > 0 && isGapCharacter(text[i - 1]))
        --i;
    while (i > 0 && !isGapCharacter(text[i - 1]))
        --i;
    while (i > 0 && isGapCharacter(text[i - 1]))
        --i;
    return i;
}

}  // namespace

QString normalizeExtension(const QString& extension)
{
    if (extension.isEmpty() || extension.startsWith(u'.'))
        return extension;
    return u'.' + extension;
}

QString nthToken(const QString& text, int n, QChar separator)
{
    if (n < 1)
        return {};
    const QStringList pieces = text.split(separator);
    return n <= pieces.size() ? pieces[n - 1] : QString();
}

bool widenForJustification(QString& text, qsizetype& position)
{
    qsizetype gapStart = findGapStart(text, position);
    if (gapStart == 0)
        gapStart = findGapStart(text, text.size());
    if (gapStart == 0)
        return false;
    text.insert(gapStart, u' ');
    position = gapStart;
    return true;
}

}  // namespace rl
