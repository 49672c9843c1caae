#include "pages/RLMetaVCL.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

bool isWhitespace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// One attempt to widen the gap left of cursor (a count of characters before
// it): past any whitespace, past the word, past the whitespace before it, and
// a blank inserted right after the word found there. Fails at the start of
// the text.
bool widenGapLeftOf(QString& text, qsizetype& cursor)
{
    qsizetype i = cursor;
    while (i > 0 && isWhitespace(text.at(i - 1)))
        --i;
    while (i > 0 && !isWhitespace(text.at(i - 1)))
        --i;
    while (i > 0 && isWhitespace(text.at(i - 1)))
        --i;
    if (i == 0)
        return false;
    text.insert(i, u' ');
    cursor = i;
    return true;
}

// Gaps are widened one blank at a time from the right end leftwards, and
// round again from the right end.
bool widenOneGap(QString& text, qsizetype& cursor)
{
    if (widenGapLeftOf(text, cursor))
        return true;
    cursor = text.size();
    return widenGapLeftOf(text, cursor);
}

// The check comes before each insertion, so the text may end up to one blank
// wider than the room; the clip to the rectangle cuts it.
QString justified(const platform::Canvas& canvas, QString text, int room)
{
    qsizetype cursor = text.size();
    while (canvas.textWidth(text + u' ') <= room) {
        if (!widenOneGap(text, cursor))
            break;
    }
    return text;
}

}  // namespace

void PaintText(platform::Canvas& canvas, const QRect& rect, int x, int y, const QString& text, int alignment,
               int layout, std::uint16_t flags)
{
    const QString padded = text + u' ';
    // The text is placed half a blank to the right, as if centred in a cell
    // one blank wider.
    const int halfBlank = canvas.textWidth(u" "_s) / 2;
    const int width = canvas.textWidth(padded);
    const int height = canvas.textHeight(padded);
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();

    if (alignment == mtaRight)
        x = halfBlank + right - width;
    else if (alignment == mtaCenter)
        x = halfBlank + (rect.left() + right - width) / 2;
    else
        x += halfBlank;

    if (layout == mtlBottom)
        y = bottom - height;
    else if (layout == mtlMiddle)
        y = (rect.top() + bottom - height) / 2;

    const QString shown = alignment == mtaJustify ? justified(canvas, text, right - x) : text;
    if (flags & tfAutoSize)
        canvas.textOut(QPoint(x, y), shown);
    else
        canvas.textRect(rect, QPoint(x, y), shown);
}

}  // namespace rl
