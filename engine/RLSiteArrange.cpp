// Placing a site's children by their alignment and anchors, and the size an
// auto-sized site wants.

#include "engine/RLCustomSite.h"

#include "common/RLRound.h"
#include "engine/RLAlignSets.h"
#include "engine/RLArrangeOrder.h"
#include "engine/RLFlagGuard.h"

#include <algorithm>

namespace rl {

namespace {

using ChildList = std::vector<TRLCustomControl*>;

// Every placement goes through SetBounds, so Width() and Height() read back afterwards give the
// size the child ended with, which the row and column loops below advance by.
void place(TRLCustomControl& c, int left, int top, int width, int height)
{
    c.SetBounds(left, top, width, height);
}

// Equal shares of length for each child, the last taking what is left.
int shareOf(int length, std::size_t count, std::size_t index)
{
    // count must be non-zero; each caller uses this only inside a loop over that many children.
    // Example: length 100 over 3 children gives 33, 33 and 34.
    const int n = static_cast<int>(count);
    const int share = length / n;
    return index + 1 == count ? length - share * (n - 1) : share;
}

// r starts as the client rect and ends as the area inside the edge-aligned children; a, b and c
// then start as copies of it, and corner placement narrows them.
struct WorkAreas {
    TRect r;  // shrinks with the edge alignments
    TRect a;  // left column of the client alignments
    TRect b;  // right column
    TRect c;  // top and bottom rows
};

// Outer edges go first: LeftMost and RightMost take the full height, Top and Bottom then span only
// what lies between them, and Left and Right take the height left over. Client children split the
// remaining width equally, e.g. 90 pixels over two gives 45 and 45. On return r is the area inside
// all edge children.
void placeEdges(const std::array<ChildList, faBottomOnly + 1>& lists, TRect& r)
{
    for (TRLCustomControl* c : lists[faLeftMost]) {
        place(*c, r.left, r.top, c->Width(), rectHeight(r));
        r.left += c->Width();
    }
    for (TRLCustomControl* c : lists[faRightMost]) {
        place(*c, r.right - c->Width(), r.top, c->Width(), rectHeight(r));
        r.right -= c->Width();
    }
    for (TRLCustomControl* c : lists[faTop]) {
        place(*c, r.left, r.top, rectWidth(r), c->Height());
        r.top += c->Height();
    }
    for (TRLCustomControl* c : lists[faBottom]) {
        place(*c, r.left, r.bottom - c->Height(), rectWidth(r), c->Height());
        r.bottom -= c->Height();
    }
    for (TRLCustomControl* c : lists[faLeft]) {
        place(*c, r.left, r.top, c->Width(), rectHeight(r));
        r.left += c->Width();
    }
    for (TRLCustomControl* c : lists[faRight]) {
        place(*c, r.right - c->Width(), r.top, c->Width(), rectHeight(r));
        r.right -= c->Width();
    }
    const ChildList& client = lists[faClient];
    int left = r.left;
    for (std::size_t i = 0; i < client.size(); ++i) {
        const int width = shareOf(rectWidth(r), client.size(), i);
        place(*client[i], left, r.top, width, rectHeight(r));
        left += width;
    }
}

// Lays out a row of ClientTop or ClientBottom children that share the width c had when this was
// called, left to right from c.left. c.left moves on, so the row starts after any corner children
// already taken from c.
void placeRow(const ChildList& list, TRect& c, bool atBottom)
{
    const int length = rectWidth(c);
    for (std::size_t i = 0; i < list.size(); ++i) {
        TRLCustomControl& child = *list[i];
        const int top = atBottom ? c.bottom - child.Height() : c.top;
        place(child, c.left, top, shareOf(length, list.size(), i), child.Height());
        c.left += child.Width();
    }
}

// Top corners take from row c and push each column's top below the lowest corner on its side. c is
// then reset to r, so the bottom corners and bottom row start from the full width again, and each
// column's bottom is pulled up to the highest bottom corner.
void placeCorners(const std::array<ChildList, faBottomOnly + 1>& lists, WorkAreas& w)
{
    for (TRLCustomControl* c : lists[faLeftTop]) {
        place(*c, w.c.left, w.c.top, c->Width(), c->Height());
        w.c.left += c->Width();
        w.a.top = std::max(w.a.top, c->Top() + c->Height());
    }
    for (TRLCustomControl* c : lists[faRightTop]) {
        place(*c, w.c.right - c->Width(), w.c.top, c->Width(), c->Height());
        w.c.right -= c->Width();
        w.b.top = std::max(w.b.top, c->Top() + c->Height());
    }
    placeRow(lists[faClientTop], w.c, false);
    w.c = w.r;
    for (TRLCustomControl* c : lists[faLeftBottom]) {
        place(*c, w.c.left, w.c.bottom - c->Height(), c->Width(), c->Height());
        w.c.left += c->Width();
        w.a.bottom = std::min(w.a.bottom, c->Top());
    }
    for (TRLCustomControl* c : lists[faRightBottom]) {
        place(*c, w.c.right - c->Width(), w.c.bottom - c->Height(), c->Width(), c->Height());
        w.c.right -= c->Width();
        w.b.bottom = std::min(w.b.bottom, c->Top());
    }
    placeRow(lists[faClientBottom], w.c, true);
}

// ClientLeft children stack down column a and ClientRight children down column b, splitting the
// column height between the corners and keeping their own widths against the column's outer side.
// Column a advances by the computed share, column b by the height the child ended with.
void placeColumns(const std::array<ChildList, faBottomOnly + 1>& lists, WorkAreas& w)
{
    const ChildList& left = lists[faClientLeft];
    const int leftLength = rectHeight(w.a);
    for (std::size_t i = 0; i < left.size(); ++i) {
        const int share = shareOf(leftLength, left.size(), i);
        place(*left[i], w.a.left, w.a.top, left[i]->Width(), share);
        w.a.top += share;
    }
    const ChildList& right = lists[faClientRight];
    const int rightLength = rectHeight(w.b);
    for (std::size_t i = 0; i < right.size(); ++i) {
        TRLCustomControl& c = *right[i];
        place(c, w.b.right - c.Width(), w.b.top, c.Width(), shareOf(rightLength, right.size(), i));
        w.b.top += c.Height();
    }
}

// These snap one coordinate to an edge of r, or stretch across r, and keep the rest of the child's
// bounds.
void placeSingleSides(const std::array<ChildList, faBottomOnly + 1>& lists, const TRect& r)
{
    for (TRLCustomControl* c : lists[faLeftOnly])
        place(*c, r.left, c->Top(), c->Width(), c->Height());
    for (TRLCustomControl* c : lists[faRightOnly])
        place(*c, r.right - c->Width(), c->Top(), c->Width(), c->Height());
    for (TRLCustomControl* c : lists[faTopOnly])
        place(*c, c->Left(), r.top, c->Width(), c->Height());
    for (TRLCustomControl* c : lists[faBottomOnly])
        place(*c, c->Left(), r.bottom - c->Height(), c->Width(), c->Height());
    for (TRLCustomControl* c : lists[faHeight])
        place(*c, c->Left(), r.top, c->Width(), rectHeight(r));
    for (TRLCustomControl* c : lists[faWidth])
        place(*c, r.left, c->Top(), rectWidth(r), c->Height());
}

// Equal slots along one side, each child centred in its own.
void placeCentredSlots(const ChildList& list, const TRect& r, TRLControlAlign align)
{
    if (list.empty())
        return;
    const bool vertical = align == faCenterLeft || align == faCenterRight;
    const int n = static_cast<int>(list.size());
    // The slot uses integer division, so any remainder is left at the far end. Example: height 100
    // over 3 children gives slots of 33, and a child 13 high in the second slot gets top r.top +
    // 33 + 10.
    const int slot = (vertical ? rectHeight(r) : rectWidth(r)) / n;
    for (int i = 0; i < n; ++i) {
        TRLCustomControl& c = *list[static_cast<std::size_t>(i)];
        if (vertical) {
            const int left = align == faCenterLeft ? r.left : r.right - c.Width();
            place(c, left, r.top + i * slot + (slot - c.Height()) / 2, c.Width(), c.Height());
        } else {
            const int top = align == faCenterTop ? r.top : r.bottom - c.Height();
            place(c, r.left + i * slot + (slot - c.Width()) / 2, top, c.Width(), c.Height());
        }
    }
}

void placeCentre(const ChildList& list, const TRect& r)
{
    // The children lie side by side as one row, centred by its total width, and all share one top.
    // Example: r from 0 to 100 with widths 20 and 30 gives lefts of 25 and 45.
    int widths = 0;
    int heights = 0;
    for (const TRLCustomControl* c : list) {
        widths += c->Width();
        heights += c->Height();
    }
    int left = (r.left + r.right - widths) / 2;
    const int top = (r.top + r.bottom - heights) / 2;
    for (TRLCustomControl* c : list) {
        place(*c, left, top, c->Width(), c->Height());
        left += c->Width();
    }
}

// Children without alignment follow the edges they are anchored to.
void placeAnchored(const ChildList& list, QSize before, QSize after)
{
    // Deltas are taken against the size of the last arrangement, so nothing moves when the site
    // has not changed size.
    const int dw = after.width() - before.width();
    const int dh = after.height() - before.height();
    if (dw == 0 && dh == 0)
        return;
    for (TRLCustomControl* c : list) {
        const TRLControlAnchors anchors = c->Anchors();
        int left = c->Left();
        int top = c->Top();
        int width = c->Width();
        int height = c->Height();
        // Example: the site grows from 200 to 260 wide; a child anchored left and right widens by
        // 60, while one anchored right only moves 60.
        if (anchors & fkRight)
            (anchors & fkLeft) ? width += dw : left += dw;
        if (anchors & fkBottom)
            (anchors & fkTop) ? height += dh : top += dh;
        // One anchor alone keeps the control in proportion on the other axis.
        const bool leftAlone = (anchors & fkLeft) && !(anchors & (fkTop | fkBottom));
        const bool topAlone = (anchors & fkTop) && !(anchors & (fkLeft | fkRight));
        // Example: the height grows from 100 to 150, so a top of 20 becomes 30.
        if (leftAlone && before.height() > 0)
            top = roundToInt(double(after.height()) * top / before.height());
        if (topAlone && before.width() > 0)
            left = roundToInt(double(after.width()) * left / before.width());
        // Children with no anchors are left untouched here.
        if (anchors)
            place(*c, left, top, width, height);
    }
}

// A child that moves no other, and that none moves, while its site keeps its
// size: no alignment, no anchors and no children of its own to arrange.
bool staysWherePut(const TRLCustomControl& child)
{
    // Decides m_arrangedInPlace in arrange and is checked again, per child, by ArrangementHolds.
    return child.Align() == faNone && !child.Anchors() && !(child.Roles() & crSite);
}

}  // namespace

void TRLCustomSite::ArrangeChildren()
{
    // A request made while loading, or while arrange() is still running, returns at once. The flag
    // makes the running arrangement end as not in place.
    if (Loading() || m_arranging) {
        m_arrangedInPlace = false;
        m_arrangeDropped = true;
        return;
    }
    // The guard marks the run, so nested calls take the early return above.
    TRLFlagGuard arranging(m_arranging);
    m_arrangedInPlace = false;
    m_arrangeDropped = false;
    arrange();
}

bool TRLCustomSite::ArrangementHolds(const TRLCustomControl& child) const
{
    // True only when the last run found every visible child staying where put, no request was
    // dropped during it, the site size is unchanged and this child itself stays put.
    return m_arrangedInPlace && staysWherePut(child) && m_arrangedSize == QSize(Width(), Height());
}

void TRLCustomSite::arrange()
{
    // The lists are rebuilt from scratch on each call; invisible children land in none of them and
    // are not placed.
    for (ChildList& list : m_alignLists)
        list.clear();
    bool inPlace = true;
    for (TRLCustomControl* child : Controls()) {
        if (!child->Visible())
            continue;
        inPlace = inPlace && staysWherePut(*child);
        // The alignment value indexes the list, and faBottomOnly is the last enumerator, so every
        // alignment has a list.
        ChildList& list = m_alignLists[static_cast<std::size_t>(child->Align())];
        // Unaligned children keep their creation order; a band holds dozens
        // of them and is arranged on every row.
        if (child->Align() == faNone) {
            list.push_back(child);
            continue;
        }
        // Each child is inserted before the first entry it comes before, so entries it does not
        // precede keep their order.
        const auto at = std::ranges::find_if(list, [&](const TRLCustomControl* entry) {
            return ArrangeComesFirst(*child, *entry, child->Align());
        });
        list.insert(at, child);
    }
    WorkAreas w;
    w.r = ClientRect();
    placeEdges(m_alignLists, w.r);
    // The corner, column and row areas all begin from the space left inside the edges.
    w.a = w.b = w.c = w.r;
    placeCorners(m_alignLists, w);
    placeColumns(m_alignLists, w);
    // The single-side, centred-slot and centre placements all use that inner area, not the
    // narrowed corner areas.
    placeSingleSides(m_alignLists, w.r);
    for (TRLControlAlign align : {faCenterLeft, faCenterTop, faCenterRight, faCenterBottom})
        placeCentredSlots(m_alignLists[static_cast<std::size_t>(align)], w.r, align);
    placeCentre(m_alignLists[faCenter], w.r);

    const QSize size(Width(), Height());
    // On the first arrangement m_arrangedSize is invalid, so both sizes match and anchored
    // children stay put.
    placeAnchored(m_alignLists[faNone], m_arrangedSize.isValid() ? m_arrangedSize : size, size);
    m_arrangedSize = size;
    // Only unaligned, unanchored children are asked to arrange their own children here.
    for (TRLCustomControl* child : m_alignLists[faNone]) {
        if (!child->Anchors())
            child->ArrangeChildren();
    }
    // A nested request dropped during this run can leave the layout stale, so the run is not
    // reported as in place.
    m_arrangedInPlace = inPlace && !m_arrangeDropped;
}

QSize TRLCustomSite::MeasureSize()
{
    // A site that is not auto-sized wants its current size.
    if (!AutoSize())
        return {Width(), Height()};
    int rightMost = 0;
    int bottomMost = 0;
    int widthSum = 0;
    int heightSum = 0;
    for (const TRLCustomControl* child : Controls()) {
        // Unaligned children count by how far their right and bottom edges reach. Aligned ones
        // count by the sum of widths or heights, for alignments that IsWidthFreeAlign or
        // IsHeightFreeAlign accept. Invisible children count too.
        if (child->Align() == faNone) {
            rightMost = std::max(rightMost, child->Left() + child->Width());
            bottomMost = std::max(bottomMost, child->Top() + child->Height());
            continue;
        }
        if (IsWidthFreeAlign(child->Align()))
            widthSum += child->Width();
        if (IsHeightFreeAlign(child->Align()))
            heightSum += child->Height();
    }
    const TRect client = ClientRect();
    int neededWidth = std::max(widthSum, rightMost - client.left);
    int neededHeight = std::max(heightSum, bottomMost - client.top);
    // When the site's own alignment sets this dimension, or no child needs any, the client size is
    // kept.
    if (!IsWidthFreeAlign(Align()) || neededWidth == 0)
        neededWidth = rectWidth(client);
    if (!IsHeightFreeAlign(Align()) || neededHeight == 0)
        neededHeight = rectHeight(client);
    // The border, Width minus client width, is added back. Example: Width 120, client width 100
    // and 150 needed gives 170.
    return {Width() + neededWidth - rectWidth(client), Height() + neededHeight - rectHeight(client)};
}

}  // namespace rl
