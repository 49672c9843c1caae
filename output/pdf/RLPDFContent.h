#pragma once

#include "output/pdf/RLPDFBytes.h"
#include "pages/RLGraphicObject.h"
#include "pages/RLMetaAttributes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <cstring>

namespace rl::pdf {

// A face at a size in points with its style bits, as a text object names it.
struct TextFont {
    QString name;
    int pointSize = 0;
    unsigned style = 0;
};

struct TextFontMeasures {
    int blankWidth = 0;
    int lineHeight = 0;
    int ascent = 0;
};

// What a page's content stream needs from the document being written.
class PageResources {
public:
    virtual ~PageResources() = default;
    // The 1-based font entry (the "F" number) of a face and style bits.
    virtual int fontIndex(const QString& name, unsigned style) = 0;
    // The image number written for the object's picture; 0 when it holds
    // none, and nothing is drawn.
    virtual int imageNumber(const TRLImageObject& image) const = 0;
    // The width in page pixels of a text followed by one blank in the font,
    // and the font's blank width, line height and ascent, measured as the
    // page measures them.
    virtual int paddedTextWidth(const TextFont& font, const QString& text) = 0;
    virtual TextFontMeasures fontMeasures(const TextFont& font) = 0;
    // The text's Windows-1252 bytes, noting the characters that were lost;
    // valid until the next call.
    virtual QByteArrayView encodeText(const QString& text) = 0;
    // Writes the text as glyphs of embedded fonts, from "BT" to "ET", its
    // baseline starting at a point in PDF points and each blank widened by
    // blankExtra page pixels; false, writing nothing, when the text goes as
    // Windows-1252 bytes under its named font.
    virtual bool appendGlyphText(Bytes& /*out*/, const TextFont& /*font*/, const QString& /*text*/,
                                 QPointF /*baseline*/, double /*blankExtra*/)
    {
        return false;
    }
};

// The operators of one page's graphic objects (PDF Reference 1.3, chapter 4
// and section 5.3). Page pixels (1/96 inch, y down) become points (y up)
// against the page height in pixels.
class PageContentWriter : public TRLGraphicObjectVisitor {
public:
    PageContentWriter(Bytes& out, int pageHeight, PageResources& resources);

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
    // Inline, so that an operator's length is known where it is written:
    // an operator given as a literal goes out with its line end in one copy.
    void line(QByteArrayView text)
    {
        m_out.append(text);
        m_out.append("\r\n", 2);
    }
    template <std::size_t N>
    void line(const char (&text)[N])
    {
        char* const at = m_out.extend(N + 1);
        std::memcpy(at, text, N - 1);
        at[N - 1] = '\r';
        at[N] = '\n';
    }
    void rectangle(const TRect& bounds);
    void point(double x, double y);
    void point(int x, int y);
    // " m " to begin a path at the point just written, " l " to go on.
    void pathOperator(bool first);
    void color(const TRLMetaColor& color, QByteArrayView operatorName);
    // Line width, cap, dash and colour; false, writing nothing, for a clear
    // pen, whose shape is then filled only.
    bool pen(const TRLMetaPen& pen);
    // The fill colour; false, writing nothing, for a clear brush.
    bool brush(const TRLMetaBrush& brush);
    // The width of the text followed by one blank.
    int paddedTextWidth(const QString& text, const TextFont& font);
    // paddedWidth: the width of the text and one blank.
    void justify(const QString& text, int paddedWidth, int room);
    // What each blank of a justified text widens by, in page pixels.
    static double blankSpread(const QString& text, int paddedWidth, int room);

    Bytes& m_out;
    int m_pageHeight;
    PageResources& m_resources;
};

}  // namespace rl::pdf
