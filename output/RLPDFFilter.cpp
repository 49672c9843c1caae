/*
 * Maps the filter calls onto a pdf::Document. StartDocument resets the options, opens the output
 * file and begins the document at the store's page size; RenderPage adds each surface;
 * FinishDocument ends the document, keeps its character and font reports, and commits the file.
 */
#include "output/RLPDFFilter.h"

#include "common/RLConsts.h"
#include "output/pdf/RLPDFDocument.h"
#include "pages/RLMetaFile.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

int millimetresToPixels(double millimetres)
{
    // 96 pixels per inch of 25.4 mm: 210 mm gives 793.7, so 794, and 297 mm gives 1122.5, so 1123.
    return static_cast<int>(std::nearbyint(millimetres * 96.0 / 25.4));
}

}  // namespace

TRLPDFFilterDocumentInfo& DefaultDocumentInfo()
{
    static TRLPDFFilterDocumentInfo info;
    return info;
}

// Each filter takes a copy of the default information as it stands now; later changes to the
// default do not reach it.
TRLPDFFilter::TRLPDFFilter(QObject* owner)
    : TRLCustomSaveFilter(owner), m_documentInfo(DefaultDocumentInfo())
{
    setDefaultExt(u".pdf"_s);
    setDisplayName(msg().MsgPdfDocument);
}

TRLPDFFilter::~TRLPDFFilter()
{
    // Waits while the document and the other members still exist, because a background run may use
    // them.
    WaitForRun();
}

void TRLPDFFilter::setDocumentInfo(const TRLPDFFilterDocumentInfo* info)
{
    m_documentInfo = info ? *info : TRLPDFFilterDocumentInfo();
}

void TRLPDFFilter::StartDocument()
{
    PageMode = pmRegular;
    FullPageMode = pmRegular;
    PageLayout = plRegular;
    ViewerOptions = voRegular;
    ForceASCII = false;
    FontEncoding = feWinAnsiEncoding;
    m_unmapped.clear();
    m_missing.clear();
    m_unembedded.clear();
    const TRLGraphicStorage& store = *Pages();
    // The file is opened before the document is made, so a file that cannot be created throws
    // before any document exists.
    QIODevice& file = CreateOutputFile();
    m_document = std::make_unique<pdf::Document>(file, FileName(),
                                                 millimetresToPixels(store.OrientedWidth()),
                                                 millimetresToPixels(store.OrientedHeight()),
                                                 m_embedFonts ? pdf::FontForm::Embedded : pdf::FontForm::Named);
    const TRLPDFFilterDocumentInfo& i = m_documentInfo;
    m_document->begin({i.Title, i.Subject, i.Author, i.KeyWords, i.Creator, i.Producer},
                      QDateTime::currentDateTime());
}

void TRLPDFFilter::RenderPage(TRLGraphicSurface& surface)
{
    m_document->addPage(surface);
}

void TRLPDFFilter::FinishDocument()
{
    m_document->finish();
    m_unmapped = m_document->unmappedCharacters();
    m_missing = m_document->missingCharacters();
    m_unembedded = m_document->unembeddedFonts();
    // The document goes before the commit, which destroys the file the document writes to.
    m_document.reset();
    CommitOutputFile();
}

void TRLPDFFilter::AbandonDocument()
{
    m_document.reset();
    TRLCustomSaveFilter::AbandonDocument();
}

}  // namespace rl
