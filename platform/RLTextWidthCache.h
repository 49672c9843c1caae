#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <vector>

namespace rl::platform {

// Widths and line heights already measured, per font. Shaping a text is by far the dearest
// step of laying out a report, and a report prints the same few captions,
// codes and amounts on row after row and page after page. Bounded: a font's
// table is emptied when full, and the least recently added font is dropped.
class TextWidthCache {
public:
    static constexpr int maxFonts = 16;
    static constexpr qsizetype maxTextsPerFont = 8192;

    // The width of text in font, measured once.
    int width(const QFont& font, const QString& text);
    // The font's line height, asked of the font once.
    int height(const QFont& font);

private:
    struct FontTable {
        QFont font;
        QHash<QString, int> widths;
        int height = -1;
    };

    FontTable& tableFor(const QFont& font);

    std::vector<FontTable> m_tables;
    std::size_t m_last = 0;
};

}  // namespace rl::platform
