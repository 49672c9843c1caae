/*
 * Turns a background's settings into drawing calls on a graphic surface. Render picks one of three
 * paths from Arrange. The aligned path places a Width×Height box by Align. The centred path places
 * that box around the middle of rect. The tiled path paints tiles into an offscreen bitmap the
 * size of rect and records that bitmap with one StretchDraw. Without Stretch, the aligned and
 * centred paths use the computed box only for its position and keep the picture's own size.
 */
#include "engine/controls/RLBackground.h"

#include "pages/RLGraphicSurface.h"
#include "platform/RLCanvas.h"

#include <QPainter>

namespace rl {

void TRLBackground::SetPicture(std::optional<platform::Picture> value)
{
    // An image that is null counts as no picture, so Render records nothing and AutoSize leaves
    // Width and Height as they were.
    if (value && value->image.isNull())
        value.reset();
    m_picture = std::move(value);
    if (m_picture && m_autoSize) {
        m_width = m_picture->image.width();
        m_height = m_picture->image.height();
    }
}

void TRLBackground::Render(TRLGraphicSurface& surface, const TRect& rect) const
{
    if (!m_picture)
        return;
    switch (m_arrange) {
    case baAligned: renderAligned(surface, rect); break;
    case baCenter: renderCentred(surface, rect); break;
    case baSidebySide:
    case baDistributed: renderTiled(surface, rect); break;
    }
}

TRect TRLBackground::alignedBox(const TRect& rect) const
{
    const auto [l, t, r, b] = rect;
    const int w = m_width;
    const int h = m_height;
    // This is the centre position for a Width×Height box: rect 0..100 with Width 40 gives cx = 30,
    // so the box spans 30..70; an odd leftover of 61 puts 30 pixels on the left.
    const int cx = (l + r - w) / 2;
    const int cy = (t + b - h) / 2;
    switch (m_align) {
    case faNone:
    case faLeftTop: return {l, t, l + w, t + h};
    case faLeft:
    case faLeftMost: return {l, t, l + w, b};
    case faTop: return {l, t, r, t + h};
    case faRight:
    case faRightMost: return {r - w, t, r, b};
    case faBottom: return {l, b - h, r, b};
    case faClient: return {l, t, r, b};
    case faRightTop: return {r - w, t, r, t + h};
    case faLeftBottom: return {l, b - h, l + w, b};
    case faRightBottom: return {r - w, b - h, r, b};
    case faCenter: return {cx, cy, cx + w, cy + h};
    case faCenterLeft:
    case faClientLeft:
    case faLeftOnly: return {l, cy, l + w, cy + h};
    case faCenterTop:
    case faClientTop:
    case faTopOnly: return {cx, t, cx + w, t + h};
    case faCenterRight:
    case faClientRight:
    case faRightOnly: return {r - w, cy, r, cy + h};
    case faCenterBottom:
    case faClientBottom:
    case faBottomOnly: return {cx, b - h, cx + w, b};
    case faHeight: return {cx, t, cx + w, b};
    case faWidth: return {l, cy, r, cy + h};
    }
    return rect;
}

void TRLBackground::renderAligned(TRLGraphicSurface& surface, const TRect& rect) const
{
    TRect box = alignedBox(rect);
    // Without Stretch the box only supplies its top-left corner, so even faClient does not enlarge
    // the picture.
    if (!m_stretch)
        box = moveRect({0, 0, m_picture->image.width(), m_picture->image.height()}, box.left, box.top);
    surface.StretchDraw(box, *m_picture, false);
}

void TRLBackground::renderCentred(TRLGraphicSurface& surface, const TRect& rect) const
{
    // The place comes from Width and Height even when the picture keeps its
    // own size.
    const int x = (rect.left + rect.right - m_width) / 2;
    const int y = (rect.top + rect.bottom - m_height) / 2;
    const QSize size = m_stretch ? QSize(m_width, m_height) : m_picture->image.size();
    surface.StretchDraw({x, y, x + size.width(), y + size.height()}, *m_picture, false);
}

void TRLBackground::renderTiled(TRLGraphicSurface& surface, const TRect& rect) const
{
    const int width = rectWidth(rect);
    const int height = rectHeight(rect);
    // A zero-sized rect would give no bitmap, and a step of 0 would never end the loops, so
    // nothing is recorded.
    if (width <= 0 || height <= 0 || m_width <= 0 || m_height <= 0)
        return;
    // Drawing into a bitmap of rect's size cuts tiles at its right and bottom edges; the white
    // fill shows wherever a picture smaller than the Width×Height step leaves a gap.
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        platform::Canvas canvas(painter);
        const QSize tile = m_stretch ? QSize(m_width, m_height) : m_picture->image.size();
        // Distributed tiles start half a tile further left on every other row.
        int row = 0;
        for (int y = 0; y <= height; y += m_height, ++row) {
            const int shift = m_arrange == baDistributed ? row % 2 : 0;
            // Odd rows start at -Width/2 (Width 40 starts at -20). The step is always Width and
            // Height, even when tiles keep the picture's own size.
            for (int x = -(shift * m_width) / 2; x <= width; x += m_width)
                canvas.stretchDraw(QRect(QPoint(x, y), tile), m_picture->image);
        }
    }
    surface.StretchDraw(rect, platform::Picture{platform::Picture::Kind::Bitmap, bitmap}, false);
}

}  // namespace rl
