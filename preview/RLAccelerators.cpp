/*
 * Adds an accelerator to each caption in a list, using one set of claimed characters shared across
 * the whole list so that no two captions share a key.
 */
#include "preview/RLAccelerators.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

}  // namespace

QStringList withAccelerators(const QStringList& captions)
{
    QSet<QChar> used;
    QStringList result;
    for (QString caption : captions) {
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar upper = caption.at(i).toUpper();
            if (isAsciiLetterOrDigit(upper) && !used.contains(upper)) {
                used.insert(upper);
                // Each caption is a loop-local copy, so the insert leaves the input list
                // unchanged. The break matters because the insert shifts every index after i.
                caption.insert(i, u'&');
                break;
            }
        }
        result.append(caption);
    }
    return result;
}

}  // namespace rl
