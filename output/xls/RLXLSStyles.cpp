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

template <class T>
std::uint16_t findOrAppend(std::vector<T>& list, const T& item, std::size_t searchFrom)
{
    const auto found = std::find(list.begin() + static_cast<std::ptrdiff_t>(searchFrom), list.end(), item);
    if (found != list.end())
        return static_cast<std::uint16_t>(found - list.begin());
    list.push_back(item);
    return static_cast<std::uint16_t>(list.size() - 1);
}

}  // namespace

QByteArray rangeXfData(std::uint16_t fontIndex, const TRLXLSRange& range)
{
    QByteArray data;
    TRLBiffWriter out(data);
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
    return data;
}

TRLXLSStyleTables buildStyleTables(const TRLXLSWorkbook& workbook)
{
    TRLXLSStyleTables tables{defaultFonts(), {defaultCellXf()}, {}};
    for (int s = 0; s < workbook.sheetCount(); ++s) {
        std::vector<std::uint16_t>& xfs = tables.rangeXf.emplace_back();
        for (const TRLXLSRange& range : workbook.sheet(s).ranges()) {
            // The defaults never match a range font: they carry the window-text colour.
            const int fontPosition = findOrAppend(tables.fonts, range.font, kDefaultFontCount);
            const auto fontIndex = static_cast<std::uint16_t>(fontPosition + 1);
            const int xfPosition = findOrAppend(tables.cellXfs, rangeXfData(fontIndex, range), 0);
            xfs.push_back(static_cast<std::uint16_t>(xfPosition + kStyleXfCount));
        }
    }
    return tables;
}

}  // namespace rl
