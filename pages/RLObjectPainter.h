#pragma once

#include "pages/RLMetaVCL.h"

namespace rl {

// Paints each kind of object onto a canvas with the given factors.
class TRLObjectPainter : public TRLGraphicObjectVisitor {
public:
    TRLObjectPainter(platform::Canvas& canvas, const TRLPaintFactors& factors)
        : m_canvas(canvas), m_factors(factors)
    {
    }

    void visit(const TRLPixelObject& object) override;
    void visit(const TRLLineObject& object) override;
    void visit(const TRLRectangleObject& object) override;
    void visit(const TRLTextObject& object) override;
    void visit(const TRLFillRectObject& object) override;
    void visit(const TRLEllipseObject& object) override;
    void visit(const TRLPolygonObject& object) override;
    void visit(const TRLPolylineObject& object) override;
    void visit(const TRLImageObject& object) override;
    void visit(const TRLSetClipRectObject& object) override;
    void visit(const TRLResetClipRectObject& object) override;

private:
    // The mapped Bounds, at least one device pixel in each direction.
    QRect atLeastOnePixel(const TRect& bounds) const;
    QList<QPoint> mapPoints(const TRLMetaPointArray& points) const;
    void setOutline(const TRLMetaPen& pen, const TRLMetaBrush& brush);

    platform::Canvas& m_canvas;
    TRLPaintFactors m_factors;
};

// Applies a surface's current clip rectangle to the canvas (an empty one
// lifts clipping).
void applyClip(const TRLGraphicSurface& surface, platform::Canvas& canvas);

}  // namespace rl
