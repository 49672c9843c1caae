#pragma once

#include "engine/RLTypes.h"

namespace rl {

class TRLCustomControl;

// Whether child goes before entry in the list of children aligned by align:
// plain controls before bands (by band type, then group), bands before other
// sites, then by position as the alignment reads it. Unaligned children are
// not ordered: they keep their creation order.
bool ArrangeComesFirst(const TRLCustomControl& child, const TRLCustomControl& entry,
                       TRLControlAlign align);

}  // namespace rl
