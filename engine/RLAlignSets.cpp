/*
 * Sorts alignments by whether they set a control's width or height; faClient is in both lists and
 * fixes both, while any alignment not listed, faNone included, leaves that dimension free.
 */
#include "engine/RLAlignSets.h"

namespace rl {

bool IsWidthFreeAlign(TRLControlAlign align)
{
    switch (align) {
    case faTop:
    case faBottom:
    case faClient:
    case faClientTop:
    case faClientBottom:
    case faWidth:
        return false;
    default:
        return true;
    }
}

bool IsHeightFreeAlign(TRLControlAlign align)
{
    switch (align) {
    case faLeft:
    case faRight:
    case faLeftMost:
    case faRightMost:
    case faClient:
    case faClientLeft:
    case faClientRight:
    case faHeight:
        return false;
    default:
        return true;
    }
}

}  // namespace rl
