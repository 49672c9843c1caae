#pragma once

#include "output/pdf/RLPDFContent.h"
#include "output/pdf/RLPDFEmbeddedFonts.h"
#include "output/pdf/RLPDFFlate.h"
#include "output/pdf/RLPDFFonts.h"
#include "output/pdf/RLPDFImages.h"
#include "output/pdf/RLPDFObjectWriter.h"
#include "platform/RLTextWidthCache.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QIODevice;

namespace rl {
class TRLGraphicSurface;
}

namespace rl::pdf {

// The information dictionary's entries, in the order they are written.
struct DocumentInfoEntries {
    QString title;
    QString subject;
    QString author;
    QString keyWords;
    QString creator;
    QString producer;
};

// How the faces of the texts are written: named only, each a described
// TrueType font the viewer must have (PDF 1.2, Windows-1252 text), or embedded
// as subsets with text as glyph ids (PDF 1.4, compressed streams and pictures,
// information strings in UTF-16).
enum class FontForm { Named, Embedded };

// An entry of the document outline (bookmarks): a title and the store index
// of the page it opens.
struct OutlineEntry {
    QString title;
    int storeIndex = 0;
};

// One PDF 1.2 document being written: the header, information dictionary and
// catalog first, then each page with its new images, page object and content
// stream, and at the end the fonts, the shared resources, the page tree, the
// cross-reference table and the trailer.
class Document : private PageResources {
public:
    // Page size in page pixels; every vertical position is flipped against
    // the height.
    Document(QIODevice& device, const QString& fileName, int pageWidth, int pageHeight,
             FontForm form = FontForm::Named, EmbeddedFonts::TableSource tables = {});
    ~Document() override;

    // Entries given before begin() make an outline the viewer opens with;
    // those whose page is not written are left out. Without entries the
    // file has no outline at all.
    void setOutline(std::vector<OutlineEntry> entries) { m_outline = std::move(entries); }
    void begin(const DocumentInfoEntries& info, const QDateTime& created);
    void addPage(const TRLGraphicSurface& surface);
    void finish();

    // The characters Windows-1252 could not hold, each once; they were
    // written as "?".
    const QString& unmappedCharacters() const { return m_unmapped; }
    // With embedded fonts: the characters no font has a glyph for, and the
    // faces that could not be embedded and are named instead, each once.
    QString missingCharacters() const;
    QStringList unembeddedFonts() const;

private:
    int fontIndex(const QString& name, unsigned style) override;
    int imageNumber(const TRLImageObject& image) const override;
    int paddedTextWidth(const TextFont& font, const QString& text) override;
    TextFontMeasures fontMeasures(const TextFont& font) override;
    QByteArrayView encodeText(const QString& text) override;
    bool appendGlyphText(Bytes& out, const TextFont& font, const QString& text, QPointF baseline,
                         double blankExtra) override;

    void writeInfo(const DocumentInfoEntries& info, const QDateTime& created);
    void writeImagesOf(const TRLGraphicSurface& surface);
    void writeContent(const TRLGraphicSurface& surface, int contents);
    void writeResources();
    void writePageTree();
    void writeOutline();

    ObjectWriter m_writer;
    std::unique_ptr<EmbeddedFonts> m_embedded;  // null when fonts are named only
    Bytes m_content;                            // a page's content before compression
    std::unique_ptr<Deflater> m_contentDeflater;
    QString m_lastFontName;  // of the last text, and whether it is a standard font
    bool m_lastFontIsStandard = false;
    int m_pageWidth;
    int m_pageHeight;
    int m_info = 0;
    int m_catalog = 0;
    int m_pageTree = 0;
    int m_resources = 0;
    std::vector<int> m_pages;
    std::vector<OutlineEntry> m_outline;
    int m_outlineRoot = 0;
    QHash<int, int> m_pageOfStoreIndex;  // page object by store index
    FontTable m_fonts;
    ImageTable m_images;
    QHash<const TRLImageObject*, int> m_pageImages;
    QString m_unmapped;
    QByteArray m_encoded;  // the last text encoded
    platform::TextWidthCache m_widths;
    // The platform font of the last text font measured, with the measures
    // every text in it asks for.
    struct FontMeasures {
        QFont font;
        int ascent = 0;
        int blankWidth = 0;
        int lineHeight = 0;
    };
    const FontMeasures& measureFont(const TextFont& font);
    TextFont m_measured{{}, -1, 0};
    FontMeasures m_measures;
};

}  // namespace rl::pdf
