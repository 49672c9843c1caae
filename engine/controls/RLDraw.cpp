/*
 * Builds the polygon a draw control records. The points come from the kind, or from parsed
 * DrawData for dkCustom. They are fitted into a box inset for the pen, rotated, fitted again
 * unless doKeepSize is set, and centred when Center is on. Setting a kind rewrites DrawData, and
 * setting different DrawData makes the kind dkCustom, which keeps the two in step.
 */
#include "engine/controls/RLDraw.h"

#include "engine/controls/RLDrawShape.h"

#include <algorithm>

namespace rl {

TRLCustomDraw::TRLCustomDraw(QObject* owner) : TRLCustomControl(owner), m_drawData(shapeDrawData(dkRectangle))
{
    SetBounds(0, 0, 48, 48);
}

void TRLCustomDraw::SetDrawKind(TRLDrawKind value)
{
    m_drawKind = value;
    if (value != dkCustom)
        m_drawData = shapeDrawData(value);
}

void TRLCustomDraw::SetDrawData(const QStringList& value)
{
    if (value == m_drawData)
        return;
    m_drawData = value;
    m_drawKind = dkCustom;
}

TRect TRLCustomDraw::fittingBox(const TRect& area) const
{
    TRect box = area;
    if (m_drawWidth != 0)
        box.right = box.left + m_drawWidth;
    if (m_drawHeight != 0)
        box.bottom = box.top + m_drawHeight;
    // doKeepVisible squares the box on its shorter side, so 100×60 becomes 60×60.
    if (m_options & doKeepVisible) {
        const int side = std::min(rectWidth(box), rectHeight(box));
        box.right = box.left + side;
        box.bottom = box.top + side;
    }
    return box;
}

void TRLCustomDraw::fit(TPointArray& points, const TRect& area) const
{
    const TRect box = fittingBox(area);
    points = (m_options & doKeepAspectRatio) ? fitPoints(points, box) : stretchPoints(points, box);
}

TPointArray TRLCustomDraw::ShapeIn(const TRect& content) const
{
    // The outline is drawn inside the last pixel row and column, and a wide
    // pen keeps all of its width inside the rectangle.
    TRect r{content.left, content.top, content.right - 1, content.bottom - 1};
    const int p = m_pen.width;
    if (p > 1) {
        // A pen of width 4 moves left and top in by 2 and right and bottom in by 1.
        r.left += p / 2;
        r.top += p / 2;
        r.right -= (p - 1) / 2;
        r.bottom -= (p - 1) / 2;
    }
    TPointArray points = m_drawKind == dkCustom ? parseDrawData(m_drawData) : shapePoints(m_drawKind);
    fit(points, r);
    points = rotatePoints(points, m_angle);
    // Rotation can carry points outside the box; the second fit brings them back unless doKeepSize
    // keeps the rotated size.
    if (!(m_options & doKeepSize))
        fit(points, r);
    if (m_center)
        points = centerPoints(points, r);
    return points;
}

void TRLCustomDraw::Render()
{
    TRLCustomControl::Render();
    TRLGraphicSurface& surface = *ParentSurface();
    NewGroup();
    surface.setBrush(m_brush);
    surface.setPen(m_pen);
    surface.Polygon(ShapeIn(ContentRect()));
}

}  // namespace rl
