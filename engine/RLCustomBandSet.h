#pragma once

#include "engine/RLCustomSite.h"

namespace rl {

// A site made to hold bands: the common base of bands and pagers.
class TRLCustomBandSet : public TRLCustomSite {
    Q_OBJECT
public:
    using TRLCustomSite::TRLCustomSite;
};

}  // namespace rl
