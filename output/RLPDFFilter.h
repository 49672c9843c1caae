#pragma once

#include "output/RLFilters.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace rl {

namespace pdf {
class Document;
}

enum TRLPDFFilterPageMode { pmRegular, pmOutlines, pmThumbs, pmFullScreen };
enum TRLPDFFilterPageLayout { plRegular, plSinglePage, plOneColumn, plTwoColumnLeft, plTwoColumnRight };
enum TRLPDFFilterViewerOption {
    voRegular = 1,
    voHideToolBar = 2,
    voHideMenuBar = 4,
    voHideWindowUI = 8,
    voFitWindow = 16,
    voCenterWindow = 32,
};
using TRLPDFFilterViewerOptions = unsigned;  // TRLPDFFilterViewerOption bits
enum TRLPDFFilterFontEncoding { feNoEncoding, feMacRomanEncoding, feWinAnsiEncoding };

// The information dictionary of the documents a PDF filter writes.
struct TRLPDFFilterDocumentInfo {
    QString Title;
    QString Subject;
    QString Author;
    QString KeyWords;
    QString Creator;
    QString Producer;
};

// Writes the pages as a PDF 1.2 file: uncompressed content streams, images as
// hexadecimal text written once each, the 14 standard fonts by name and every
// other face as a TrueType font that is described, not embedded. Text is
// written in Windows-1252 under WinAnsiEncoding.
//
// With EmbedFonts set, every other face is embedded instead, as the subset of
// the glyphs the pages use, and text is written as glyph ids in any script, so
// the file looks the same on a device without those fonts (PDF 1.4,
// compressed streams, information strings in UTF-16).
class TRLPDFFilter : public TRLCustomSaveFilter {
    Q_OBJECT
public:
    explicit TRLPDFFilter(QObject* owner = nullptr);
    ~TRLPDFFilter() override;

    TRLPDFFilterDocumentInfo& DocumentInfo() { return m_documentInfo; }
    const TRLPDFFilterDocumentInfo& DocumentInfo() const { return m_documentInfo; }
    // Copies the entries; no object clears them.
    void setDocumentInfo(const TRLPDFFilterDocumentInfo* info);

    // Kept as set, but every document is written with the defaults, to which
    // StartDocument sets them back.
    TRLPDFFilterPageMode PageMode = pmRegular;
    TRLPDFFilterPageMode FullPageMode = pmRegular;
    TRLPDFFilterPageLayout PageLayout = plRegular;
    TRLPDFFilterViewerOptions ViewerOptions = 0;
    TRLPDFFilterFontEncoding FontEncoding = feNoEncoding;
    bool ForceASCII = false;

    // The characters of the last document that Windows-1252 cannot hold;
    // they were written as "?".
    QString UnmappedCharacters() const { return m_unmapped; }

    // Off by default: the named form above.
    bool EmbedFonts() const { return m_embedFonts; }
    void setEmbedFonts(bool embed) { m_embedFonts = embed; }
    // With EmbedFonts, of the last document: the characters no font has a
    // glyph for, and the faces written named because their font file could
    // not be read or subset.
    QString MissingCharacters() const { return m_missing; }
    QStringList UnembeddedFonts() const { return m_unembedded; }

    void StartDocument() override;
    void FinishDocument() override;
    void OpenNextPage() override {}
    void RenderPage(TRLGraphicSurface& surface) override;

protected:
    void AbandonDocument() override;

private:
    TRLPDFFilterDocumentInfo m_documentInfo;
    std::unique_ptr<pdf::Document> m_document;
    QString m_unmapped;
    bool m_embedFonts = false;
    QString m_missing;
    QStringList m_unembedded;
};

// What new PDF filters take as their document information.
TRLPDFFilterDocumentInfo& DefaultDocumentInfo();

}  // namespace rl
