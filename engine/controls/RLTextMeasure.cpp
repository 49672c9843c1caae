/*
 * Turns a control's font into a platform font and measures caption, blank and line sizes with it,
 * keeping each result until the font or caption changes.
 */
#include "engine/controls/RLTextMeasure.h"

#include "platform/RLFontService.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

const QFont& TRLTextMeasure::font(const TRLSurfaceFont& font)
{
    // A change in name or meta makes a new platform font and drops the line height, blank and
    // caption sizes, since each was measured with the old font.
    if (!m_font || m_font->name != font.name || m_font->meta != font.meta) {
        m_font = font;
        m_platformFont = platform::platformFont(
            {font.name, font.meta.size, font.meta.style, font.meta.pixelsPerInch});
        m_lineHeight.reset();
        m_blank.reset();
        m_size.reset();
    }
    return m_platformFont;
}

int TRLTextMeasure::lineHeight(const QFont& platformFont)
{
    // The height of a line depends on the font alone.
    if (!m_lineHeight)
        m_lineHeight = platform::textHeight(platformFont, QString());
    return *m_lineHeight;
}

QSize TRLTextMeasure::spaced(const TRLSurfaceFont& font, const QString& text)
{
    // font() runs first because it may reset m_size; a caption repeated under a new font is then
    // measured again.
    const QFont& platformFont = this->font(font);
    if (!m_size || m_text != text) {
        m_text = text;
        m_size = QSize(platform::paddedTextWidth(platformFont, text), lineHeight(platformFont));
    }
    return *m_size;
}

QSize TRLTextMeasure::blank(const TRLSurfaceFont& font)
{
    const QFont& platformFont = this->font(font);
    if (!m_blank)
        m_blank = QSize(platform::textWidth(platformFont, u" "_s), lineHeight(platformFont));
    return *m_blank;
}

}  // namespace rl
