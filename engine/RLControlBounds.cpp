// Setting bounds: fixed size, holders, constraints, and what a change of size
// sets off (the site expander, arranging, the controls held).

#include "engine/RLCustomControl.h"

#include "engine/RLAlignSets.h"
#include "engine/RLFlagGuard.h"

namespace rl {

namespace {

// Odd sizes become the next even number so that centring splits the difference evenly. For
// example, 7 becomes 8, and (20 - 8) / 2 leaves 6 on each side instead of 6 and 7.
int roundUpToEven(int value)
{
    return value % 2 != 0 ? value + 1 : value;
}

}  // namespace

void TRLCustomControl::SetBounds(int left, int top, int width, int height)
{
    // Recorded even when the bounds end up unchanged, in which case PreviousBounds equals
    // BoundsRect.
    m_previousBounds = m_bounds;
    // A fixed size overrides the requested width and height, but the position still comes from the
    // caller.
    if (m_fixedSize) {
        width = m_fixedSize->width();
        height = m_fixedSize->height();
    }
    TRect requested{left, top, left + width, top + height};
    // The second holder works on the first holder's result. Constraints come last, so they also
    // bound a size copied from a holder.
    applyHold(m_holder, requested);
    applyHold(m_secondHolder, requested);
    int w = rectWidth(requested);
    int h = rectHeight(requested);
    applyConstraints(w, h);
    const TRect bounds{requested.left, requested.top, requested.left + w, requested.top + h};

    // Nothing moved, so no site grows and the parent is not re-arranged. Children and held
    // controls are still re-fitted.
    if (bounds == m_bounds) {
        ArrangeChildren();
        refitHeldControls();
        return;
    }
    // The deltas are measured against the old bounds, before they are replaced. For example, going
    // from 100 to 130 wide passes 30 to expandSite.
    const int deltaWidth = w - Width();
    const int deltaHeight = h - Height();
    m_bounds = bounds;
    expandSite(deltaWidth, deltaHeight);
    // A band is arranged again for each caption that changes a control's
    // size; most of its children stay where they are put whatever the others do.
    if (!m_parent || !m_parent->ArrangementHolds(*this))
        arrangeParent();
    ArrangeChildren();
    refitHeldControls();
}

void TRLCustomControl::RestoreBounds(const TRect& bounds)
{
    // expandSite returns at once while m_restoring is set, so putting bounds back leaves the
    // enclosing sites at their size.
    TRLFlagGuard restoring(m_restoring);
    SetBounds(bounds.left, bounds.top, rectWidth(bounds), rectHeight(bounds));
}

void TRLCustomControl::SetFixedSize(std::optional<QSize> size)
{
    m_fixedSize = size;
    // Re-applies the current bounds, so a new fixed size, or its removal, takes effect at once.
    SetBounds(Left(), Top(), Width(), Height());
}

void TRLCustomControl::FitBounds()
{
    // SetBounds below can re-fit held controls or parent sites, and that chain may lead back to
    // this control.
    if (m_fitting)
        return;
    TRLFlagGuard fitting(m_fitting);
    // MeasureSize is virtual, and the base returns the current size. On a plain control, FitBounds
    // therefore only re-applies holders and constraints.
    const QSize needed = MeasureSize();
    int width = needed.width();
    int height = needed.height();

    int left = Left();
    // The edge named by Alignment stays put. For example, right-justified with Left 10, Width 50
    // and a needed width of 30 gives a left of 30, so the right edge stays at 60.
    if (m_alignment == taRightJustify) {
        left = Left() + Width() - width;
    } else if (m_alignment == taCenter) {
        width = roundUpToEven(width);
        left = Left() + (Width() - width) / 2;
    }
    int top = Top();
    if (m_layout == tlBottom) {
        top = Top() + Height() - height;
    } else if (m_layout == tlCenter) {
        height = roundUpToEven(height);
        top = Top() + (Height() - height) / 2;
    }
    SetBounds(left, top, width, height);
}

QSize TRLCustomControl::MeasureSize()
{
    return {Width(), Height()};
}

void TRLCustomControl::applyConstraints(int& width, int& height) const
{
    // A zero bound means no limit. For example, minimum 0 and maximum 200 turn 250 into 200 and
    // leave 5 as it is.
    const auto limit = [](int& value, int minimum, int maximum) {
        if (minimum != 0 && value < minimum)
            value = minimum;
        else if (maximum != 0 && value > maximum)
            value = maximum;
    };
    limit(width, m_constraints.minWidth, m_constraints.maxWidth);
    limit(height, m_constraints.minHeight, m_constraints.maxHeight);
}

bool TRLCustomControl::widthIsFree() const
{
    // A width is free only when IsWidthFreeAlign accepts the alignment and auto-size does not
    // govern it. Holders copy only free sizes.
    return IsWidthFreeAlign(m_align) && !(m_autoSize && (AutoSizeDims() & adWidth));
}

bool TRLCustomControl::heightIsFree() const
{
    return IsHeightFreeAlign(m_align) && !(m_autoSize && (AutoSizeDims() & adHeight));
}

void TRLCustomControl::expandSite(int deltaWidth, int deltaHeight)
{
    // Loading, restoring, or an expansion of this control already running stops here, so one
    // change of size grows the sites only once.
    if (m_loading || m_restoring || m_expanding)
        return;
    TRLFlagGuard expanding(m_expanding);
    const bool expander = m_behavior.testFlag(beSiteExpander);
    // Along one axis: the nearest site that is free along it re-fits itself
    // when it is auto-sized, or else grows with an expanding child.
    const auto expandAlong = [&](int delta, bool (*isFree)(TRLControlAlign), TRLAutoSizeDim dim,
                                 auto grow) {
        if (delta == 0 || !isFree(m_align))
            return;
        // Climbs past sites whose size along this axis is bound by their alignment, up to the
        // nearest free one.
        TRLCustomControl* site = FindParentSite();
        while (site && !isFree(site->Align()))
            site = site->FindParentSite();
        // Only a site whose class auto-sizes this dimension reacts. It re-fits when AutoSize is
        // on; otherwise it grows by the same delta, but only if it auto-expands and this control
        // is a site expander.
        if (!site || !(site->AutoSizeDims() & dim))
            return;
        if (site->AutoSize())
            site->FitBounds();
        else if (site->AutoExpand() && expander)
            grow(*site);
    };
    expandAlong(deltaWidth, IsWidthFreeAlign, adWidth,
                [&](TRLCustomControl& site) { site.SetWidth(site.Width() + deltaWidth); });
    expandAlong(deltaHeight, IsHeightFreeAlign, adHeight,
                [&](TRLCustomControl& site) { site.SetHeight(site.Height() + deltaHeight); });
}

void TRLCustomControl::refitHeldControls()
{
    // Asked on every change of bounds; most controls hold none.
    if (m_heldControls.isEmpty())
        return;
    // Iterates over a copy, since re-fitting a held control may change holds and so edit the list.
    // Deleted controls show up as null pointers and are skipped.
    const QList<QPointer<TRLCustomControl>> held = m_heldControls;
    for (const QPointer<TRLCustomControl>& control : held) {
        if (control)
            control->FitBounds();
    }
}

}  // namespace rl
