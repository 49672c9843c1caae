#pragma once

#include "pages/RLGraphicSurface.h"

#include <QFont>
#include <QHash>
#include <QString>

namespace rl {

// One line taken from a text: the line, whether it ended because the next
// word did not fit, and its width.
struct TRLTextLine {
    QString text;
    bool wrapped = false;
    int width = 0;
};

// Breaks a memo's text into lines in one font. Words are measured as the sum
// of the widths of their characters; blanks and tabs (eight blanks) between
// words count too. Only a carriage return ends a line: a line feed alone is an
// ordinary character, one after a carriage return is skipped.
class TRLLineBreaker {
public:
    explicit TRLLineBreaker(const QFont& font);

    // The next line of text from position, which moves past it. The first
    // word of a line is always taken whole, however wide; a line ends at the
    // blank after a word that makes it wider than maxWidth, or before such a
    // word when the line already has one (keeping the blanks before it).
    TRLTextLine NextLine(const QString& text, qsizetype& position, int maxWidth);

    int LineHeight() const { return m_lineHeight; }
    int BlankHeight() const { return m_blankHeight; }
    int TextWidth(const QString& text) const;

private:
    int charWidth(QChar c);

    QFont m_font;
    int m_blank;
    int m_lineHeight;
    int m_blankHeight;
    QHash<char16_t, int> m_widths;
};

}  // namespace rl
