#pragma once

#include "engine/RLTypes.h"

namespace rl {

// Alignments that leave a control's width (or height) its own, as opposed to
// those that stretch it across its site.
bool IsWidthFreeAlign(TRLControlAlign align);
bool IsHeightFreeAlign(TRLControlAlign align);

}  // namespace rl
