/*
 * Maps report colours to BIFF8 colour indexes over a 56-entry palette that starts as the default
 * table. Every colour asked for is recorded as used. An exact match returns its place; otherwise a
 * free entry is overwritten and the palette is marked modified.
 */
#include "output/xls/RLXLSPalette.h"

#include <algorithm>
#include <cstdint>

namespace rl {

namespace {

constexpr TRLMetaColor rgb(std::uint32_t value)
{
    // Splits 0xRRGGBB into its channels: 0x993366 gives red 0x99, green 0x33, blue 0x66.
    return TRLMetaColor{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

// Excel 97's default palette, colour indexes 8 to 63.
constexpr std::array<std::uint32_t, TRLXLSPalette::kSize> kDefaultPalette{
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// Never replaced: the colours a report most likely relies on.
constexpr std::array<std::uint32_t, 16> kBasicColors{
    0xFFFFFF, 0x000000, 0xC0C0C0, 0x808080, 0xFF0000, 0x800000, 0xFFFF00, 0x808000,
    0x00FF00, 0x008000, 0x00FFFF, 0x008080, 0x0000FF, 0x000080, 0xFF00FF, 0x800080,
};

// Entry 9 - 8 = 1 of the default table, which is 0xFFFFFF.
constexpr int kWhiteIndex = 9;

bool isBasic(const TRLMetaColor& color)
{
    return std::any_of(kBasicColors.begin(), kBasicColors.end(),
                       [&](std::uint32_t basic) { return rgb(basic) == color; });
}

}  // namespace

TRLXLSPalette::TRLXLSPalette()
{
    std::transform(kDefaultPalette.begin(), kDefaultPalette.end(), m_colors.begin(), rgb);
}

bool TRLXLSPalette::isUsed(const TRLMetaColor& color) const
{
    return std::find(m_used.begin(), m_used.end(), color) != m_used.end();
}

int TRLXLSPalette::colorIndex(const TRLMetaColor& color)
{
    // Recorded before the lookup, so a colour that falls back to white still counts as used.
    if (!isUsed(color))
        m_used.push_back(color);
    const auto same = std::find(m_colors.begin(), m_colors.end(), color);
    // The first match wins. For example, 0xFF0000 is entry 2, giving index 10.
    if (same != m_colors.end())
        return kFirstIndex + static_cast<int>(same - m_colors.begin());
    // A used entry is never overwritten, so an index handed out earlier keeps its colour.
    const auto free = std::find_if(m_colors.begin(), m_colors.end(), [&](const TRLMetaColor& entry) {
        return !isBasic(entry) && !isUsed(entry);
    });
    if (free == m_colors.end())
        return kWhiteIndex;
    *free = color;
    m_modified = true;
    return kFirstIndex + static_cast<int>(free - m_colors.begin());
}

}  // namespace rl
