#pragma once

// A site that answers the questions a control asks of its enclosing band,
// pager, skipper or report, with the answers set by the test. A site by
// default; with every role it stands in for a whole report.

#include "engine/RLCustomControl.h"
#include "pages/RLGraphicSurface.h"

#include <QDateTime>

#include <functional>

namespace rl::test {

class StandInSite : public TRLCustomControl {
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
    int arranged = 0;  // arranging is only counted
    bool finishing = false;
    QDateTime start;
    int pageNumber = 1;
    int detailCount = 0;
    int carbonCopyNo = 0;
    int recNo = 1;
    int copyNo = 1;
    QString title;
    std::function<QVariant(const QString&)> parser;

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
    QDateTime StartDateTime() const override { return start; }
    int PageNumber() const override { return pageNumber; }
    bool ChainFinishing() const override { return finishing; }
    QString ReportTitle() const override { return title; }
    QVariant EvaluateFormula(const QString& formula, const TRLCustomControl&) override
    {
        return parser ? parser(formula) : QVariant();
    }
    int DetailCount() const override { return detailCount; }
    int CarbonCopyNo() const override { return carbonCopyNo; }
    int RecNo() const override { return recNo; }
    int CopyNo() const override { return copyNo; }
};

// A report with everything a control can look up: site, band, pager,
// skipper and report at once.
inline constexpr TRLControlRoles kAllRoles = crSite | crBand | crPager | crSkipper | crReport;

}  // namespace rl::test
