/*
 * Implements a page box's state and input. A box shows its fixed page when one is set, and
 * otherwise the view's current index plus its place in the row. It keeps the pointing selection as
 * a page index and an object index, and it can copy its page to the clipboard. Presses, double
 * clicks and context-menu requests go to the owning view, which decides what they do.
 */
#include "preview/RLPreviewBox.h"

#include "common/RLRound.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLMetaVCL.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewHitTest.h"
#include "preview/RLPreviewZoom.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace rl {

TRLPreviewBox::TRLPreviewBox(TRLPreview& view, int position)
    : QWidget(view.viewport()), m_view(view), m_position(position)
{
    // Everything is painted by the box itself, so nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Starts at 1 by 1; the view sets the real geometry when it places its boxes.
    setGeometry(0, 0, 1, 1);
}

int TRLPreviewBox::pageIndex() const
{
    // e.g. the box at position 2 with current index 4 shows index 6, even when the store's last
    // index is lower.
    return m_fixedPage >= 0 ? m_fixedPage : m_view.CurrentIndex() + m_position;
}

void TRLPreviewBox::ShowPage(int index)
{
    if (index == m_fixedPage)
        return;
    m_fixedPage = index;
    update();
}

void TRLPreviewBox::ForgetSelection()
{
    m_selectedPage = -1;
    m_selectedObject = -1;
    update();
}

void TRLPreviewBox::CopyPageToClipboard()
{
    const TRLPageLock page = m_view.pageAt(pageIndex());
    // Nothing is copied for a missing page or an empty paper size.
    if (!page || page->width() <= 0 || page->height() <= 0)
        return;
    QImage picture(page->width(), page->height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        platform::Canvas canvas(painter);
        PaintTo(*page, canvas, QRect(0, 0, page->width(), page->height()));
    }
    QGuiApplication::clipboard()->setImage(picture);
}

void TRLPreviewBox::mousePressEvent(QMouseEvent* event)
{
    m_view.NotifyEnter();
    if (m_view.Pointing())
        selectAt(event->position().toPoint());
}

void TRLPreviewBox::mouseDoubleClickEvent(QMouseEvent*)
{
    m_view.BoxDoubleClicked(*this);
}

void TRLPreviewBox::contextMenuEvent(QContextMenuEvent* event)
{
    m_view.ShowContextMenu(*this, event->globalPos());
}

void TRLPreviewBox::selectAt(QPoint position)
{
    const TRLPageLock page = m_view.pageAt(pageIndex());
    const double scale = m_view.Zoom() / 100.0;
    // Box pixels are divided by the zoom scale to get page pixels; e.g. at 200 % a click at (100,
    // 40) tests the page point (50, 20).
    const int found = page ? objectAt(*page, {roundToInt(position.x() / scale), roundToInt(position.y() / scale)}) : -1;
    const int foundPage = found >= 0 ? pageIndex() : -1;
    // No repaint when the same object on the same page is hit again, or when nothing was selected
    // and nothing is hit.
    if (found == m_selectedObject && foundPage == m_selectedPage)
        return;
    m_selectedPage = foundPage;
    m_selectedObject = found;
    update();
}

}  // namespace rl
