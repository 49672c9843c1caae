/*
 * Draws the preview toolbar's pictures with QPainter into transparent pixmaps. previewGlyph takes
 * the pixmap size from glyphSize, then hands the painter to one drawing helper per picture; the
 * four navigation arrows, which its switch does not name, all go to drawArrows. Each helper draws
 * in the pixel coordinates of that pixmap and leaves the painter's pen, brush and hints changed,
 * which matters only inside the single painter each call creates.
 */
#include "preview/RLPreviewGlyphs.h"

#include <QPainter>
#include <QPolygon>

namespace rl {

namespace {

// Returns the size each glyph was designed at.
QSize glyphSize(TRLPreviewGlyph glyph)
{
    switch (glyph) {
    case TRLPreviewGlyph::PrinterSetup: return {17, 18};
    case TRLPreviewGlyph::First:
    case TRLPreviewGlyph::Prior:
    case TRLPreviewGlyph::Next:
    case TRLPreviewGlyph::Last: return {14, 12};
    case TRLPreviewGlyph::ZoomDown:
    case TRLPreviewGlyph::ZoomUp: return {18, 18};
    case TRLPreviewGlyph::Views:
    case TRLPreviewGlyph::Edit: return {16, 15};
    case TRLPreviewGlyph::Emblem: return {20, 20};
    }
    // Reached only for a value outside the listed enumerators.
    return {16, 16};
}

// A filled triangle pointing left or right with its tip at x.
void arrowHead(QPainter& p, int tipX, bool left)
{
    // The triangle is 5 pixels wide, with its base running from y 1 to 11 and its tip at y 6. For
    // tipX 3 pointing left, the base is at x 8.
    const int back = left ? tipX + 5 : tipX - 5;
    p.drawPolygon(QPolygon({QPoint(tipX, 6), QPoint(back, 1), QPoint(back, 11)}));
}

void drawArrows(QPainter& p, TRLPreviewGlyph glyph)
{
    // Without a pen the triangles and bars are filled only, so they keep their exact pixel widths.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    switch (glyph) {
    // First has a bar at x 1 to 2, then heads with tips at 3 and 8. Last, and any other value
    // reaching the default, mirrors this with tips at 5 and 10 and the bar at x 11 to 12.
    case TRLPreviewGlyph::First:
        p.fillRect(1, 1, 2, 11, Qt::black);
        arrowHead(p, 3, true);
        arrowHead(p, 8, true);
        break;
    case TRLPreviewGlyph::Prior: arrowHead(p, 4, true); break;
    case TRLPreviewGlyph::Next: arrowHead(p, 9, false); break;
    default:
        arrowHead(p, 5, false);
        arrowHead(p, 10, false);
        p.fillRect(11, 1, 2, 11, Qt::black);
        break;
    }
}

void drawPrinter(QPainter& p)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 6);  // paper
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(1, 7, 14, 7);  // body
    p.setBrush(Qt::white);
    p.drawRect(4, 12, 8, 4);  // paper out
    p.fillRect(12, 9, 2, 1, Qt::green);
}

void drawMagnifier(QPainter& p, bool plus)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 11, 14);  // sheet
    // Antialiasing is turned on only after the sheet, so the sheet's rectangle is drawn without
    // it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xE0, 0xF0, 0xFF));
    p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
    p.setPen(QPen(Qt::black, 2));
    // The handle runs from the lens rim out to 16.5, inside the 18-pixel pixmap.
    p.drawLine(QPointF(11.5, 11.5), QPointF(16.5, 16.5));
    p.setPen(QPen(Qt::black, 1.2));
    // The minus bar crosses the lens centre at (8, 8); the plus glyph adds a vertical bar through
    // the same point.
    p.drawLine(QPointF(6, 8), QPointF(10, 8));
    if (plus)
        p.drawLine(QPointF(8, 6), QPointF(8, 10));
}

void drawViews(QPainter& p)
{
    p.setPen(Qt::black);
    p.drawLine(0, 7, 15, 7);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(8, 0), QPoint(4, 4), QPoint(12, 4)}));
    p.drawPolygon(QPolygon({QPoint(8, 14), QPoint(4, 10), QPoint(12, 10)}));
}

void drawPointer(QPainter& p)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(4, 1), QPoint(4, 13), QPoint(7, 10), QPoint(9, 14), QPoint(11, 13),
                            QPoint(9, 9), QPoint(13, 9)}));
}

void drawEmblem(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x40, 0x90), 1.5));
    p.setBrush(QColor(0xF0, 0xC0, 0x30));
    // The 17-pixel circle sits 1.5 pixels in from each edge of the 20-pixel pixmap, leaving room
    // for the pen. The three lines that follow form a Z.
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    p.setPen(QPen(QColor(0x20, 0x40, 0x90), 2));
    p.drawLine(QPointF(6, 6), QPointF(14, 6));
    p.drawLine(QPointF(14, 6), QPointF(6, 14));
    p.drawLine(QPointF(6, 14), QPointF(14, 14));
}

}  // namespace

QPixmap previewGlyph(TRLPreviewGlyph glyph)
{
    QPixmap pixmap(glyphSize(glyph));
    // QPixmap's contents are uninitialized until filled, so the fill gives the glyph its
    // transparent background.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    switch (glyph) {
    case TRLPreviewGlyph::PrinterSetup: drawPrinter(p); break;
    case TRLPreviewGlyph::ZoomDown: drawMagnifier(p, false); break;
    case TRLPreviewGlyph::ZoomUp: drawMagnifier(p, true); break;
    case TRLPreviewGlyph::Views: drawViews(p); break;
    case TRLPreviewGlyph::Edit: drawPointer(p); break;
    case TRLPreviewGlyph::Emblem: drawEmblem(p); break;
    default: drawArrows(p, glyph); break;
    }
    return pixmap;
}

}  // namespace rl
