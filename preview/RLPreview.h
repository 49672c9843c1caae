#pragma once

#include "pages/RLGraphicStorage.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QMenu;

namespace rl {

class TRLPreviewBox;

// The colour around the pages.
inline const QColor kPreviewBackground{0xA0, 0xA0, 0xA0};

// Where the last successful text search stopped.
struct TRLSearchMatch {
    int storeIndex = -1;
    int objectIndex = 0;
    bool found = false;
};

// Which fitting the zoom follows: none (a zoom that was set), or one that is
// worked out again whenever the view changes size.
enum class TRLZoomFit { None, PageWidth, WholePage, SeveralPages };

// The on-screen view of a page store: one or three page boxes side by side
// in a scrolling area, at a zoom in percent. The view keeps no page images;
// each box fetches its page from the store whenever it paints.
//
// The "outer size" the layout and the zoom fitting work with is the area
// inside the scroll bars. The vertical bar is always there so that fitting a
// page's width does not change the width it was fitted to.
class TRLPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TRLPreview(QWidget* parent = nullptr);
    ~TRLPreview() override;

    // Fired at the end of every layout.
    std::function<void(QObject* sender)> OnChangeView;

    void ShowStore(TRLGraphicStorage* store);
    TRLGraphicStorage* Store() const { return m_store; }
    // The page at the store index, with the store's lock held while it is used.
    TRLPageLock pageAt(int index) const;

    int CurrentIndex() const { return m_currentIndex; }
    int PageNumber() const;
    void GoToIndex(int index);
    void GoToPageNumber(int number);
    void GoFirst();
    void GoPrior();
    void GoNext();
    void GoLast();

    double Zoom() const { return m_zoom; }
    // An accepted zoom (10 or more) also ends any fitting.
    void SetZoom(double zoom);
    // A fitting holds until a zoom is set: a view fitted before it has its
    // real size (a window not yet shown, or maximised later) and a view the
    // user resizes keep filling it.
    void FitPageWidth();
    void FitWholePage();
    void FitSeveralPages();
    TRLZoomFit ZoomFit() const { return m_fit; }
    int BoxesShown() const { return m_boxesShown; }
    TRLPreviewBox& Box(int position) const { return *m_boxes.at(static_cast<std::size_t>(position)); }

    // Continuous pages: every page of the store stacked in one column with a
    // gap, scrolled through; the current page is then the one most visible.
    // Only the pages in view (and the next one) have boxes.
    bool Continuous() const { return m_continuous; }
    void SetContinuous(bool on);
    // The top of a page's box in the continuous column, in content pixels.
    int ContinuousTop(int index) const;
    // The boxes the continuous column uses now, top first.
    const std::vector<TRLPreviewBox*>& StripBoxes() const { return m_strip; }

    void ScrollToTop();
    void ScrollToBottom();
    void ScrollToLeft();
    void ScrollToRight();
    void ScrollLineUp();
    void ScrollLineDown();
    void ScrollLineLeft();
    void ScrollLineRight();
    void ScrollScreenUp();
    void ScrollScreenDown();
    void ScrollScreenLeft();
    void ScrollScreenRight();

    bool Pointing() const { return m_pointing; }
    void SetPointing(bool on);
    bool ActiveLook() const { return m_activeLook; }
    void SetActiveLook(bool on);

    // Looks for text inside one text object at a time, from the first page
    // shown towards the end (or the start), continuing behind the last match.
    bool SearchText(const QString& text, bool backward, bool matchCase);
    const TRLSearchMatch& LastMatch() const { return m_lastMatch; }

    // The store's paper size as the page stands, in page pixels.
    QSize orientedPageSize() const;
    // Double click on a box: go to its page and toggle one and three boxes;
    // in continuous pages, toggle fitting the page's width and the whole page.
    void BoxDoubleClicked(const TRLPreviewBox& box);
    // The context menu of the boxes, opened for one of them.
    void ShowContextMenu(TRLPreviewBox& box, QPoint globalPos);
    QMenu& ContextMenu() const { return *m_menu; }
    // A click on the view or one of its boxes, as if it had taken the focus.
    void NotifyEnter();

signals:
    void entered();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void createContextMenu();
    void setPageBackground();
    void SetBoxesShown(int count);
    void fitZoom(TRLZoomFit fit, int boxes);
    double fittedZoom() const;
    bool takeZoom(double zoom);
    void Layout();
    QSize boxSize(int position) const;
    void placeBoxes();
    bool searchPage(int page, const QString& text, int step, bool matchCase);
    void forgetSelections();
    void scrollBy(QScrollBar* bar, int delta);
    void layoutContinuous();
    void placeStrip();
    int mostVisiblePage() const;
    void scrollToPage(int index);
    void revealMatch();

    // Continuous pages: the space between pages and around the column.
    static constexpr int kPageGap = 8;

    QPointer<TRLGraphicStorage> m_store;
    int m_currentIndex = -1;
    double m_zoom = 100.0;
    TRLZoomFit m_fit = TRLZoomFit::None;
    std::array<TRLPreviewBox*, 3> m_boxes{};  // Qt children of the viewport
    int m_boxesShown = 1;
    bool m_pointing = false;
    bool m_activeLook = false;
    TRLSearchMatch m_lastMatch;
    QSize m_lastSize;
    QSize m_rowSize;
    QMenu* m_menu = nullptr;  // Qt child
    TRLPreviewBox* m_menuBox = nullptr;
    bool m_continuous = false;
    int m_stride = 0;  // continuous: a box's height plus the gap
    bool m_placing = false;
    std::vector<TRLPreviewBox*> m_strip;  // Qt children of the viewport
};

}  // namespace rl
