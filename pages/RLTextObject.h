#pragma once

#include "pages/RLGraphicObject.h"
#include "pages/RLMetaAttributes.h"

#include <QString>

namespace rl {

enum TRLMetaTextAlignment : std::uint8_t { mtaLeft = 1, mtaRight, mtaCenter, mtaJustify };
enum TRLMetaTextLayout : std::uint8_t { mtlTop = 1, mtlBottom, mtlMiddle, mtlJustify };

// Text flags. tfAutoSize: drawn without clipping to Bounds. tfKeepWhole: a
// page break must not cut through the text (see FindBreakRow).
enum TRLMetaTextFlag : std::uint16_t { tfAutoSize = 1, tfKeepWhole = 4 };

class TRLTextObject : public TRLObjectKind<TRLTextObject, otText> {
public:
    using TRLObjectKind::TRLObjectKind;

    TRLMetaTextAlignment alignment() const { return m_alignment; }
    void setAlignment(TRLMetaTextAlignment value) { m_alignment = value; }
    TRLMetaTextLayout layout() const { return m_layout; }
    void setLayout(TRLMetaTextLayout value) { m_layout = value; }
    const TRLMetaPoint& origin() const { return m_origin; }
    void setOrigin(const TRLMetaPoint& origin) { m_origin = origin; }
    std::uint16_t flags() const { return m_flags; }
    void setFlags(std::uint16_t flags) { m_flags = flags; }
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    const TRLMetaBrush& brush() const { return m_brush; }
    void setBrush(const TRLMetaBrush& brush) { m_brush = brush; }
    const TRLMetaFont& font() const { return m_font; }
    void setFont(const TRLMetaFont& font) { m_font = font; }

    // The face name at the font's NameIndex in the surface's FontNames; empty
    // when the index is out of range (a damaged stream).
    QString fontName() const;
    // Looks the name up in the surface's FontNames (ignoring case), appends
    // it when absent, and points the font at it.
    void setFontName(const QString& name);

    // The text with every {name} that the page's macros, then the page
    // store's, define replaced by its value; inserted values are not
    // expanded again and unknown names stay as they are.
    QString DisplayText() const;

    void writeBody(TRLByteWriter& out) const override;
    void readBody(TRLByteReader& in) override;
    void Assign(const TRLGraphicObject& source) override;
    void Offset(int dx, int dy) override;
    void Scale(double fx, double fy) override;

protected:
    void rebind(TRLGraphicSurface& target) override;

private:
    TRLMetaTextAlignment m_alignment = mtaLeft;
    TRLMetaTextLayout m_layout = mtlTop;
    TRLMetaPoint m_origin{0, 0};
    std::uint16_t m_flags = tfAutoSize | tfKeepWhole;
    QString m_text;
    TRLMetaBrush m_brush;
    TRLMetaFont m_font;
};

}  // namespace rl
