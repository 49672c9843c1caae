#include "output/xls/RLXLSStyles.h"

#include "output/xls/RLBiffWriter.h"

#include <algorithm>

namespace rl {

namespace {

constexpr int kDefaultFontCount = 4;

// XF data fields (BIFF8 XF record, [MS-XLS] 2.4.353).
constexpr std::uint16_t kLockedCellOfStyle0 = 0x0001;
constexpr std::uint16_t kAllAttributesUsed = 0x7C00;
constexpr std::uint16_t kMergeCell = 0x0020;
// Fill colours: black (palette position 0) as foreground and background.
constexpr std::uint16_t kBlackFill = 8 | (8 << 7);

QByteArray defaultCellXf()
{
    return QByteArray::fromHex("00 00 00 00 01 00 20 00 00 00 00 00 00 00 00 00 00 00 c0 20");
}

std::vector<TRLXLSFont> defaultFonts()
{
    TRLXLSFont font;
    font.windowTextColor = true;
    return std::vector<TRLXLSFont>(kDefaultFontCount, font);
}

}  // namespace

QByteArray rangeXfData(std::uint16_t fontIndex, const TRLXLSRange& range)
{
    TRLBiffWriter out;
    out.u16(fontIndex)                                                        // ifnt
        .u16(0)                                                               // ifmt: General
        .u16(kLockedCellOfStyle0)                                             // fLocked, ixfParent 0
        .u8(std::uint8_t(range.horzAlignment | range.vertAlignment << 4))     // alc, fWrap 0, alcV
        .u8(0)                                                                // trot
        .u16(range.rect.isSingleCell() ? kAllAttributesUsed : kAllAttributesUsed | kMergeCell)
        .u16(0)                                                               // border line styles
        .u16(0)                                                               // left, right colours
        .u32(0)                                                               // top, bottom, diagonal, fill pattern
        .u16(kBlackFill);                                                     // fill colours
    return out.take();
}

TRLXLSStyleCollector::TRLXLSStyleCollector() : m_tables{defaultFonts(), {defaultCellXf()}} {}

std::uint16_t TRLXLSStyleCollector::xfIndex(const TRLXLSRange& range)
{
    const std::uint16_t font = fontIndex(range.font);
    const XfKey key{font, std::uint8_t(range.horzAlignment | range.vertAlignment << 4), !range.rect.isSingleCell()};
    // The default cell XF never matches: a range font's index is past it.
    const auto found = std::find(m_xfKeys.begin(), m_xfKeys.end(), key);
    const auto position = static_cast<std::size_t>(found - m_xfKeys.begin());
    if (found == m_xfKeys.end()) {
        m_xfKeys.push_back(key);
        m_tables.cellXfs.push_back(rangeXfData(font, range));
    }
    return static_cast<std::uint16_t>(position + 1 + kStyleXfCount);
}

// The defaults never match a range font: they carry the window-text colour.
std::uint16_t TRLXLSStyleCollector::fontIndex(const TRLXLSFont& font)
{
    std::vector<TRLXLSFont>& fonts = m_tables.fonts;
    const auto found = std::find(fonts.begin() + kDefaultFontCount, fonts.end(), font);
    const auto position = static_cast<std::size_t>(found - fonts.begin());
    if (found == fonts.end())
        fonts.push_back(font);
    return static_cast<std::uint16_t>(position + 1);
}

}  // namespace rl
