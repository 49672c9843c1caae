#pragma once

#include "output/pdf/RLPDFBytes.h"
#include "output/pdf/RLPDFFontProgram.h"

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace rl::pdf {

class ObjectWriter;

// Glyphs of one face at one size, as the page draws them: positions in page
// pixels from the text's start on its baseline, y down.
struct GlyphRun {
    int face = 0;
    double pixelSize = 0;
    bool rightToLeft = false;  // glyphs in visual order, against the text's
    std::vector<unsigned> glyphs;
    std::vector<QPointF> positions;
};

// A text laid out by the platform, in the faces it picked (the font asked
// for, and others for characters that font lacks).
struct ShapedText {
    std::vector<GlyphRun> runs;
    bool embeddable = true;
    // Its operators after the move to its start, once written unjustified.
    mutable QByteArray operators;
};

// The fonts a document embeds: every face the page's texts are drawn with,
// written at the end as a Type 0 font over a CIDFontType2 whose program is the
// subset of the glyphs used (PDF Reference 1.4, sections 5.6 and 5.8). Text is
// written as two-byte glyph ids under Identity-H, placed glyph by glyph where
// the platform's layout puts it, so the file matches the screen.
class EmbeddedFonts {
public:
    // A face's table by tag; by default read from the platform's font.
    using TableSource = std::function<QByteArray(const QRawFont& face, const char* tag)>;

    explicit EmbeddedFonts(TableSource source = {});
    ~EmbeddedFonts();

    // The text in the platform font; null when a face it is drawn with
    // cannot be embedded, and the text is then written under its named font.
    // A face seen for the first time gets its object number here.
    const ShapedText* shape(const QFont& font, const QString& text, ObjectWriter& writer);
    // The text operators from the font selection to the last glyph, the
    // baseline starting at a point in PDF points (y up); every blank glyph
    // widens by blankExtra page pixels (a justified text).
    void appendText(Bytes& out, const ShapedText& text, QPointF baseline, double blankExtra);

    // Each face used: its font objects, descendant, descriptor, subset
    // program and ToUnicode map. A face whose subset fails is written
    // without a program, and named in unembeddedFonts().
    void writeFonts(ObjectWriter& writer);
    // Resource names ("E1", ...) with their font objects, in order of use.
    std::vector<std::pair<QByteArray, int>> resources() const;

    // Characters of the texts that no font has a glyph for, each once.
    const QString& missingCharacters() const { return m_missing; }
    // Faces written without their program, each once, as family and style.
    const QStringList& unembeddedFonts() const { return m_unembedded; }

private:
    struct Face;

    int faceOf(const QRawFont& raw, ObjectWriter& writer);
    ShapedText layOut(const QFont& font, const QString& text, ObjectWriter& writer);
    void noteCharacters(const ShapedText& shaped, const std::vector<QRawFont>& raws, const QString& text);
    unsigned glyphFor(Face& face, char32_t character);
    void writeFace(ObjectWriter& writer, Face& face);
    void appendRuns(Bytes& out, const ShapedText& text, double blankExtra);

    TableSource m_source;
    std::vector<std::unique_ptr<Face>> m_faces;
    QHash<QString, int> m_faceByKey;
    // Shaped texts per font, bounded as the width cache is.
    struct FontTexts {
        QFont font;
        QHash<QString, ShapedText> texts;
    };
    std::vector<FontTexts> m_shaped;
    std::size_t m_lastShaped = 0;
    QString m_missing;
    QStringList m_unembedded;
    Bytes m_scratch;
};

// Six capital letters naming a subset, the same for the same face and glyphs
// (PDF Reference 1.4, section 5.5.3).
QByteArray subsetTag(const QString& fontName, const std::vector<unsigned>& glyphs);

}  // namespace rl::pdf
