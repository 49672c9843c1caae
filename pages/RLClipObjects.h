#pragma once

#include "pages/RLGraphicObject.h"

namespace rl {

// Bounds is the clip rectangle that drawing is restricted to from here on.
class TRLSetClipRectObject : public TRLObjectKind<TRLSetClipRectObject, otSetClipRect> {
public:
    using TRLObjectKind::TRLObjectKind;
};

// Restores the clip before the matching TRLSetClipRectObject; Bounds repeats
// the rectangle being left.
class TRLResetClipRectObject : public TRLObjectKind<TRLResetClipRectObject, otResetClipRect> {
public:
    using TRLObjectKind::TRLObjectKind;
};

}  // namespace rl
