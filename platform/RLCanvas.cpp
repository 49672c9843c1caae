/*
 * Draws shapes, text and pictures on a QPainter under the half-open rectangle rules and pen raster
 * modes the canvas promises. setPen and setBrush keep both the canvas values and their converted
 * Qt pen and brush; each shape call first runs useShapeMode to put the mode, pen and brush on the
 * painter, while fills, text and pictures switch to plain source-over through useCopyMode. setFont
 * caches the ascent that places text by its cell's top-left corner.
 */
#include "platform/RLCanvas.h"

#include "platform/RLQtAttributes.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace rl::platform {

Canvas::Canvas(QPainter& painter)
    : m_painter(painter)
    // Only Qt's raster engine (images, widgets) combines with the pixels
    // already there; a printer's engine cannot, so it draws every mode as copy.
    , m_rasterModes(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster)
    , m_qtPen(qtPen(m_pen))
    , m_qtBrush(qtBrush(m_brush))
{
    // Without antialiasing, edges land on whole device pixels, which the pixel-exact outline rules
    // below depend on.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Transparent background mode leaves the gaps of dashed pens and hatched brushes unpainted.
    m_painter.setBackgroundMode(Qt::TransparentMode);
    setFont(m_painter.font(), Qt::black);
}

void Canvas::setPen(const CanvasPen& pen)
{
    m_pen = pen;
    m_qtPen = qtPen(pen);
}

void Canvas::setBrush(const CanvasBrush& brush)
{
    m_brush = brush;
    m_qtBrush = qtBrush(brush);
}

void Canvas::setFont(const QFont& font, const QColor& color)
{
    m_font = font;
    m_fontColor = color;
    m_painter.setFont(font);
    // QPainter::drawText takes a baseline, so the ascent is kept to convert from a cell top:
    // ascent 12 and cell top 40 give baseline 52.
    m_fontAscent = m_painter.fontMetrics().ascent();
}

int Canvas::fontResolution() const
{
    const QPaintDevice* device = m_painter.device();
    // A painter without a device falls back to 96.
    return device ? device->logicalDpiY() : 96;
}

void Canvas::useShapeMode()
{
    // Engines other than raster get source-over, so every pen mode draws as copy there.
    m_painter.setCompositionMode(m_rasterModes ? compositionModeFor(m_pen.mode)
                                               : QPainter::CompositionMode_SourceOver);
    m_painter.setPen(m_qtPen);
    m_painter.setBrush(m_qtBrush);
}

void Canvas::useCopyMode()
{
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::fillRect(const QRect& rect)
{
    // A clear brush fills nothing.
    if (rect.isEmpty() || m_brush.style == BrushStyle::Clear)
        return;
    useCopyMode();
    m_painter.fillRect(rect, m_qtBrush);
}

// Qt outlines a QRect one pixel beyond its right and bottom edges with a thin
// pen; the outline here must stay on the rectangle's last column and row.
QRect Canvas::outlineRect(const QRect& rect) const
{
    // Example: QRect(10,10,5,5) covers pixels 10..14; drawing QRect(10,10,4,4) with a thin pen
    // outlines exactly 10..14.
    return QRect(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1);
}

// The path on which a wide inside-frame pen is centred so that its stroke
// stays within the area.
QRectF Canvas::insideFrame(const QRect& area) const
{
    const qreal half = m_pen.width / 2.0;
    // Example: pen width 4 on a 20-pixel area centres the path at 2..18, so the stroke spans
    // 0..20.
    return QRectF(area).adjusted(half, half, -half, -half);
}

// A thin solid outline is drawn as four strips that never overlap, so that a
// raster mode such as xor meets every pixel once, corners included.
void Canvas::thinOutline(const QRect& area)
{
    const QColor color = m_pen.color;
    // The top row takes the full width; the bottom row and the side columns cover only what the
    // earlier strips left.
    m_painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), color);
    if (area.height() > 1)
        m_painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), color);
    if (area.height() > 2) {
        m_painter.fillRect(QRect(area.left(), area.top() + 1, 1, area.height() - 2), color);
        // A one-pixel-wide area already has its only column from the left strip.
        if (area.width() > 1)
            m_painter.fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 2), color);
    }
}

