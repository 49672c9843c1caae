#pragma once

#include "engine/RLTypes.h"
#include "pages/RLTextObject.h"

namespace rl {

// The alignment and layout codes that text objects record.
inline TRLMetaTextAlignment metaAlignment(TRLTextAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return mtaRight;
    case taCenter: return mtaCenter;
    case taJustify: return mtaJustify;
    case taLeftJustify: break;
    }
    return mtaLeft;
}

// A justified layout is recorded as top: text lines are never spread
// vertically.
inline TRLMetaTextLayout metaLayout(TRLTextLayout layout)
{
    switch (layout) {
    case tlCenter: return mtlMiddle;
    case tlBottom: return mtlBottom;
    case tlTop:
    case tlJustify: break;
    }
    return mtlTop;
}

}  // namespace rl
