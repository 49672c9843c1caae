#include "pages/RLMetaVCL.h"
#include "pages/RLTextPlacement.h"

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

// The text after count widenings. Once one gap can widen, every later
// attempt succeeds, so callers check canWiden first.
QString widened(QString text, qsizetype count)
{
    qsizetype cursor = text.size();
    for (qsizetype i = 0; i < count && widenOneGap(text, cursor); ++i) {
    }
    return text;
}

bool canWiden(QString text)
{
    qsizetype cursor = text.size();
    return widenOneGap(text, cursor);
}

// Blanks are inserted one at a time while the text followed by a blank still
// fits the room; the check comes before each insertion, so the text may end
// up one blank wider than the room, and the clip to the rectangle cuts it.
// Each blank widens the text by about one blank's width, so the number of
// insertions is estimated from that and then settled by measuring, rather
// than measuring after every insertion.
QString justified(const platform::Canvas& canvas, const QString& text, int room)
{
    const auto fits = [&](qsizetype count) { return canvas.textWidth(widened(text, count) + u' ') <= room; };
    const int firstWidth = canvas.textWidth(text + u' ');
    if (firstWidth > room || !canWiden(text))
        return text;
    // A font whose blank has no width would never stop widening.
    const qsizetype limit = qsizetype(room) + 1;
    // Measured over many blanks, the blank's width keeps its fraction.
    constexpr int kSample = 32;
    const double blank = std::max(1, canvas.textWidth(QString(kSample, u' '))) / double(kSample);
    // The first count that no longer fits.
    qsizetype count = std::min<qsizetype>(limit, qsizetype((room - firstWidth) / blank) + 1);
    if (fits(count)) {
        while (count < limit && fits(count + 1))
            ++count;
        count = std::min(count + 1, limit);
    } else {
        while (count > 1 && !fits(count - 1))
            --count;
    }
    return widened(text, count);
}

}  // namespace

void PaintText(platform::Canvas& canvas, const QRect& rect, int x, int y, const QString& text, int alignment,
               int layout, std::uint16_t flags)
{
    const TRLTextMeasures measures{canvas.textWidth(text + u' '), canvas.textWidth(u" "_s),
                                   canvas.textHeight(text + u' ')};
    const QPoint cell = TextCellOrigin(rect, x, y, alignment, layout, measures);
    const int right = rect.left() + rect.width();

    const QString shown = alignment == mtaJustify ? justified(canvas, text, right - cell.x()) : text;
    if (flags & tfAutoSize)
        canvas.textOut(cell, shown);
    else
        canvas.textRect(rect, cell, shown);
}

}  // namespace rl
