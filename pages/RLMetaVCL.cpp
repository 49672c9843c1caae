#include "pages/RLMetaVCL.h"

#include "pages/RLObjectPainter.h"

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

}  // namespace

void PaintTo(TRLGraphicSurface& surface, platform::Canvas& canvas, const QRect& rect)
{
    const TRLPaintFactors factors{factor(rect.width(), surface.width()), factor(rect.height(), surface.height()),
                                  rect.left(), rect.top()};
    surface.clearSavedClips();
    surface.setClipRectState(fromQRect(rect));
    const ClipStateGuard guard(surface, canvas);
    applyClip(surface, canvas);
    TRLObjectPainter painter(canvas, factors);
    for (int i = 0; i < surface.objectCount(); ++i)
        surface.object(i).accept(painter);
}

void PaintObject(const TRLGraphicObject& object, platform::Canvas& canvas, const TRLPaintFactors& factors)
{
    TRLObjectPainter painter(canvas, factors);
    object.accept(painter);
}

}  // namespace rl
