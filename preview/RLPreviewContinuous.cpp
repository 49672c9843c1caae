// Continuous pages: the store's pages in one column, scrolled through. All
// pages get the box size of the store's paper, so a page's place follows from
// its index without loading it; only the pages in view (and the next one)
// get a box, and boxes fetch their page from the store when they paint.

#include "preview/RLPreview.h"

#include "common/RLRound.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLMetaVCL.h"
#include "preview/RLPreviewBox.h"
#include "preview/RLPreviewZoom.h"

#include <QScrollBar>

#include <algorithm>

namespace rl {

void TRLPreview::SetContinuous(bool on)
{
    if (on == m_continuous)
        return;
    const int current = m_currentIndex;
    m_continuous = on;
    for (int i = 0; i < 3; ++i)
        m_boxes[static_cast<std::size_t>(i)]->setVisible(!on && i < m_boxesShown);
    for (TRLPreviewBox* box : m_strip)
        box->setVisible(false);
    m_stride = 0;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    if (on) {
        if (m_store) {
            Layout();
            scrollToPage(std::clamp(current, 0, std::max(m_store->PageCount() - 1, 0)));
        }
        return;
    }
    // Back to paged view: the page that was most visible becomes the first box.
    m_currentIndex = -1;
    if (m_store && current >= 0)
        GoToIndex(current);
    else
        Layout();
}

int TRLPreview::ContinuousTop(int index) const
{
    return kPageGap + index * m_stride;
}

void TRLPreview::layoutContinuous()
{
    const QSize box = previewBoxSize(orientedPageSize(), m_zoom);
    const int oldStride = m_stride;
    // Keep the same spot of the current page at the top of the view when the
    // zoom changes.
    double within = 0;
    if (oldStride > 0 && m_currentIndex >= 0)
        within = double(verticalScrollBar()->value() - ContinuousTop(m_currentIndex)) / oldStride;
    m_stride = box.height() + kPageGap;
    const int pages = m_store->PageCount();
    m_rowSize = QSize(box.width() + 2 * kPageGap, kPageGap + pages * m_stride);
    const QSize view = viewport()->size();
    m_placing = true;
    horizontalScrollBar()->setRange(0, std::max(0, m_rowSize.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, m_rowSize.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
    if (oldStride > 0 && oldStride != m_stride && m_currentIndex >= 0)
        verticalScrollBar()->setValue(ContinuousTop(m_currentIndex) + roundToInt(within * m_stride));
    m_placing = false;
    m_currentIndex = pages > 0 ? std::clamp(m_currentIndex, 0, pages - 1) : -1;
    placeStrip();
    for (TRLPreviewBox* box : m_strip)
        box->update();
    if (OnChangeView)
        OnChangeView(this);
}

int TRLPreview::mostVisiblePage() const
{
    if (!m_store || m_stride <= 0 || m_store->PageCount() == 0)
        return -1;
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    const int first = std::clamp((top - kPageGap) / m_stride, 0, m_store->PageCount() - 1);
    int best = first;
    int bestShown = -1;
    for (int i = first; i < m_store->PageCount() && ContinuousTop(i) < bottom; ++i) {
        const int shown = std::min(bottom, ContinuousTop(i) + m_stride - kPageGap) - std::max(top, ContinuousTop(i));
        if (shown > bestShown) {
            best = i;
            bestShown = shown;
        }
    }
    return best;
}

// Gives a box to every page in view and to the one below it, and follows the
// page most visible. A box keeps its page while that stays in view, so that
// scrolling moves the pictures already painted (see scrollContentsBy) and
// only what comes into view is painted.
void TRLPreview::placeStrip()
{
    if (!m_store || m_stride <= 0 || m_placing)
        return;
    const QSize view = viewport()->size();
    const int top = verticalScrollBar()->value();
    const int pages = m_store->PageCount();
    const int first = std::clamp((top - kPageGap) / m_stride, 0, std::max(pages - 1, 0));
    int last = first;
    while (last + 1 < pages && ContinuousTop(last + 1) < top + view.height())
        ++last;
    last = pages > 0 ? std::min(last + 1, pages - 1) : first - 1;
    std::vector<TRLPreviewBox*> placed(static_cast<std::size_t>(std::max(0, last - first + 1)), nullptr);
    std::vector<TRLPreviewBox*> unused;
    for (TRLPreviewBox* box : m_strip) {
        const int index = box->pageIndex();
        if (!box->isHidden() && index >= first && index <= last && !placed[static_cast<std::size_t>(index - first)])
            placed[static_cast<std::size_t>(index - first)] = box;
        else
            unused.push_back(box);
    }
    const QSize box = previewBoxSize(orientedPageSize(), m_zoom);
    const int x = m_rowSize.width() < view.width() ? (view.width() - box.width()) / 2
                                                   : kPageGap - horizontalScrollBar()->value();
    m_strip.clear();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        TRLPreviewBox* b = placed[i];
        if (!b) {
            if (unused.empty()) {
                b = new TRLPreviewBox(*this, 0);
            } else {
                b = unused.back();
                unused.pop_back();
            }
            b->ShowPage(first + static_cast<int>(i));
        }
        b->setGeometry(x, ContinuousTop(first + static_cast<int>(i)) - top, box.width(), box.height());
        b->setVisible(true);
        m_strip.push_back(b);
    }
    for (TRLPreviewBox* b : unused) {
        b->setVisible(false);
        b->ShowPage(-1);
        m_strip.push_back(b);
    }
    const int current = mostVisiblePage();
    if (current != m_currentIndex && current >= 0) {
        m_currentIndex = current;
        if (OnChangeView)
            OnChangeView(this);
    }
}

void TRLPreview::scrollToPage(int index)
{
    if (m_stride <= 0)
        Layout();
    verticalScrollBar()->setValue(ContinuousTop(index) - kPageGap);
    placeStrip();
    // A page near the end cannot reach the top of the view; the one asked for
    // is still the current page.
    if (m_currentIndex != index) {
        m_currentIndex = index;
        if (OnChangeView)
            OnChangeView(this);
    }
}

// Puts the last match in the middle of the view, when it is not in view.
void TRLPreview::revealMatch()
{
    if (!m_lastMatch.found)
        return;
    QRect bounds;
    {
        const TRLPageLock page = pageAt(m_lastMatch.storeIndex);
        if (!page || m_lastMatch.objectIndex >= page->objectCount())
            return;
        bounds = toQRect(page->object(m_lastMatch.objectIndex).bounds());
    }
    const double scale = m_zoom / 100.0;
    const int top = ContinuousTop(m_lastMatch.storeIndex) + roundToInt(bounds.top() * scale);
    const int bottom = top + roundToInt(bounds.height() * scale);
    const int viewTop = verticalScrollBar()->value();
    const int height = viewport()->height();
    if (top < viewTop || bottom > viewTop + height)
        verticalScrollBar()->setValue(top - (height - (bottom - top)) / 2);
    const int left = roundToInt(bounds.left() * scale) + kPageGap;
    const int right = left + roundToInt(bounds.width() * scale);
    const int viewLeft = horizontalScrollBar()->value();
    if (left < viewLeft || right > viewLeft + viewport()->width())
        horizontalScrollBar()->setValue(left - kPageGap);
    const int current = m_currentIndex;
    placeStrip();
    // The match's page stays the current one, so that Find next goes on from it.
    m_currentIndex = current;
    for (TRLPreviewBox* box : m_strip)
        box->update();
    if (OnChangeView)
        OnChangeView(this);
}

}  // namespace rl
