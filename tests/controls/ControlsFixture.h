#pragma once

// A stand-in report for the controls: one site that is site, band, pager,
// skipper and report at once, with the answers a control asks of them set
// by the test, and a band on it whose surface the controls record on.

#include "StandInSite.h"

#include "engine/RLCustomControl.h"
#include "pages/RLGraphicSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace rl::test {

// A report preparing: one site with every role.
class StandInReport : public StandInSite {
public:
    StandInReport()
    {
        roles = kAllRoles;
        state = rsPreparing;
    }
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
