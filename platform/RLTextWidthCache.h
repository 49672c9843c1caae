#pragma once

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <bitset>
#include <vector>

namespace rl::platform {

// Widths and line heights already measured, per font. Shaping a text is by far the dearest
// step of laying out a report, and a report prints the same few captions,
// codes and amounts on row after row and page after page. Bounded: a font's
// table is emptied when full, and the least recently added font is dropped.
//
// A text made only of characters that the font draws one glyph each, side
// by side (Latin-1 letters, digits, punctuation), is not shaped at all: its
// width is the sum of the glyphs' own advances, rounded as the text layout
// rounds it, and is not kept. Any other text goes through the text layout.
class TextWidthCache {
public:
    static constexpr int maxFonts = 16;
    static constexpr qsizetype maxTextsPerFont = 8192;

    // The width of text in font, measured once.
    int width(const QFont& font, const QString& text);
    // The width of text followed by one blank, as width(font, text + ' ')
    // gives it, without making that text where the advances measure it.
    int paddedWidth(const QFont& font, const QString& text);
    // The font's line height, asked of the font once.
    int height(const QFont& font);

private:
    struct FontTable {
        QFont font;
        QHash<QString, int> widths;
        int height = -1;
        // Advances in 1/64 pixel by character code below 256, measured when
        // first needed, -1 for a character that needs the text layout.
        std::vector<qint32> advances;
        std::bitset<256> plain;  // characters the face lays out glyph by glyph
        QRawFont raw;
    };

    static constexpr qint32 unmeasured = -2;

    FontTable& tableFor(const QFont& font);
    // The width from the advances of text and then of the characters of
    // suffix, or -1 when the text needs the layout.
    static int plainWidth(FontTable& table, QStringView text, QStringView suffix = {});

    std::vector<FontTable> m_tables;
    std::size_t m_last = 0;
};

}  // namespace rl::platform
