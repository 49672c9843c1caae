// Painting a page box: the sheet with its border, the page (or the
// diagonals of a missing one), the shadow, the pointing selection and the
// search match.

#include "preview/RLPreviewBox.h"

#include "common/RLRound.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLMetaVCL.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewHitTest.h"
#include "preview/RLPreviewZoom.h"

#include <QPaintEvent>
#include <QPainter>

namespace rl {

namespace {

using platform::BrushStyle;
using platform::CanvasBrush;
using platform::CanvasPen;
using platform::PenMode;
using platform::PenStyle;

const QColor kGrey(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);

void paintHandle(platform::Canvas& canvas, QPoint at)
{
    // Draws a 6 by 6 square centred on the point, with the pen and brush already set.
    canvas.rectangle(QRect(at.x() - 3, at.y() - 3, 6, 6));
}

}  // namespace

void TRLPreviewBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The last kBoxFrame pixels at the right and bottom hold the shadow and the margin; the sheet
    // gets the rest.
    const QSize image(width() - kBoxFrame, height() - kBoxFrame);
    // The margin beyond the shadow shows the view's background.
    const QColor background = m_view.viewport()->palette().color(QPalette::Window);
    painter.fillRect(QRect(image.width(), 0, kBoxFrame, height()), background);
    painter.fillRect(QRect(0, image.height(), width(), kBoxFrame), background);
    platform::Canvas canvas(painter);
    // The lock lives until the end of the paint, so the page stays usable while the selection and
    // the match are drawn.
    const TRLPageLock page = m_view.pageAt(pageIndex());
    paintSheet(canvas, page.get(), image, event->rect());
    paintShadow(canvas, image);
    // A missing page gets only the grey sheet, its diagonals and the shadow; there is no selection
    // or match to draw.
    if (!page)
        return;
    paintSelection(canvas, *page);
    paintMatch(canvas, *page);
}

void TRLPreviewBox::paintSheet(platform::Canvas& canvas, TRLGraphicSurface* page, QSize image, const QRect& exposed)
{
    // The border is black while the view looks active, and silver otherwise.
    const CanvasPen border{m_view.ActiveLook() ? QColor(Qt::black) : kSilver, PenMode::Copy, PenStyle::Solid, 1};
    canvas.setPen(border);
    canvas.setBrush({page ? QColor(Qt::white) : kGrey, BrushStyle::Solid});
    canvas.rectangle(QRect(QPoint(0, 0), image));
    // The area inside the one-pixel border, so the page never covers the border.
    const QRect inner(1, 1, image.width() - 2, image.height() - 2);
    if (page) {
        PaintTo(*page, canvas, inner, exposed);
        return;
    }
    // right and bottom lie one past the inner area; e.g. a 100 by 80 image gives an inner area of
    // (1, 1, 98, 78), and the diagonals run from (1, 1) to (99, 79).
    const int right = inner.left() + inner.width();
    const int bottom = inner.top() + inner.height();
    canvas.moveTo(inner.topLeft());
    canvas.lineTo({right, bottom});
    canvas.moveTo({right, inner.top()});
    canvas.lineTo({inner.left(), bottom});
}

void TRLPreviewBox::paintShadow(platform::Canvas& canvas, QSize image)
{
    canvas.setBrush({kGrey, BrushStyle::Solid});
    // The shadow is offset 5 pixels: one strip to the right of the sheet starting 5 below its top,
    // and one below it starting 5 right of its left edge.
    canvas.fillRect(QRect(image.width(), 5, 5, image.height()));
    canvas.fillRect(QRect(5, image.height(), image.width() - 5, 5));
}

QRect TRLPreviewBox::toScreen(const QRect& pageRect) const
{
    // Scales the edges rather than the size, so rounding never opens gaps between touching
    // rectangles; e.g. left 1 and width 1 at 130 % give edges 1 and 3, a width of 2, where scaling
    // the width alone would give 1.
    const double scale = m_view.Zoom() / 100.0;
    const int left = roundToInt(pageRect.left() * scale);
    const int top = roundToInt(pageRect.top() * scale);
    const int right = roundToInt((pageRect.left() + pageRect.width()) * scale);
    const int bottom = roundToInt((pageRect.top() + pageRect.height()) * scale);
    return QRect(left, top, right - left, bottom - top);
}

void TRLPreviewBox::paintSelection(platform::Canvas& canvas, const TRLGraphicSurface& page)
{
    // Draws only on the page the selection was picked on, because object indexes mean nothing on
    // any other page.
    if (m_selectedObject < 0 || m_selectedPage != page.storeIndex())
        return;
    // Every member returned gets handles, with a black brush for a lone object and a silver brush
    // for a group of two or more.
    const QList<int> members = groupMembers(page, m_selectedObject);
    canvas.setPen({Qt::white, PenMode::Copy, PenStyle::Solid, 1});
    canvas.setBrush({members.size() < 2 ? QColor(Qt::black) : kSilver, BrushStyle::Solid});
    for (int index : members) {
        const QRect r = toScreen(toQRect(page.object(index).bounds()));
        const int right = r.left() + r.width();
        const int bottom = r.top() + r.height();
        // Eight handles in all: the four corners and the four edge midpoints of the scaled bounds.
        const int midX = (r.left() + right) / 2;
        const int midY = (r.top() + bottom) / 2;
        for (QPoint at : {QPoint(r.left(), r.top()), QPoint(midX, r.top()), QPoint(right, r.top()),
                          QPoint(r.left(), midY), QPoint(right, midY), QPoint(r.left(), bottom),
                          QPoint(midX, bottom), QPoint(right, bottom)})
            paintHandle(canvas, at);
    }
}

void TRLPreviewBox::paintMatch(platform::Canvas& canvas, const TRLGraphicSurface& page)
{
    const TRLSearchMatch& match = m_view.LastMatch();
    // An object index beyond this page's object count draws nothing.
    if (!match.found || match.storeIndex != page.storeIndex() || match.objectIndex >= page.objectCount())
        return;
    const QRect r = toScreen(toQRect(page.object(match.objectIndex).bounds()));
    // An XOR pen 3 pixels wide with a clear brush draws only an outline, 3 pixels outside the
    // bounds, that inverts whatever lies beneath it.
    canvas.setPen({Qt::white, PenMode::Xor, PenStyle::Solid, 3});
    canvas.setBrush({Qt::white, BrushStyle::Clear});
    canvas.rectangle(r.adjusted(-3, -3, 3, 3));
}

}  // namespace rl
