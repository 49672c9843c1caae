// Zooms that fit the pages into the view, kept fitted as the view is resized.

#include "preview/RLPreview.h"

#include "preview/RLPreviewZoom.h"

namespace rl {

void TRLPreview::FitPageWidth() { fitZoom(TRLZoomFit::PageWidth, 1); }
void TRLPreview::FitWholePage() { fitZoom(TRLZoomFit::WholePage, 1); }
void TRLPreview::FitSeveralPages() { fitZoom(TRLZoomFit::SeveralPages, 3); }

// A fitting whose zoom is refused (a view still too small) is kept, so that
// the view's next resize fits it again.
void TRLPreview::fitZoom(TRLZoomFit fit, int boxes)
{
    SetBoxesShown(boxes);
    m_fit = fit;
    if (takeZoom(fittedZoom()))
        Layout();
}

double TRLPreview::fittedZoom() const
{
    if (!m_store)
        return 100.0;
    // The continuous column keeps a gap around each page, which the fitted
    // page leaves room for.
    const int margins = m_continuous ? 2 * kPageGap : 0;
    const QSize view = viewport()->size() - QSize(margins, margins);
    const QSize page = orientedPageSize();
    switch (m_fit) {
    case TRLZoomFit::PageWidth: return pageWidthZoom(view, page);
    case TRLZoomFit::WholePage: return wholePageZoom(view, page);
    case TRLZoomFit::SeveralPages: return severalPagesZoom(view, page);
    case TRLZoomFit::None: break;
    }
    return m_zoom;
}

}  // namespace rl
