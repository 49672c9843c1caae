#pragma once

#include "output/pdf/RLPDFContent.h"
#include "output/pdf/RLPDFFonts.h"
#include "output/pdf/RLPDFImages.h"
#include "output/pdf/RLPDFObjectWriter.h"
#include "platform/RLTextWidthCache.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QString>

#include <array>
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

// One PDF 1.2 document being written: the header, information dictionary and
// catalog first, then each page with its new images, page object and content
// stream, and at the end the fonts, the shared resources, the page tree, the
// cross-reference table and the trailer.
class Document : private PageResources {
public:
    // Page size in page pixels; every vertical position is flipped against
    // the height.
    Document(QIODevice& device, const QString& fileName, int pageWidth, int pageHeight);

    void begin(const DocumentInfoEntries& info, const QDateTime& created);
    void addPage(const TRLGraphicSurface& surface);
    void finish();

    // The characters Windows-1252 could not hold, each once; they were
    // written as "?".
    const QString& unmappedCharacters() const { return m_unmapped; }

private:
    int fontIndex(const QString& name, unsigned style) override;
    int imageNumber(const TRLImageObject& image) const override;
    int textWidth(const TextFont& font, const QString& text) override;
    int blankWidth(const TextFont& font) override;
    int lineHeight(const TextFont& font) override;
    int ascent(const TextFont& font) override;
    QByteArrayView encodeText(const QString& text) override;

    void writeInfo(const DocumentInfoEntries& info, const QDateTime& created);
    void writeImagesOf(const TRLGraphicSurface& surface);
    void writeResources();
    void writePageTree();

    ObjectWriter m_writer;
    int m_pageWidth;
    int m_pageHeight;
    int m_info = 0;
    int m_catalog = 0;
    int m_pageTree = 0;
    int m_resources = 0;
    std::vector<int> m_pages;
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
