#include "platform/RLFontService.h"

#include "common/RLRound.h"
#include "platform/RLTextWidthCache.h"

#include <QFontMetrics>

#include <cmath>
#include <utility>
#include <vector>

namespace rl::platform {

namespace {

QFont makeFont(const FontRequest& request)
{
    QFont font(request.name);
    const int dpi = request.pixelsPerInch > 0 ? request.pixelsPerInch : 96;
    font.setPixelSize(std::max(1, roundToInt(request.sizeInPoints * dpi / 72.0)));
    font.setBold(request.style & fsBold);
    font.setItalic(request.style & fsItalic);
    font.setUnderline(request.style & fsUnderline);
    font.setStrikeOut(request.style & fsStrikeOut);
    // The layouts were measured by a platform that places glyphs by their
    // advances alone, without pair kerning.
    font.setKerning(false);
    return font;
}

// One table per thread: fonts and their shaping are not shared across
// threads, and no lock is then needed.
TextWidthCache& measured()
{
    thread_local TextWidthCache cache;
    return cache;
}

}  // namespace

QFont platformFont(const FontRequest& request)
{
    // Every request for a font gets a copy of one QFont (per thread, as
    // fonts are not shared across threads): copies of one font compare
    // equal at once, and the width cache compares the font of every text.
    constexpr std::size_t kMostFonts = 32;
    thread_local std::vector<std::pair<FontRequest, QFont>> fonts;
    for (const auto& [known, font] : fonts) {
        if (known == request)
            return font;
    }
    if (fonts.size() >= kMostFonts)
        fonts.clear();
    return fonts.emplace_back(request, makeFont(request)).second;
}

int textWidth(const QFont& font, const QString& text)
{
    return measured().width(font, text);
}

int paddedTextWidth(const QFont& font, const QString& text)
{
    return measured().paddedWidth(font, text);
}

int textHeight(const QFont& font, const QString& /*text*/)
{
    return measured().height(font);
}

int pointsFromPixels(int pixelHeight)
{
    return static_cast<int>(std::lround(pixelHeight * 72.0 / 96.0));
}

}  // namespace rl::platform