void Canvas::rectangle(const QRect& rect)
{
    const QRect area = rect.normalized();
    if (area.isEmpty())
        return;
    useShapeMode();
    if (m_pen.style == PenStyle::Clear) {
        // With no outline to draw, the whole area is filled.
        m_painter.drawRect(area);
        return;
    }
    if (m_pen.width > 1) {
        // Wide pens are stroked by Qt over the fill, centred on the outline.
        if (m_pen.style == PenStyle::InsideFrame)
            m_painter.drawRect(insideFrame(area));
        else
            m_painter.drawRect(outlineRect(area));
        return;
    }
    // A thin pen fills the interior without a pen and draws the outline separately, so a raster
    // mode meets each pixel once.
    const QRect interior = area.adjusted(1, 1, -1, -1);
    if (!interior.isEmpty() && m_brush.style != BrushStyle::Clear) {
        m_painter.setPen(Qt::NoPen);
        m_painter.drawRect(interior);
    }
    const bool dashed = m_pen.style != PenStyle::Solid && m_pen.style != PenStyle::InsideFrame;
    // An area two pixels or less across has no interior; its outline is then drawn solid by
    // thinOutline even for a dashed pen.
    if (dashed && !interior.isEmpty()) {
        m_painter.setPen(m_qtPen);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(outlineRect(area));
    } else {
        thinOutline(area);
    }
}

void Canvas::ellipse(const QRect& rect)
{
    const QRect area = rect.normalized();
    if (area.isEmpty())
        return;
    useShapeMode();
    // Thin pens and wide pens that are not inside-frame share the outlineRect path.
    if (m_pen.style == PenStyle::Clear)
        m_painter.drawEllipse(area);
    else if (m_pen.style == PenStyle::InsideFrame && m_pen.width > 1)
        m_painter.drawEllipse(insideFrame(area));
    else
        m_painter.drawEllipse(outlineRect(area));
}

void Canvas::polygon(const QList<QPoint>& points)
{
    if (points.isEmpty())
        return;
    useShapeMode();
    m_painter.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
}

void Canvas::polyline(const QList<QPoint>& points)
{
    if (points.size() < 2)
        return;
    useShapeMode();
    // A polyline is open, so the brush set by useShapeMode is removed.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(points.constData(), int(points.size()));
}

void Canvas::lineTo(QPoint point)
{
    useShapeMode();
    m_painter.drawLine(m_penPos, point);
    // Consecutive lineTo calls chain from the last end point.
    m_penPos = point;
}

void Canvas::drawTextAt(QPoint cellTopLeft, const QString& text)
{
    useCopyMode();
    // Text uses the font colour; the next useShapeMode restores the shape pen.
    m_painter.setPen(m_fontColor);
    m_painter.drawText(QPoint(cellTopLeft.x(), cellTopLeft.y() + m_fontAscent), text);
}

void Canvas::textOut(QPoint point, const QString& text)
{
    if (m_brush.style != BrushStyle::Clear) {
        useCopyMode();
        // The cell is the text's width by the font's height, starting at point.
        m_painter.fillRect(QRect(point, QSize(textWidth(text), textHeight(text))), m_brush.color);
    }
    drawTextAt(point, text);
}

void Canvas::textRect(const QRect& rect, QPoint point, const QString& text)
{
    if (rect.isEmpty())
        return;
    if (m_brush.style != BrushStyle::Clear) {
        useCopyMode();
        m_painter.fillRect(rect, m_brush.color);
    }
    m_painter.save();
    // Intersecting keeps text inside any clip already set; restore brings that clip back
    // afterwards.
    m_painter.setClipRect(rect, m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    drawTextAt(point, text);
    m_painter.restore();
}

int Canvas::textWidth(const QString& text) const
{
    return m_painter.fontMetrics().horizontalAdvance(text);
}

int Canvas::textHeight(const QString& /*text*/) const
{
    // The height depends only on the font, never on the text.
    return m_painter.fontMetrics().height();
}

void Canvas::stretchDraw(const QRect& rect, const QImage& picture)
{
    if (rect.isEmpty() || picture.isNull())
        return;
    useCopyMode();
    m_painter.drawImage(rect, picture);
}

void Canvas::setClipRect(const QRect& rect)
{
    // A rect empty in either direction lifts clipping instead of clipping everything away.
    if (rect.width() <= 0 || rect.height() <= 0)
        removeClip();
    else
        m_painter.setClipRect(rect, Qt::ReplaceClip);
}

void Canvas::removeClip()
{
    m_painter.setClipping(false);
}

}  // namespace rl::platform
