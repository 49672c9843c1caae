#pragma once

// A stand-in for a plain control whose content needs a given size; the site
// around it is tests/support's StandInSite.

#include "StandInSite.h"

#include "engine/RLCustomControl.h"

#include <functional>

namespace rl::test {

class ContentControl : public TRLCustomControl {
public:
    using TRLCustomControl::TRLCustomControl;

    QSize needed;
    TRLAutoSizeDims dims = adWidth;
    QString ownText;

    QSize MeasureSize() override { return AutoSize() ? needed : TRLCustomControl::MeasureSize(); }
    TRLAutoSizeDims AutoSizeDims() const override { return dims; }

protected:
    QString OwnText() const override { return ownText; }
};

}  // namespace rl::test
