#pragma once

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <array>
#include <atomic>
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
// Those advances and the font's line height and ascent are found once per
// process and shared by every thread's cache, so that a thread writing pages
// while another prepares them loads no font of its own for plain texts.
class TextWidthCache {
public:
    static constexpr int maxFonts = 16;
    static constexpr qsizetype maxTextsPerFont = 8192;

    // The width of text in font, measured once.
    int width(const QFont& font, const QString& text);
    // The width of text followed by one blank, as width(font, text + ' ')
    // gives it, without making that text where the advances measure it.
    int paddedWidth(const QFont& font, const QString& text);
    // The font's line height and ascent, asked of the font once.
    int height(const QFont& font);
    int ascent(const QFont& font);

    // What every font of one description measures alike.
    struct FontMetricsTable {
        static constexpr qint32 unmeasured = -2;
        // Advances in 1/64 pixel by character code below 256, -1 for a
        // character that needs the text layout, unmeasured until a thread
        // first needs it and measures it (every thread finds the same).
        std::array<std::atomic<qint32>, 256> advances;
        std::bitset<256> plain;  // characters the face lays out glyph by glyph
        int height = 0;
        int ascent = 0;
    };

private:
    struct FontTable {
        QFont font;
        QHash<QString, int> widths;
        FontMetricsTable* metrics = nullptr;
        QRawFont raw;  // this thread's, made on its first unmeasured character
    };

    FontTable& tableFor(const QFont& font);
    // The width from the advances of text and then of the characters of
    // suffix, or -1 when the text needs the layout.
    static int plainWidth(FontTable& table, QStringView text, QStringView suffix = {});

    std::vector<FontTable> m_tables;
    std::size_t m_last = 0;
};

}  // namespace rl::platform
