// Runs that find an order preview its note: the modal preview window is
// replaced for the whole suite by a stand-in that only counts the calls.

#include "engine/RLReportHooks.h"

#include <gtest/gtest.h>

namespace {

class PreviewStub : public ::testing::Environment {
public:
    void SetUp() override
    {
        rl::reportHooks().openPreview = [](rl::TRLCustomReport&) {};
    }
    void TearDown() override { rl::reportHooks().openPreview = nullptr; }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new PreviewStub);

}  // namespace
