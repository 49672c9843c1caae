#include "engine/controls/RLDegradeEffect.h"

#include "common/RLRound.h"
#include "pages/RLGraphicSurface.h"

#include <algorithm>

namespace rl {

namespace {

// One channel at t of the way from start to end. Rounding each product on
// its own, as the layouts were drawn, keeps the last strip short of the end.
std::uint8_t channelAt(int start, int end, double t)
{
    return static_cast<std::uint8_t>(std::clamp(start + roundToInt(end * t) - roundToInt(start * t), 0, 255));
}

}  // namespace

void TRLDegradeEffect::SetGranularity(int value)
{
    if (value >= 1)
        m_granularity = value;
}

void TRLDegradeEffect::Render(TRLGraphicSurface& surface, const TRect& rect, const QColor& startColor) const
{
    if (m_direction == ddNone)
        return;
    const bool vertical = m_direction == ddVertical;
    const int n = vertical ? rectHeight(rect) : rectWidth(rect);
    const int g = m_granularity;
    const int strips = (n + g - 1) / g;
    for (int i = 0; i < strips; ++i) {
        const double t = static_cast<double>(i) / strips;
        const TRLMetaColor color{channelAt(startColor.red(), m_oppositeColor.red(), t),
                                 channelAt(startColor.green(), m_oppositeColor.green(), t),
                                 channelAt(startColor.blue(), m_oppositeColor.blue(), t)};
        surface.setBrush(TRLMetaBrush{color, mbsSolid});
        const int from = g * i;
        if (vertical)
            surface.FillRect({rect.left, rect.top + from, rect.right, std::min(rect.top + from + g, rect.bottom)});
        else
            surface.FillRect({rect.left + from, rect.top, std::min(rect.left + from + g, rect.right), rect.bottom});
    }
}

}  // namespace rl
