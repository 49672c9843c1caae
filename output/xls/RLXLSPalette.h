#pragma once

#include "pages/RLMetaAttributes.h"

#include <array>
#include <vector>

namespace rl {

// The workbook's 56 colours, starting as BIFF8's default palette (colour
// indexes 8 to 63). A colour the palette lacks takes the place of the first
// entry that is neither one of the sixteen basic colours nor already used.
class TRLXLSPalette {
public:
    static constexpr int kSize = 56;
    static constexpr int kFirstIndex = 8;

    TRLXLSPalette();

    // The file's colour index for the colour, replacing an entry if need be;
    // 9 (white) when every entry is basic or in use.
    int colorIndex(const TRLMetaColor& color);

    bool isModified() const { return m_modified; }
    const std::array<TRLMetaColor, kSize>& colors() const { return m_colors; }

private:
    bool isUsed(const TRLMetaColor& color) const;

    std::array<TRLMetaColor, kSize> m_colors;
    std::vector<TRLMetaColor> m_used;
    bool m_modified = false;
};

}  // namespace rl
