/*
 * Orders sibling controls for arranging. ArrangeComesFirst compares three things in tiers, using
 * positions only when kind weight and band group are equal. Each tier answers strictly, so equal
 * controls never come first.
 */
#include "engine/RLArrangeOrder.h"

#include "engine/RLCustomBand.h"

namespace rl {

namespace {

constexpr int kPlainWeight = 0;
constexpr int kSiteWeight = 100;

int kindWeight(const TRLCustomControl& control)
{
    // A band is weighed before the site role is checked, so a band that is also a site counts as a
    // band: band type 0 gives 10, type 2 gives 30.
    if (const auto* band = qobject_cast<const TRLCustomBand*>(&control))
        return (static_cast<int>(band->BandType()) + 1) * 10;
    return (control.Roles() & crSite) ? kSiteWeight : kPlainWeight;
}

int groupIndex(const TRLCustomControl& control)
{
    // Controls that are not bands all share group 0, so only bands are separated by group.
    const auto* band = qobject_cast<const TRLCustomBand*>(&control);
    return band ? band->GroupIndex() : 0;
}

enum class Order { Before, Same, After };

Order compare(int a, int b)
{
    return a < b ? Order::Before : (a == b ? Order::Same : Order::After);
}

// Each alignment compares the coordinate it stacks along. Under faRight the larger Left comes
// first, so the right-most control is placed first. Corner alignments need both coordinates
// strictly ordered, so a tie on either axis gives false.
bool positionFirst(const TRLCustomControl& c, const TRLCustomControl& e, TRLControlAlign align)
{
    switch (align) {
    case faLeft: case faLeftMost: case faClient: case faCenter: case faCenterTop:
    case faClientTop: case faWidth: case faLeftOnly:
        return c.Left() < e.Left();
    case faTop: case faCenterLeft: case faCenterRight: case faClientLeft: case faClientRight:
    case faHeight: case faTopOnly:
        return c.Top() < e.Top();
    case faRight: case faRightMost: case faCenterBottom: case faClientBottom: case faRightOnly:
        return c.Left() > e.Left();
    case faBottom: case faBottomOnly:
        return c.Top() > e.Top();
    case faLeftTop:
        return c.Left() < e.Left() && c.Top() < e.Top();
    case faRightTop:
        return c.Left() > e.Left() && c.Top() < e.Top();
    case faLeftBottom:
        return c.Left() < e.Left() && c.Top() > e.Top();
    case faRightBottom:
        return c.Left() > e.Left() && c.Top() > e.Top();
    // faNone gives no order, leaving such children in the order they already have.
    case faNone:
        return false;
    }
    return false;
}

}  // namespace

bool ArrangeComesFirst(const TRLCustomControl& child, const TRLCustomControl& entry,
                       TRLControlAlign align)
{
    if (const Order byKind = compare(kindWeight(child), kindWeight(entry)); byKind != Order::Same)
        return byKind == Order::Before;
    if (const Order byGroup = compare(groupIndex(child), groupIndex(entry)); byGroup != Order::Same)
        return byGroup == Order::Before;
    return positionFirst(child, entry, align);
}

}  // namespace rl
