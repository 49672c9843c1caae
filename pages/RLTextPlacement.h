#pragma once

#include <QPoint>
#include <QRect>

namespace rl {

// What places a line of text, in the units of the rectangle it goes into:
// the width of the text followed by one blank, the width of a blank alone
// and the font's line height.
struct TRLTextMeasures {
    int paddedWidth = 0;
    int blankWidth = 0;
    int height = 0;
};

// The top-left of the cell a text is drawn in, as a page places it: the text
// sits half a blank to the right, as if centred in a cell one blank wider;
// x is the left of a left-aligned or justified text, y the top of a top-laid
// one; alignment and layout codes as recorded (TRLMetaTextAlignment,
// TRLMetaTextLayout). The baseline lies the font's ascent below it.
QPoint TextCellOrigin(const QRect& rect, int x, int y, int alignment, int layout, const TRLTextMeasures& measures);
// Whether TextCellOrigin reads the padded width for an alignment: a text
// placed from its left needs none, and measuring it can be skipped.
bool TextCellUsesWidth(int alignment);

}  // namespace rl
