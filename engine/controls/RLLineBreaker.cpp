/*
 * Breaks text into lines for one font fixed at construction: callers call NextLine again and again
 * with the same position, which it advances, until it reaches the text's size. Character widths
 * come from the font service once per UTF-16 unit and stay cached in the breaker.
 */
#include "engine/controls/RLLineBreaker.h"

#include "platform/RLFontService.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

constexpr char16_t kTab = 9;
constexpr char16_t kLineFeed = 10;
constexpr char16_t kCarriageReturn = 13;

bool isGap(QChar c)
{
    return c == u' ' || c == kTab;
}

}  // namespace

TRLLineBreaker::TRLLineBreaker(const QFont& font)
    : m_font(font),
      m_blank(platform::textWidth(font, u" "_s)),
      m_lineHeight(platform::textHeight(font, u"A"_s)),
      m_blankHeight(platform::textHeight(font, u" "_s))
{
}

int TRLLineBreaker::TextWidth(const QString& text) const
{
    return platform::textWidth(m_font, text);
}

int TRLLineBreaker::charWidth(QChar c)
{
    auto found = m_widths.constFind(c.unicode());
    if (found == m_widths.cend())
        found = m_widths.insert(c.unicode(), platform::textWidth(m_font, QString(c)));
    return *found;
}

TRLTextLine TRLLineBreaker::NextLine(const QString& text, qsizetype& position, int maxWidth)
{
    const qsizetype start = position;
    const qsizetype size = text.size();
    TRLTextLine line;
    bool seen = false;  // a word is on the line
    while (position < size) {
        const QChar c = text.at(position);
        if (isGap(c)) {
            // A gap after an overflowing word ends the line. The returned width then still counts
            // that word, and the gaps are skipped so the next line starts at a word.
            if (line.width > maxWidth && seen) {
                line.text = text.mid(start, position - start);
                line.wrapped = true;
                while (position < size && isGap(text.at(position)))
                    ++position;
                return line;
            }
            line.width += c == kTab ? 8 * m_blank : m_blank;
            ++position;
        } else if (c == kCarriageReturn) {
            line.text = text.mid(start, position - start);
            ++position;
            if (position < size && text.at(position) == kLineFeed)
                ++position;
            return line;
        } else {
            const qsizetype word = position;
            int wordWidth = 0;
            while (position < size && !isGap(text.at(position)) && text.at(position) != kCarriageReturn)
                wordWidth += charWidth(text.at(position++));
            // Example: maxWidth 100, blank 5, words 60 and 50 wide. After "aa " the width is 65,
            // and 65 + 50 > 100, so the line is "aa " with its blank, and position goes back to
            // the second word.
            if (line.width + wordWidth > maxWidth && seen) {
                line.text = text.mid(start, word - start);
                line.wrapped = true;
                position = word;
                return line;
            }
            line.width += wordWidth;
            seen = true;
        }
    }
    line.text = text.mid(start);
    return line;
}

}  // namespace rl
