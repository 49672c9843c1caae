#pragma once

#include "platform/RLCanvasTypes.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace rl::platform {

// The drawing canvas the pages are painted on: a QPainter that is active on a
// widget, a QImage or a QPrinter, with the drawing rules the layouts were made
// for. Coordinates are device pixels of the painter.
//
// Rectangles are half-open: QRect(x, y, w, h) covers x .. x + w - 1 and
// y .. y + h - 1, outline included, whatever the pen. A line drawn to a point
// leaves that point uncoloured. The raster mode of the pen applies to
// outlines and to the fills of shapes; filled rectangles, text and pictures
// always copy.
class Canvas {
public:
    // The painter must stay active while the canvas is used.
    explicit Canvas(QPainter& painter);

    void setPen(const CanvasPen& pen);
    const CanvasPen& pen() const { return m_pen; }
    void setBrush(const CanvasBrush& brush);
    const CanvasBrush& brush() const { return m_brush; }
    void setFont(const QFont& font, const QColor& color);
    const QFont& font() const { return m_font; }

    // Pixels per inch the device's fonts are sized for.
    int fontResolution() const;
    // Whether the device honours raster modes other than copy.
    bool hasRasterModes() const { return m_rasterModes; }

    void fillRect(const QRect& rect);
    void rectangle(const QRect& rect);
    void ellipse(const QRect& rect);
    // Closed, filled with the odd-even rule.
    void polygon(const QList<QPoint>& points);
    void polyline(const QList<QPoint>& points);

    void moveTo(QPoint point) { m_penPos = point; }
    void lineTo(QPoint point);
    QPoint penPos() const { return m_penPos; }

    // Text whose cell's top-left corner is at point; a brush that is not clear
    // paints the cell behind it.
    void textOut(QPoint point, const QString& text);
    // Text at point cut to rect; a brush that is not clear paints all of rect.
    void textRect(const QRect& rect, QPoint point, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    void stretchDraw(const QRect& rect, const QImage& picture);

    // Drawing is restricted to rect from now on, replacing any earlier clip;
    // a rect that is empty in either direction lifts clipping instead.
    void setClipRect(const QRect& rect);
    void removeClip();

private:
    void useShapeMode();
    void useCopyMode();
    QRect outlineRect(const QRect& rect) const;
    QRectF insideFrame(const QRect& area) const;
    void thinOutline(const QRect& area);
    void drawTextAt(QPoint cellTopLeft, const QString& text);

    QPainter& m_painter;
    bool m_rasterModes;
    CanvasPen m_pen;
    CanvasBrush m_brush;
    QPen m_qtPen;
    QBrush m_qtBrush;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    int m_fontAscent = 0;
    QPoint m_penPos;
};

}  // namespace rl::platform
