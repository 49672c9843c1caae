#pragma once

// Small stand-ins for the kinds of control that derive from the control
// base: a plain control whose content needs a given size, and a site that
// answers the questions a control asks of its enclosing band, pager,
// skipper or report.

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

class TestSite : public TRLCustomControl {
public:
    using TRLCustomControl::TRLCustomControl;

    TRLControlRoles roles = crSite;
    TRLGraphicSurface surface;
    bool autoExpand = false;
    bool completionMode = false;
    TRLRecordAction recordAction = raUseIt;
    TRLReportState state = rsIdle;
    TRLPrintQuality quality = pqFullFeature;
    std::function<void(TRLCustomControl*, QString&, bool&)> filter;
    int arranged = 0;

    TRLControlRoles Roles() const override { return roles; }
    TRLAutoSizeDims AutoSizeDims() const override { return adWidth | adHeight; }
    TRLGraphicSurface* Surface() override { return &surface; }
    void ArrangeChildren() override { ++arranged; }
    bool AutoExpand() const override { return autoExpand; }
    bool CompletionMode() const override { return completionMode; }
    TRLRecordAction RecordAction() const override { return recordAction; }
    TRLReportState ReportState() const override { return state; }
    TRLPrintQuality ChainPrintQuality() const override { return quality; }
    void FilterText(TRLCustomControl* sender, QString& text, bool& printIt) override
    {
        if (filter)
            filter(sender, text, printIt);
    }
};

// A report with everything a control can look up: site, band, pager,
// skipper and report at once.
inline constexpr TRLControlRoles kAllRoles = crSite | crBand | crPager | crSkipper | crReport;

}  // namespace rl::test
