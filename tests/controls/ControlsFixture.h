#pragma once

// A stand-in report for the controls: one site that is site, band, pager,
// skipper and report at once, with the answers a control asks of them set
// by the test, and a band on it whose surface the controls record on.

#include "engine/RLCustomControl.h"
#include "pages/RLGraphicSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace rl::test {

class StandInReport : public TRLCustomControl {
public:
    using TRLCustomControl::TRLCustomControl;

    TRLControlRoles roles = crSite | crBand | crPager | crSkipper | crReport;
    TRLGraphicSurface surface;
    TRLReportState state = rsPreparing;
    bool finishing = false;
    bool autoExpand = false;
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
    bool AutoExpand() const override { return autoExpand; }
    TRLReportState ReportState() const override { return state; }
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

// The objects of a surface of one kind, in recording order.
template <class T>
std::vector<const T*> objectsOf(const TRLGraphicSurface& surface)
{
    std::vector<const T*> found;
    for (int i = 0; i < surface.objectCount(); ++i) {
        if (const auto* object = dynamic_cast<const T*>(&surface.object(i)))
            found.push_back(object);
    }
    return found;
}

// A report preparing, 400 x 300, holding the controls under test.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest()
    {
        report.SetBounds(0, 0, 400, 300);
        report.setObjectName(QStringLiteral("RLReport1"));
    }

    // Runs a site's two passes over one control, as a band prints it.
    void print(TRLCustomControl& control)
    {
        if (control.WillPrint()) {
            control.FitBounds();
            control.Render();
        }
    }

    StandInReport report;
};

}  // namespace rl::test
