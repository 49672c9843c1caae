#pragma once

#include "output/RLFilters.h"

#include <QString>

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
};

// What new PDF filters take as their document information.
TRLPDFFilterDocumentInfo& DefaultDocumentInfo();

}  // namespace rl
