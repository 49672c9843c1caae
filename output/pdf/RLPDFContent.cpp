/*
 * Turns one page's graphic objects into PDF content-stream operators. Each visit writes its state
 * operators (width, cap, dash, colours), then a path whose points go from page pixels to points
 * with y flipped against the page height, then a painting operator. Texts and clips are wrapped in
 * q/Q, so their clip and word spacing end with them. Font numbers, text measures, encodings and
 * image numbers come from the PageResources given at construction, and every byte goes to the
 * Bytes buffer given with it.
 */
#include "output/pdf/RLPDFContent.h"

#include "output/pdf/RLPDFNumbers.h"
#include "output/pdf/RLPDFText.h"
#include "pages/RLMetaFile.h"
#include "pages/RLTextPlacement.h"

#include <QRect>

#include <cmath>
#include <numbers>

namespace rl::pdf {

namespace {

// One page pixel is 1/96 inch; a point is 1/72.
constexpr double kPointsPerPixel = 72.0 / 96.0;
// Ellipses are drawn as polygons of this many points, one every ten degrees.
constexpr int kEllipsePoints = 36;

double points(double pixels)
{
    return pixels / 96.0 * 72.0;
}

// Gives the PDF dash array and phase for a pen style. Solid and inside-frame clear the dash with
// an empty array; other styles get an empty view, and pen then writes no d operator.
QByteArrayView dashFor(TRLMetaPenStyle style)
{
    switch (style) {
    case mpsSolid:
    case mpsInsideFrame: return "[] 0 d";
    case mpsDash: return "[3] 0 d";
    case mpsDot: return "[1] 0 d";
    case mpsDashDot: return "[2 1] 0 d";
    case mpsDashDotDot: return "[3 5] 6 d";
    default: return {};
    }
}

// Closes the path, then strokes and/or fills it (PDF Reference 1.3, 4.4.2).
QByteArrayView paintOperator(bool stroked, bool filled)
{
    // "b" and "s" close and stroke, and "b" also fills. "f" fills, and "n" ends the path
    // unpainted, for a shape whose pen and brush are both clear.
    if (stroked)
        return filled ? "b" : "s";
    return filled ? "f" : "n";
}

}  // namespace

PageContentWriter::PageContentWriter(Bytes& out, int pageHeight, PageResources& resources)
    : m_out(out), m_pageHeight(pageHeight), m_resources(resources)
{
}

void PageContentWriter::point(double x, double y)
{
    // Example: x of 100 px gives 75 points. y of 100 on a 1123-pixel page gives (1123 − 100) ×
    // 0.75 = 767.25 points.
    appendReal(m_out, x * kPointsPerPixel);
    m_out.append(' ');
    appendReal(m_out, (m_pageHeight - y) * kPointsPerPixel);
}

void PageContentWriter::point(int x, int y)
{
    appendPixelsAsPoints(m_out, x);
    m_out.append(' ');
    appendPixelsAsPoints(m_out, static_cast<long long>(m_pageHeight) - y);
}

void PageContentWriter::pathOperator(bool first)
{
    m_out.append(first ? QByteArrayView(" m ") : QByteArrayView(" l "));
}

void PageContentWriter::rectangle(const TRect& bounds)
{
    // PDF's re takes the lower-left corner and a width and height; after the y flip, the bottom
    // edge is the lower one. For top 10 and bottom 50 on a 1000-pixel page, this gives y 950 px
    // and height 40 px, that is 712.5 and 30 points.
    point(bounds.left, bounds.bottom);
    m_out.append(' ');
    appendPixelsAsPoints(m_out, static_cast<long long>(bounds.right) - bounds.left);
    m_out.append(' ');
    appendPixelsAsPoints(m_out, static_cast<long long>(bounds.bottom) - bounds.top);
    line(" re");
}

void PageContentWriter::color(const TRLMetaColor& color, QByteArrayView operatorName)
{
    appendColor(m_out, color.red, color.green, color.blue);
    line(operatorName);
}

bool PageContentWriter::pen(const TRLMetaPen& pen)
{
    if (pen.style == mpsClear)
        return false;
    // Writes the width in points, butt caps (0 J), the style's dash, then the stroke colour.
    appendPixelsAsPoints(m_out, pen.width);
    line(" w");
    line("0 J");
    if (const QByteArrayView dash = dashFor(pen.style); !dash.isEmpty())
        line(dash);
    color(pen.color, "RG");
    return true;
}

bool PageContentWriter::brush(const TRLMetaBrush& brush)
{
    if (brush.style == mbsClear)
        return false;
    color(brush.color, "rg");
    return true;
}

void PageContentWriter::visit(const TRLPixelObject& object)
{
    // A pixel is drawn as a filled rectangle over its bounds in its colour.
    line("0 w");
    line("0 J");
    color(object.color(), "rg");
    rectangle(object.bounds());
    line("f");
}

void PageContentWriter::visit(const TRLLineObject& object)
{
    // A line with a clear pen draws nothing, as a line has no fill.
    if (!pen(object.pen()))
        return;
    point(object.fromPoint().x(), object.fromPoint().y());
    line(" m");
    point(object.toPoint().x(), object.toPoint().y());
    line(" l");
    line("S");
}

// The page outlines a rectangle with its pen and fills it with its brush;
// a clear brush leaves what lies below visible.
void PageContentWriter::visit(const TRLRectangleObject& object)
{
    // Both colour calls come before the path, because PDF allows no colour operators between
    // building a path and painting it.
    const bool stroked = pen(object.pen());
    const bool filled = brush(object.brush());
    rectangle(object.bounds());
    line(paintOperator(stroked, filled));
}

void PageContentWriter::visit(const TRLFillRectObject& object)
{
    // Only the brush colour is used; the object's pen is not read.
    line("0 w");
    color(object.brush().color, "rg");
    rectangle(object.bounds());
    line("f");
}

void PageContentWriter::visit(const TRLEllipseObject& object)
{
    const bool stroked = pen(object.pen());
    const bool filled = brush(object.brush());
    const TRect& b = object.bounds();
    // Works out the centre and radii in page pixels. The points go round from angle 0, each joined
    // to the one before, and "b" or "s" closes the shape back to the first point.
    const double cx = (b.left + b.right) / 2.0;
    const double cy = (b.top + b.bottom) / 2.0;
    const double rx = (b.right - b.left) / 2.0;
    const double ry = (b.bottom - b.top) / 2.0;
    for (int i = 0; i < kEllipsePoints; ++i) {
        const double angle = i * 2 * std::numbers::pi / kEllipsePoints;
        point(cx + rx * std::cos(angle), cy + ry * std::sin(angle));
        pathOperator(i == 0);
    }
    m_out.append("\r\n", 2);
    line(paintOperator(stroked, filled));
}

void PageContentWriter::visit(const TRLPolygonObject& object)
{
    const bool stroked = pen(object.pen());
    // Each point goes on its own line; the first moves to it and the rest draw to it.
    const bool filled = brush(object.brush());
    bool first = true;
    for (const QPoint& p : object.points()) {
        point(p.x(), p.y());
        pathOperator(first);
        m_out.append("\r\n", 2);
        first = false;
    }
    line(paintOperator(stroked, filled));
}

void PageContentWriter::visit(const TRLPolylineObject& object)
{
    // An open line is stroked with S and is never closed or filled.
    if (!pen(object.pen()))
        return;
    bool first = true;
    for (const QPoint& p : object.points()) {
        point(p.x(), p.y());
        pathOperator(first);
        m_out.append("\r\n", 2);
        first = false;
    }
    line("S");
}

void PageContentWriter::visit(const TRLTextObject& object)
{
    // q keeps the clip and any Tw word spacing to this text; the Q written on either path below
    // undoes both.
    line("q");
    color(object.font().color, "rg");
    const TRect& b = object.bounds();
    if (!(object.flags() & tfAutoSize)) {
        rectangle(b);
        line("W n");
    }
    // Placed where the page draws it, its baseline one ascent below the top
    // of its cell, so that nothing the page shows is cut by the clip.
    const QString text = object.DisplayText();
    const TextFont font{object.fontName(), object.font().size, object.font().style};
    const bool justified = object.alignment() == mtaJustify;
    // The width is measured only when the text is justified or its alignment needs it for the cell
    // origin; otherwise it is 0.
    const int paddedWidth =
        justified || TextCellUsesWidth(object.alignment()) ? paddedTextWidth(text, font) : 0;
    const TextFontMeasures fontMeasures = m_resources.fontMeasures(font);
    const TRLTextMeasures measures{paddedWidth, fontMeasures.blankWidth, fontMeasures.lineHeight};
    const QPoint cell = TextCellOrigin(QRect(b.left, b.top, b.right - b.left, b.bottom - b.top),
                                       object.origin().x(), object.origin().y(), object.alignment(),
                                       object.layout(), measures);
    const int baselineY = cell.y() + fontMeasures.ascent;
    // Example: cell x 40 and cell y 100, ascent 15, on a 1123-pixel page give a baseline at (30,
    // 756) points.
    const QPointF baseline(cell.x() * kPointsPerPixel, (static_cast<double>(m_pageHeight) - baselineY) * kPointsPerPixel);
    const double spread = justified ? blankSpread(text, paddedWidth, b.right - cell.x()) : 0;
    // Embedded glyphs are tried first, with the spread in page pixels. When they are refused, the
    // text goes under its named font as Windows-1252 bytes.
    if (m_resources.appendGlyphText(m_out, font, text, baseline, spread)) {
        line("Q");
        return;
    }
    // Selects /F with the font number at its size in points, Td moves to the baseline, and Tj
    // shows the escaped bytes.
    const int index = m_resources.fontIndex(font.name, font.style);
    m_out.append("BT\r\n/F");
    appendInteger(m_out, index);
    m_out.append(' ');
    appendInteger(m_out, object.font().size);
    line(" Tf");
    point(cell.x(), baselineY);
    line(" Td");
    if (justified)
        justify(text, paddedWidth, b.right - cell.x());
    m_out.append('(');
    // Most texts are plain Latin-1; the others go through the code page,
    // which notes what it cannot hold.
    if (!appendPlainLatin1(m_out, text))
        appendEscaped(m_out, m_resources.encodeText(text));
    line(") Tj\r\nET\r\nQ");
}

int PageContentWriter::paddedTextWidth(const QString& text, const TextFont& font)
{
    return m_resources.paddedTextWidth(font, text);
}

// The page spreads a justified text over its room, less one blank, by
// widening its gaps; the word spacing spreads it the same way. Tw acts on the
// byte 32 only, which is the blank in Windows-1252.
void PageContentWriter::justify(const QString& text, int paddedWidth, int room)
{
    const qsizetype blanks = text.count(u' ');
    const int spare = room - paddedWidth;
    if (blanks == 0 || spare <= 0)
        return;
    // Example: room 200, padded width 180 and 4 blanks leave 20 px spare, 5 px per blank, written
    // as 3.75 points.
    appendReal(m_out, points(spare) / double(blanks));
    line(" Tw");
}

// Makes the same split as justify but keeps it in page pixels for appendGlyphText; the result is 0
// with no blanks or no spare room.
double PageContentWriter::blankSpread(const QString& text, int paddedWidth, int room)
{
    const qsizetype blanks = text.count(u' ');
    const int spare = room - paddedWidth;
    if (blanks == 0 || spare <= 0)
        return 0;
    return spare / double(blanks);
}

void PageContentWriter::visit(const TRLImageObject& object)
{
    // A number of 0 means no image was written for this object, so nothing is drawn.
    const int number = m_resources.imageNumber(object);
    if (number == 0)
        return;
    const TRect& b = object.bounds();
    line("q");
    // An image draws into the unit square. The first cm moves to the lower-left corner, and the
    // second scales by the width and height in points. /ImageN names the XObject that the
    // resources list under the same number.
    m_out.append("1 0 0 1 ");
    point(b.left, b.bottom);
    line(" cm");
    appendPixelsAsPoints(m_out, static_cast<long long>(b.right) - b.left);
    m_out.append(" 0 0 ");
    appendPixelsAsPoints(m_out, static_cast<long long>(b.bottom) - b.top);
    line(" 0 0 cm");
    m_out.append("/Image");
    appendInteger(m_out, number);
    line(" Do");
    line("Q");
}

void PageContentWriter::visit(const TRLSetClipRectObject& object)
{
    // Each set pushes a graphics state holding the clip, and the matching reset's Q pops it,
    // bringing back the clip that was in force before.
    line("q");
    rectangle(object.bounds());
    line("W n");
}

void PageContentWriter::visit(const TRLResetClipRectObject&)
{
    line("Q");
}

}  // namespace rl::pdf
