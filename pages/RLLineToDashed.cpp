#include "pages/RLMetaVCL.h"

#include "common/RLRound.h"

#include <cmath>
#include <span>

namespace rl {

namespace {

// Dash and gap lengths in units of four pen widths, starting with a dash.
std::span<const int> dashPattern(platform::PenStyle style)
{
    static constexpr int dash[] = {3, 1};
    static constexpr int dot[] = {1, 1};
    static constexpr int dashDot[] = {2, 1, 1, 1};
    static constexpr int dashDotDot[] = {3, 1, 1, 1, 1, 1};
    switch (style) {
    case platform::PenStyle::Dash: return dash;
    case platform::PenStyle::Dot: return dot;
    case platform::PenStyle::DashDot: return dashDot;
    case platform::PenStyle::DashDotDot: return dashDotDot;
    default: return {};
    }
}

}  // namespace

// Devices draw wide pens solid whatever their style, so wide dashed lines are
// laid dash by dash along the segment, from its start towards its end.
void LineToDashed(platform::Canvas& canvas, const QPoint& point)
{
    const platform::CanvasPen pen = canvas.pen();
    const std::span<const int> pattern = dashPattern(pen.style);
    if (pattern.empty() || pen.width <= 1) {
        canvas.lineTo(point);
        return;
    }
    const QPoint start = canvas.penPos();
    const double dx = point.x() - start.x();
    const double dy = point.y() - start.y();
    const double exactLength = std::hypot(dx, dy);
    const int length = roundToInt(exactLength);

    platform::CanvasPen solid = pen;
    solid.style = platform::PenStyle::Solid;
    if (canvas.brush().style != platform::BrushStyle::Clear) {
        platform::CanvasPen background = solid;
        background.color = canvas.brush().color;
        canvas.setPen(background);
        canvas.lineTo(point);
    }
    canvas.setPen(solid);
    canvas.moveTo(start);
    if (length > 0) {
        const double ux = dx / exactLength;
        const double uy = dy / exactLength;
        double along = 0;
        bool drawing = true;
        for (std::size_t i = 0; along < length; i = (i + 1) % pattern.size(), drawing = !drawing) {
            along = std::min<double>(along + pattern[i] * 4 * pen.width, length);
            const QPoint next(start.x() + roundToInt(along * ux), start.y() + roundToInt(along * uy));
            if (drawing)
                canvas.lineTo(next);
            else
                canvas.moveTo(next);
        }
    }
    canvas.setPen(pen);
}

}  // namespace rl
