#include "pages/RLGraphicSurface.h"

#include "common/RLRound.h"

#include <algorithm>

namespace rl {

namespace {

bool intersects(const TRect& a, const TRect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right)
           && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

void TRLGraphicSurface::AppendSurface(int x, int y, const TRLGraphicSurface& source)
{
    // By index and up to the count at the start, so a surface may append itself.
    const int count = source.objectCount();
    for (int i = 0; i < count; ++i)
        source.object(i).CopyTo(*this).Offset(x, y);
}

void TRLGraphicSurface::AppendSurfaceRect(const TRect& target, const TRLGraphicSurface& source,
                                          const TRect& sourceRect)
{
    const double fx = static_cast<double>(target.right - target.left) / (sourceRect.right - sourceRect.left);
    const double fy = static_cast<double>(target.bottom - target.top) / (sourceRect.bottom - sourceRect.top);
    const int dx = target.left - roundToInt(sourceRect.left * fx);
    const int dy = target.top - roundToInt(sourceRect.top * fy);
    SetClipRect(target);
    try {
        const int count = source.objectCount();
        for (int i = 0; i < count; ++i) {
            const TRLGraphicObject& original = source.object(i);
            if (!intersects(original.bounds(), sourceRect))
                continue;
            TRLGraphicObject& copy = original.CopyTo(*this);
            copy.Scale(fx, fy);
            copy.Offset(dx, dy);
        }
    } catch (...) {
        ResetClipRect();
        throw;
    }
    ResetClipRect();
}

std::optional<int> TRLGraphicSurface::FindBreakRow(int row) const
{
    int breakRow = row;
    bool changed = true;
    while (changed && breakRow > 0) {
        changed = false;
        for (const auto& object : m_objects) {
            if (object->typeCode() != otText)
                continue;
            const auto& text = static_cast<const TRLTextObject&>(*object);
            const TRect& box = text.bounds();
            if ((text.flags() & tfKeepWhole) && box.top < breakRow && breakRow < box.bottom) {
                breakRow = box.top;
                changed = true;
            }
        }
    }
    if (breakRow > 0)
        return breakRow;
    return std::nullopt;
}

}  // namespace rl
