// Holders: a control that follows another one's position or size.

#include "engine/RLCustomControl.h"

namespace rl {

QList<TRLCustomControl*> TRLCustomControl::HeldControls() const
{
    // Leaves out entries whose control has been deleted, since their QPointer has become null.
    QList<TRLCustomControl*> held;
    for (const QPointer<TRLCustomControl>& control : m_heldControls) {
        if (control)
            held.append(control);
    }
    return held;
}

void TRLCustomControl::setHold(Hold& hold, TRLCustomControl* holder)
{
    // Holding itself, or setting the same holder again, is ignored, so the offset is not taken
    // again.
    if (holder == this || holder == hold.control)
        return;
    TRLCustomControl* previous = hold.control;
    hold.control = holder;
    // hold.control is replaced first, so releaseHolder sees the new state. The previous holder
    // keeps this control in its list if the other hold still names it.
    if (previous)
        releaseHolder(previous);
    if (!holder)
        return;
    // One list entry, even when both holds name the same holder.
    if (!holder->m_heldControls.contains(this))
        holder->m_heldControls.append(this);
    // Taken before FitBounds, so that setting a holder leaves the control where it is.
    takeHoldOffset(hold);
    FitBounds();
}

void TRLCustomControl::setHoldStyle(Hold& hold, TRLHoldStyle style)
{
    hold.style = style;
    if (!hold.control)
        return;
    takeHoldOffset(hold);
    FitBounds();
}

void TRLCustomControl::takeHoldOffset(Hold& hold)
{
    if (const TRLCustomControl* holder = hold.control) {
        // Uses absolute page positions, so holder and held control may sit in different parents.
        // For example, a held control at 120 and its holder at 100 give an offset of 20.
        hold.offset = QPoint(AbsoluteLeft() - holder->AbsoluteLeft(),
                             AbsoluteTop() - holder->AbsoluteTop());
    }
}

void TRLCustomControl::releaseHolder(TRLCustomControl* holder)
{
    if (holder != m_holder.control && holder != m_secondHolder.control)
        holder->m_heldControls.removeAll(this);
}

void TRLCustomControl::applyHold(const Hold& hold, TRect& requested) const
{
    const TRLCustomControl* holder = hold.control;
    if (!holder)
        return;
    int width = rectWidth(requested);
    int height = rectHeight(requested);
    // cx and cy line the control up within the holder by its own Alignment and Layout. For
    // example, a centred control 40 wide under a holder 100 wide gets cx = 30.
    int cx = 0;
    if (m_alignment == taRightJustify)
        cx = holder->Width() - width;
    else if (m_alignment == taCenter)
        cx = (holder->Width() - width) / 2;
    int cy = 0;
    if (m_layout == tlBottom)
        cy = holder->Height() - height;
    else if (m_layout == tlCenter)
        cy = (holder->Height() - height) / 2;

    // Holder positions are absolute; ours are in the parent's coordinates.
    const int originX = m_parent ? m_parent->AbsoluteLeft() : 0;
    const int originY = m_parent ? m_parent->AbsoluteTop() : 0;
    // The column position ignores the offset, while the following positions keep the offset taken
    // when the hold was set.
    const int column = holder->AbsoluteLeft() + cx - originX;
    const int followX = holder->AbsoluteLeft() + hold.offset.x() + cx - originX;
    const int followY = holder->AbsoluteTop() + hold.offset.y() + cy - originY;
    const bool copyWidth = widthIsFree();
    const bool copyHeight = heightIsFree();

    int left = requested.left;
    int top = requested.top;
    switch (hold.style) {
    case hsAsColumn:
        left = column;
        if (copyWidth)
            width = holder->Width();
        break;
    case hsHorizontally:
        left = followX;
        break;
    case hsVertically:
        top = followY;
        break;
    case hsRelatively:
        left = followX;
        top = followY;
        break;
    case hsCopyWidth:
    case hsCopyHeight:
    case hsCopySize:
        // hsCopySize copies both sizes, hsCopyWidth only the width and hsCopyHeight only the
        // height, each only when that size is free.
        if (copyWidth && hold.style != hsCopyHeight)
            width = holder->Width();
        if (copyHeight && hold.style != hsCopyWidth)
            height = holder->Height();
        break;
    }
    requested = {left, top, left + width, top + height};
}

}  // namespace rl
