/*
 * Implements the paged side of the preview. It holds a reference on one page store and keeps a
 * current store index, which the Go* calls move. In paged view they change the index and lay out
 * again; in continuous view they scroll the column. Zoom requests pass through takeZoom, which
 * refuses values under 10 and repeats, and only an accepted zoom causes a layout. The three row
 * boxes are created once; selection resets and repaints reach both them and the continuous strip.
 * Mouse presses raise the entered signal, and Ctrl with the wheel steps the zoom by 10.
 */
#include "preview/RLPreview.h"

#include "common/RLConsts.h"
#include "pages/RLGraphicStorage.h"
#include "preview/RLPreviewBox.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace rl {

TRLPreview::TRLPreview(QWidget* parent) : QAbstractScrollArea(parent)
{
    createContextMenu();
    setPageBackground();
    for (int i = 0; i < 3; ++i) {
        // Only the first row box starts visible; SetBoxesShown reveals the others.
        m_boxes[static_cast<std::size_t>(i)] = new TRLPreviewBox(*this, i);
        m_boxes[static_cast<std::size_t>(i)]->setVisible(i == 0);
    }
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

TRLPreview::~TRLPreview()
{
    // QPointer turns m_store null if the store was already destroyed, so no release is attempted
    // then.
    if (m_store)
        m_store->ReleaseReference(this);
}

// A mid grey, as document viewers use, so the white sheet and its darker
// shadow stand out.
void TRLPreview::setPageBackground()
{
    QPalette palette = viewport()->palette();
    palette.setColor(viewport()->backgroundRole(), kPreviewBackground);
    palette.setColor(QPalette::Window, kPreviewBackground);
    viewport()->setPalette(palette);
}

void TRLPreview::createContextMenu()
{
    m_menu = new QMenu(this);
    QAction* copy = m_menu->addAction(msg().MsgCopy);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding the action to the view makes Ctrl+C work whenever the view or one of its boxes has
    // focus, not only while the menu is open.
    addAction(copy);
    // Through the shortcut, without a menu open, the first page shown is copied.
    connect(copy, &QAction::triggered, this, [this] { (m_menuBox ? m_menuBox : m_boxes[0])->CopyPageToClipboard(); });
}

void TRLPreview::ShowContextMenu(TRLPreviewBox& box, QPoint globalPos)
{
    // m_menuBox is set only during the modal exec, so a copy chosen from the menu uses the box
    // that opened it.
    m_menuBox = &box;
    m_menu->exec(globalPos);
    m_menuBox = nullptr;
}

void TRLPreview::ShowStore(TRLGraphicStorage* store)
{
    // The old store is released before the new one is taken, so showing the same store again
    // leaves its reference count balanced.
    if (m_store)
        m_store->ReleaseReference(this);
    m_store = store;
    if (m_store)
        m_store->AddReference(this);
    Layout();
    // Layout comes first because GoFirst ends in GoToIndex, which in paged view skips the layout
    // when the index is already the one asked for.
    GoFirst();
}

TRLPageLock TRLPreview::pageAt(int index) const
{
    return m_store ? m_store->GetPage(index) : TRLPageLock();
}

int TRLPreview::PageNumber() const
{
    // e.g. a first page number of 5 and a current index of 2 give page 7; with no store the answer
    // is 0.
    return m_store ? m_store->FirstPageNumber() + m_currentIndex : 0;
}

void TRLPreview::GoToIndex(int index)
{
    // Requests out of range or without a store are ignored, so callers need not check them first.
    if (!m_store || index < 0 || index >= m_store->PageCount())
        return;
    if (m_continuous) {
        scrollToPage(index);
        return;
    }
    // A repeated index in paged view costs nothing: no scroll reset and no layout.
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    Layout();
}

void TRLPreview::GoToPageNumber(int number)
{
    if (m_store)
        GoToIndex(number - m_store->FirstPageNumber());
}

void TRLPreview::GoFirst()
{
    if (m_store)
        GoToPageNumber(m_store->FirstPageNumber());
}

void TRLPreview::GoPrior()
{
    if (m_store)
        GoToPageNumber(std::max(m_store->FirstPageNumber(), PageNumber() - (m_continuous ? 1 : m_boxesShown)));
}

void TRLPreview::GoNext()
{
    if (m_store)
        GoToPageNumber(std::min(m_store->LastPageNumber(), PageNumber() + (m_continuous ? 1 : m_boxesShown)));
}

void TRLPreview::GoLast()
{
    // Puts the last page in the last box shown; e.g. last 10 with three boxes gives 8, so the row
    // shows 8, 9 and 10. In continuous view the step is 1, so the result is 10.
    if (m_store)
        GoToPageNumber(std::max(m_store->FirstPageNumber(),
                                m_store->LastPageNumber() - (m_continuous ? 1 : m_boxesShown) + 1));
}

void TRLPreview::SetZoom(double zoom)
{
    // A zoom below 10 is refused, and it leaves any fitting in place.
    if (zoom >= 10)
        m_fit = TRLZoomFit::None;
    if (takeZoom(zoom))
        Layout();
}

bool TRLPreview::takeZoom(double zoom)
{
    if (zoom < 10 || zoom == m_zoom)
        return false;
    m_zoom = zoom;
    return true;
}

QSize TRLPreview::orientedPageSize() const
{
    if (!m_store)
        return {};
    // Negative sizes from the store are clamped to zero.
    return {std::max(0, m_store->OrientedWidthPixels()), std::max(0, m_store->OrientedHeightPixels())};
}

void TRLPreview::SetBoxesShown(int count)
{
    const bool changed = count != m_boxesShown;
    m_boxesShown = count;
    for (int i = 0; i < 3; ++i)
        m_boxes[static_cast<std::size_t>(i)]->setVisible(!m_continuous && i < count);
    if (changed)
        Layout();
}

void TRLPreview::BoxDoubleClicked(const TRLPreviewBox& box)
{
    if (m_continuous) {
        // The column already shows the neighbours; as in paged view, a double
        // click switches between reading a page and seeing it whole.
        const int index = box.pageIndex();
        if (m_fit == TRLZoomFit::PageWidth)
            FitWholePage();
        else
            FitPageWidth();
        // The fit changes the zoom and so moves the column; going to the index afterwards brings
        // the double-clicked page back into view.
        GoToIndex(index);
        return;
    }
    // A double click on the second or third box first makes its page the first in the row.
    if (box.position() != 0)
        GoToPageNumber(PageNumber() + box.position());
    if (m_boxesShown == 3)
        FitPageWidth();
    else
        FitSeveralPages();
}

void TRLPreview::SetPointing(bool on)
{
    if (on == m_pointing)
        return;
    m_pointing = on;
    // Leaving pointing mode clears the selection handles in every box.
    if (!on)
        forgetSelections();
}

void TRLPreview::SetActiveLook(bool on)
{
    m_activeLook = on;
    // Only the row boxes shown are repainted, while every strip box is.
    for (int i = 0; i < m_boxesShown; ++i)
        m_boxes[static_cast<std::size_t>(i)]->update();
    for (TRLPreviewBox* box : m_strip)
        box->update();
}

void TRLPreview::forgetSelections()
{
    for (int i = 0; i < m_boxesShown; ++i)
        m_boxes[static_cast<std::size_t>(i)]->ForgetSelection();
    for (TRLPreviewBox* box : m_strip)
        box->ForgetSelection();
}

void TRLPreview::NotifyEnter()
{
    emit entered();
}

void TRLPreview::mousePressEvent(QMouseEvent* event)
{
    NotifyEnter();
    QAbstractScrollArea::mousePressEvent(event);
}

void TRLPreview::wheelEvent(QWheelEvent* event)
{
    // Without Ctrl the wheel scrolls as usual.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Only the sign of the vertical delta counts: each event changes the zoom by exactly 10. At
    // zoom 10, zooming out asks for 10 again, which takeZoom ignores.
    const int steps = event->angleDelta().y();
    if (steps > 0)
        SetZoom(m_zoom + 10);
    else if (steps < 0)
        SetZoom(std::max(m_zoom - 10, 10.0));
    // Accepted even when the vertical delta is 0, so a Ctrl-wheel event never scrolls.
    event->accept();
}

}  // namespace rl
