#include "pages/RLMetaVCL.h"

#include "pages/RLObjectPainter.h"
#include "pages/RLTextObject.h"

#include <algorithm>
#include <cmath>

namespace rl {

namespace {

double factor(int deviceLength, int pageLength)
{
    return pageLength == 0 ? 1.0 : double(deviceLength) / pageLength;
}

// Whatever happens while painting, the canvas ends without a clip and the
// surface's clip state is back where painting found it.
class ClipStateGuard {
public:
    ClipStateGuard(TRLGraphicSurface& surface, platform::Canvas& canvas) : m_surface(surface), m_canvas(canvas) {}
    ~ClipStateGuard()
    {
        m_canvas.removeClip();
        while (m_surface.popClipRect()) {
        }
    }
    ClipStateGuard(const ClipStateGuard&) = delete;
    ClipStateGuard& operator=(const ClipStateGuard&) = delete;

private:
    TRLGraphicSurface& m_surface;
    platform::Canvas& m_canvas;
};

// Whether a text object may paint nothing in the page rows first to last:
// its cell and two lines of its font around its origin (a text may stand
// beyond its cell) lie wholly above or below them.
bool textOutsideRows(const TRLGraphicObject& object, double first, double last)
{
    const auto* text = dynamic_cast<const TRLTextObject*>(&object);
    if (!text)
        return false;
    const int line = 2 * std::max(1, std::abs(text->font().size)) * 96 / 72;
    const int top = std::min(text->bounds().top, text->origin().y() - line);
    const int bottom = std::max(text->bounds().bottom, text->origin().y() + line);
    return bottom < first || top > last;
}

}  // namespace

void PaintTo(TRLGraphicSurface& surface, platform::Canvas& canvas, const QRect& rect)
{
    PaintTo(surface, canvas, rect, rect);
}

void PaintTo(TRLGraphicSurface& surface, platform::Canvas& canvas, const QRect& rect, const QRect& visible)
{
    const TRLPaintFactors factors{factor(rect.width(), surface.width()), factor(rect.height(), surface.height()),
                                  rect.left(), rect.top()};
    surface.clearSavedClips();
    surface.setClipRectState(fromQRect(rect));
    const ClipStateGuard guard(surface, canvas);
    applyClip(surface, canvas);
    TRLObjectPainter painter(canvas, factors);
    // Laying out text is most of the cost of painting a page, so texts that
    // cannot reach the visible rows are left out; everything else is cheap
    // and painted (clips, in particular, must be applied in order).
    const bool whole = visible.top() <= rect.top() && visible.bottom() >= rect.bottom();
    const double first = (visible.top() - rect.top()) / factors.fy - 1;
    const double last = (visible.bottom() + 1 - rect.top()) / factors.fy + 1;
    for (int i = 0; i < surface.objectCount(); ++i) {
        const TRLGraphicObject& object = surface.object(i);
        if (!whole && textOutsideRows(object, first, last))
            continue;
        object.accept(painter);
    }
}

void PaintObject(const TRLGraphicObject& object, platform::Canvas& canvas, const TRLPaintFactors& factors)
{
    TRLObjectPainter painter(canvas, factors);
    object.accept(painter);
}

}  // namespace rl
