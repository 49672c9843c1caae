#include "platform/RLTextWidthCache.h"

#include <QFontMetrics>

namespace rl::platform {

int TextWidthCache::width(const QFont& font, const QString& text)
{
    QHash<QString, int>& widths = tableFor(font).widths;
    if (const auto found = widths.constFind(text); found != widths.cend())
        return *found;
    if (widths.size() >= maxTextsPerFont)
        widths.clear();
    const int measured = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(text, measured);
    return measured;
}

int TextWidthCache::height(const QFont& font)
{
    FontTable& table = tableFor(font);
    if (table.height < 0)
        table.height = QFontMetrics(font).height();
    return table.height;
}

TextWidthCache::FontTable& TextWidthCache::tableFor(const QFont& font)
{
    // Controls of one band take turns with a handful of fonts, so the last
    // one used is looked at first.
    if (m_last < m_tables.size() && m_tables[m_last].font == font)
        return m_tables[m_last];
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        if (m_tables[i].font == font) {
            m_last = i;
            return m_tables[i];
        }
    }
    if (m_tables.size() >= std::size_t(maxFonts))
        m_tables.erase(m_tables.begin());
    m_tables.push_back({font, {}});
    m_last = m_tables.size() - 1;
    return m_tables.back();
}

}  // namespace rl::platform
