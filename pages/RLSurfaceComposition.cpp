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

TRLGraphicObject& TRLGraphicSurface::takeObject(TRLGraphicSurface& source, std::size_t index)
{
    // push_back leaves the object with source if it throws.
    m_objects.push_back(std::move(source.m_objects[index]));
    TRLGraphicObject& object = *m_objects.back();
    object.rebind(*this);
    return object;
}

void TRLGraphicSurface::TakeSurface(int x, int y, TRLGraphicSurface& source)
{
    if (&source == this)
        return AppendSurface(x, y, source);
    try {
        for (std::size_t i = 0; i < source.m_objects.size(); ++i)
            takeObject(source, i).Offset(x, y);
    } catch (...) {
        std::erase(source.m_objects, nullptr);
        throw;
    }
    source.m_objects.clear();
}

template <class Place>
void TRLGraphicSurface::appendRect(const TRect& target, const TRLGraphicSurface& source, const TRect& sourceRect,
                                   Place place)
{
    const double fx = static_cast<double>(target.right - target.left) / (sourceRect.right - sourceRect.left);
    const double fy = static_cast<double>(target.bottom - target.top) / (sourceRect.bottom - sourceRect.top);
    const int dx = target.left - roundToInt(sourceRect.left * fx);
    const int dy = target.top - roundToInt(sourceRect.top * fy);
    // A band placed at its own size, as every band of a note is: scaling a
    // text by one rounds each of its whole numbers to itself (a pen's width
    // would not stay, as no pen is narrower than one pixel after scaling).
    const bool sameSize = fx == 1.0 && fy == 1.0;
    SetClipRect(target);
    try {
        const std::size_t count = source.m_objects.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!intersects(source.m_objects[i]->bounds(), sourceRect))
                continue;
            TRLGraphicObject& placed = place(i);
            if (!sameSize || placed.typeCode() != otText)
                placed.Scale(fx, fy);
            placed.Offset(dx, dy);
        }
    } catch (...) {
        ResetClipRect();
        throw;
    }
    ResetClipRect();
}

void TRLGraphicSurface::AppendSurfaceRect(const TRect& target, const TRLGraphicSurface& source,
                                          const TRect& sourceRect)
{
    appendRect(target, source, sourceRect,
               [&](std::size_t i) -> TRLGraphicObject& { return source.m_objects[i]->CopyTo(*this); });
}

void TRLGraphicSurface::TakeSurfaceRect(const TRect& target, TRLGraphicSurface& source, const TRect& sourceRect)
{
    if (&source == this)
        return AppendSurfaceRect(target, source, sourceRect);
    try {
        appendRect(target, source, sourceRect,
                   [&](std::size_t i) -> TRLGraphicObject& { return takeObject(source, i); });
    } catch (...) {
        std::erase(source.m_objects, nullptr);
        throw;
    }
    std::erase(source.m_objects, nullptr);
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
