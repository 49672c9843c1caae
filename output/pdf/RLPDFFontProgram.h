#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct hb_face_t;
struct hb_font_t;

namespace rl::pdf {

// A TrueType font program, gathered from the tables of the font the platform
// draws with, and the subsets of it a PDF embeds (PDF Reference 1.4, section
// 5.8). The subsetting is HarfBuzz's; glyph ids stay as they are, so a text
// written before the subset is made keeps pointing at its glyphs.
class FontProgram {
public:
    // A table of the face by its four-letter tag ("glyf", "cvt "); empty when
    // the face has none or it cannot be read.
    using TableReader = std::function<QByteArray(const char* tag)>;

    // Null when the face has no TrueType outlines (a CFF or bitmap font) or
    // its tables cannot be read.
    static std::unique_ptr<FontProgram> fromTables(const TableReader& table);
    ~FontProgram();
    FontProgram(const FontProgram&) = delete;
    FontProgram& operator=(const FontProgram&) = delete;

    unsigned glyphCount() const;
    // The glyph's advance in 1/1000 em, rounded, as the W array holds it.
    int advance(unsigned glyph) const;
    // The face's PostScript name, or its family and style without blanks.
    QString postScriptName(const QString& fallback) const;

    // The font file holding only these glyphs, the glyphs their outlines are
    // built from and glyph 0; empty when subsetting fails.
    QByteArray subset(const std::vector<unsigned>& glyphs) const;

private:
    FontProgram(hb_face_t* face, hb_font_t* font);

    hb_face_t* m_face;
    hb_font_t* m_font;
    unsigned m_unitsPerEm;
};

}  // namespace rl::pdf
