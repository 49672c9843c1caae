#include "platform/RLTextWidthCache.h"

namespace rl::platform {

QHash<QString, int>& TextWidthCache::tableFor(const QFont& font)
{
    // Controls of one band take turns with a handful of fonts, so the last
    // one used is looked at first.
    if (m_last < m_tables.size() && m_tables[m_last].font == font)
        return m_tables[m_last].widths;
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        if (m_tables[i].font == font) {
            m_last = i;
            return m_tables[i].widths;
        }
    }
    if (m_tables.size() >= std::size_t(maxFonts))
        m_tables.erase(m_tables.begin());
    m_tables.push_back({font, {}});
    m_last = m_tables.size() - 1;
    return m_tables.back().widths;
}

}  // namespace rl::platform
