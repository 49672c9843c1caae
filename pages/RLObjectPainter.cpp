/*
 * Implements the painting visitor. Each visit maps the object's page coordinates to device pixels
 * through the stored factors, sets the canvas pen, brush or font from the recorded attributes and
 * issues a canvas call. Clip objects change the surface's clip stack and reapply it to the canvas,
 * so they must be visited in recorded order. Attributes left on the canvas by one visit carry over
 * to the next unless that visit sets them.
 */
#include "pages/RLObjectPainter.h"

namespace rl {

QRect TRLObjectPainter::atLeastOnePixel(const TRect& bounds) const
{
    const QRect mapped = m_factors.map(bounds);
    // Keeps the mapped top-left corner and widens a zero or negative size to 1, so a thin object
    // that is scaled down still covers a device pixel.
    return QRect(mapped.topLeft(), QSize(std::max(1, mapped.width()), std::max(1, mapped.height())));
}

QList<QPoint> TRLObjectPainter::mapPoints(const TRLMetaPointArray& points) const
{
    QList<QPoint> mapped;
    mapped.reserve(points.size());
    for (const QPoint& point : points)
        mapped.append(m_factors.map(point));
    return mapped;
}

void TRLObjectPainter::setOutline(const TRLMetaPen& pen, const TRLMetaBrush& brush)
{
    // The pen width scales by fx alone, whatever the vertical scale.
    m_canvas.setPen(ToCanvasPen(pen, m_factors.fx));
    m_canvas.setBrush(ToCanvasBrush(brush));
}

void TRLObjectPainter::visit(const TRLPixelObject& object)
{
    m_canvas.setBrush(platform::CanvasBrush{ToColor(object.color()), platform::BrushStyle::Solid});
    m_canvas.fillRect(atLeastOnePixel(object.bounds()));
}

void TRLObjectPainter::visit(const TRLLineObject& object)
{
    setOutline(object.pen(), object.brush());
    m_canvas.moveTo(m_factors.map(object.fromPoint()));
    LineToDashed(m_canvas, m_factors.map(object.toPoint()));
}

void TRLObjectPainter::visit(const TRLRectangleObject& object)
{
    setOutline(object.pen(), object.brush());
    m_canvas.rectangle(atLeastOnePixel(object.bounds()));
}

void TRLObjectPainter::visit(const TRLTextObject& object)
{
    m_canvas.setBrush(ToCanvasBrush(object.brush()));
    const TRLMetaFont& font = object.font();
    m_canvas.setFont(ToDeviceFont(font, object.fontName(), m_factors.fy, m_canvas.fontResolution()),
                     ToColor(font.color));
    const QPoint origin = m_factors.map(object.origin());
    PaintText(m_canvas, m_factors.map(object.bounds()), origin.x(), origin.y(), object.DisplayText(),
              object.alignment(), object.layout(), object.flags());
}

void TRLObjectPainter::visit(const TRLFillRectObject& object)
{
    m_canvas.setBrush(ToCanvasBrush(object.brush()));
    m_canvas.fillRect(m_factors.map(object.bounds()));
}

void TRLObjectPainter::visit(const TRLEllipseObject& object)
{
    setOutline(object.pen(), object.brush());
    m_canvas.ellipse(m_factors.map(object.bounds()));
}

void TRLObjectPainter::visit(const TRLPolygonObject& object)
{
    setOutline(object.pen(), object.brush());
    m_canvas.polygon(mapPoints(object.points()));
}

void TRLObjectPainter::visit(const TRLPolylineObject& object)
{
    m_canvas.setPen(ToCanvasPen(object.pen(), m_factors.fx));
    // A polyline is never filled: the brush is cleared but keeps its colour.
    m_canvas.setBrush(platform::CanvasBrush{m_canvas.brush().color, platform::BrushStyle::Clear});
    m_canvas.polyline(mapPoints(object.points()));
}

void TRLObjectPainter::visit(const TRLImageObject& object)
{
    const std::optional<platform::Picture> picture = platform::decodePicture(object.data());
    // Data that does not decode paints nothing.
    if (!picture)
        return;
    QRect rect = m_factors.map(object.bounds());
    const int pictureWidth = picture->image.width();
    if (object.snapToWidth() && pictureWidth > 0)
        rect.setWidth((rect.width() / pictureWidth) * pictureWidth + 1);
    m_canvas.stretchDraw(rect, picture->image);
}

void TRLObjectPainter::visit(const TRLSetClipRectObject& object)
{
    TRLGraphicSurface& surface = object.surface();
    // The clip is pushed already mapped to device pixels, which is the form applyClip hands to the
    // canvas.
    surface.pushClipRect(fromQRect(m_factors.map(object.bounds())));
    applyClip(surface, m_canvas);
}

void TRLObjectPainter::visit(const TRLResetClipRectObject& object)
{
    TRLGraphicSurface& surface = object.surface();
    surface.popClipRect();
    applyClip(surface, m_canvas);
}

void applyClip(const TRLGraphicSurface& surface, platform::Canvas& canvas)
{
    canvas.setClipRect(toQRect(surface.clipRect()));
}

}  // namespace rl
