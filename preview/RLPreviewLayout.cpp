// Sizing and placing the page boxes of a preview, and scrolling them.

#include "preview/RLPreview.h"

#include "pages/RLGraphicStorage.h"
#include "preview/RLPreviewBox.h"
#include "preview/RLPreviewZoom.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace rl {

// When there is no page at that position, the oriented page size is used, so the box still gets a
// page's size.
QSize TRLPreview::boxSize(int position) const
{
    const TRLPageLock page = pageAt(m_currentIndex + position);
    const QSize pageSize = page ? QSize(page->width(), page->height()) : orientedPageSize();
    return previewBoxSize(pageSize, m_zoom);
}

void TRLPreview::Layout()
{
    if (!m_store)
        return;
    if (m_continuous) {
        layoutContinuous();
        return;
    }
    // In paged mode the boxes sit side by side. Boxes of 300 x 400 and 300 x 420 make a row of 600
    // x 420.
    QSize row(0, 0);
    for (int i = 0; i < m_boxesShown; ++i) {
        const QSize size = boxSize(i);
        m_boxes[static_cast<std::size_t>(i)]->resize(size);
        row.rwidth() += size.width();
        row.setHeight(std::max(row.height(), size.height()));
    }
    m_rowSize = row;
    const QSize view = viewport()->size();
    // The range is how much the row exceeds the view; it is zero when the row fits, so there is
    // then nothing to scroll.
    horizontalScrollBar()->setRange(0, std::max(0, row.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, row.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    // Boxes are placed only after the ranges are set, because placeBoxes reads the scroll values
    // and setRange may clamp them.
    placeBoxes();
    for (int i = 0; i < m_boxesShown; ++i)
        m_boxes[static_cast<std::size_t>(i)]->update();
    // Tells the owner, such as the form's page and zoom boxes, after every layout.
    if (OnChangeView)
        OnChangeView(this);
}

// A row narrower (or lower) than the view is centred; a larger one is
// moved by the scroll position.
void TRLPreview::placeBoxes()
{
    const QSize view = viewport()->size();
    // A view 800 wide with a row 600 wide puts the first box at x 100.
    int x = m_rowSize.width() < view.width() ? (view.width() - m_rowSize.width()) / 2
                                             : -horizontalScrollBar()->value();
    const int y = m_rowSize.height() < view.height() ? (view.height() - m_rowSize.height()) / 2
                                                     : -verticalScrollBar()->value();
    for (int i = 0; i < m_boxesShown; ++i) {
        TRLPreviewBox& box = *m_boxes[static_cast<std::size_t>(i)];
        // Each box is centred vertically within the row, so a box lower than the row is moved down
        // by half the difference.
        box.move(x, y + (m_rowSize.height() - box.height()) / 2);
        x += box.width();
    }
}

void TRLPreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Resizes that leave the viewport size unchanged skip a relayout.
    if (viewport()->size() == m_lastSize)
        return;
    m_lastSize = viewport()->size();
    // The fitted zoom is taken before Layout, so the boxes are sized for the new viewport.
    if (m_fit != TRLZoomFit::None)
        takeZoom(fittedZoom());
    Layout();
}

void TRLPreview::scrollContentsBy(int dx, int dy)
{
    if (m_continuous) {
        // Moves the pictures on screen with their boxes; only the strip that
        // comes into view is painted.
        viewport()->scroll(dx, dy);
        placeStrip();
    } else {
        placeBoxes();
    }
}

void TRLPreview::scrollBy(QScrollBar* bar, int delta)
{
    // QScrollBar clamps the value to its range, so a step past either end stops at the end.
    bar->setValue(bar->value() + delta);
}

void TRLPreview::ScrollToTop() { verticalScrollBar()->setValue(0); }
void TRLPreview::ScrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }
void TRLPreview::ScrollToLeft() { horizontalScrollBar()->setValue(0); }
void TRLPreview::ScrollToRight() { horizontalScrollBar()->setValue(horizontalScrollBar()->maximum()); }
// Line steps move 10 pixels; screen steps move one viewport width or height.
void TRLPreview::ScrollLineUp() { scrollBy(verticalScrollBar(), -10); }
void TRLPreview::ScrollLineDown() { scrollBy(verticalScrollBar(), 10); }
void TRLPreview::ScrollLineLeft() { scrollBy(horizontalScrollBar(), -10); }
void TRLPreview::ScrollLineRight() { scrollBy(horizontalScrollBar(), 10); }
void TRLPreview::ScrollScreenUp() { scrollBy(verticalScrollBar(), -viewport()->height()); }
void TRLPreview::ScrollScreenDown() { scrollBy(verticalScrollBar(), viewport()->height()); }
void TRLPreview::ScrollScreenLeft() { scrollBy(horizontalScrollBar(), -viewport()->width()); }
void TRLPreview::ScrollScreenRight() { scrollBy(horizontalScrollBar(), viewport()->width()); }

}  // namespace rl
