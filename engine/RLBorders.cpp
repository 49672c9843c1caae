/*
 * Holds a control's border settings and draws them. Fixed implies drawn and not drawn implies not
 * fixed; Sides becomes sdCustom once the edge flags stop matching sdAll or sdNone. Inside and
 * Render decide each edge with CanDraw: a fixed edge prints at any quality, an unfixed one only at
 * pqFullFeature.
 */
#include "engine/RLBorders.h"

#include "engine/RLColors.h"
#include "pages/RLGraphicSurface.h"

#include <algorithm>

namespace rl {

TRLBorders::TRLBorders(QObject* owner) : QObject(owner) {}

void TRLBorders::SetSides(TRLBorderSides value)
{
    m_sides = value;
    // sdNone clears both flag sets, while sdAll sets only the draw flags; any other value is
    // merely recorded.
    if (value == sdNone) {
        m_draw.fill(false);
        m_fixed.fill(false);
    } else if (value == sdAll) {
        m_draw.fill(true);
    }
    emit changed();
}

void TRLBorders::SetDraw(TRLBorderEdge edge, bool value)
{
    m_draw[index(edge)] = value;
    if (!value)
        m_fixed[index(edge)] = false;
    drawFlagsChanged();
}

void TRLBorders::SetFixed(TRLBorderEdge edge, bool value)
{
    m_fixed[index(edge)] = value;
    if (value)
        m_draw[index(edge)] = true;
    drawFlagsChanged();
}

void TRLBorders::drawFlagsChanged()
{
    const bool all = std::ranges::all_of(m_draw, [](bool d) { return d; });
    const bool none = std::ranges::none_of(m_draw, [](bool d) { return d; });
    // Changed flags never bring sdCustom back: setting all four draw flags one by one leaves Sides
    // at sdCustom.
    if (!(all && m_sides == sdAll) && !(none && m_sides == sdNone))
        m_sides = sdCustom;
    emit changed();
}

void TRLBorders::SetWidth(int value)
{
    // Negative and unchanged widths are ignored without emitting changed.
    if (value < 0 || value == m_width)
        return;
    m_width = value;
    emit changed();
}

bool TRLBorders::CanDraw(TRLBorderEdge edge, TRLPrintQuality quality) const
{
    return Draw(edge) && (Fixed(edge) || quality == pqFullFeature);
}

TRect TRLBorders::Inside(const TRect& rect, TRLPrintQuality quality) const
{
    // Most controls draw no border; they ask on every print.
    if (NoneDrawn())
        return rect;
    // Each drawable edge takes m_width: width 2 with only Left drawable gives {l+2, t, r, b}.
    const auto inset = [&](TRLBorderEdge edge) { return CanDraw(edge, quality) ? m_width : 0; };
    return {rect.left + inset(TRLBorderEdge::Left), rect.top + inset(TRLBorderEdge::Top),
            rect.right - inset(TRLBorderEdge::Right), rect.bottom - inset(TRLBorderEdge::Bottom)};
}

void TRLBorders::Render(TRLGraphicSurface& surface, const TRect& rect, TRLPrintQuality quality) const
{
    // Pen and brush are set before the NoneDrawn check, so a positive width leaves the surface in
    // border colour even when no edge is drawn.
    if (m_width <= 0)
        return;
    const TRLMetaColor color = metaColor(m_color);
    surface.setPen(TRLMetaPen{color, mpmCopy, mpsSolid, 1});
    surface.setBrush(TRLMetaBrush{color, mbsSolid});
    if (NoneDrawn())
        return;
    const int w = m_width;
    const auto [l, t, r, b] = rect;
    // Each edge is a filled strip w thick along the rectangle's full length, so strips overlap at
    // the corners.
    if (CanDraw(TRLBorderEdge::Left, quality))
        surface.Rectangle(l, t, l + w, b);
    if (CanDraw(TRLBorderEdge::Top, quality))
        surface.Rectangle(l, t, r, t + w);
    if (CanDraw(TRLBorderEdge::Right, quality))
        surface.Rectangle(r - w, t, r, b);
    if (CanDraw(TRLBorderEdge::Bottom, quality))
        surface.Rectangle(l, b - w, r, b);
}

}  // namespace rl
