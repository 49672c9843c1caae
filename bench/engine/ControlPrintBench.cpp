// The control pass a band runs for every record: decide, size and record each
// of its plain controls.

#include "engine/RLBorders.h"
#include "engine/RLCustomControl.h"
#include "engine/RLPrintSequence.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A band with the site and band roles whose surface receives what its child controls record.
class BenchBand : public rl::TRLCustomControl {
public:
    using TRLCustomControl::TRLCustomControl;
    rl::TRLGraphicSurface surface;
    rl::TRLControlRoles Roles() const override { return rl::crSite | rl::crBand; }
    rl::TRLGraphicSurface* Surface() override { return &surface; }
};

void BM_PrintPlainControls(benchmark::State& state)
{
    BenchBand band;
    band.SetBounds(0, 0, 718, 16);
    std::vector<std::unique_ptr<rl::TRLCustomControl>> controls;
    // The controls are 30 pixels wide and placed side by side: with 24 of them the last ends at
    // 720, 2 pixels past the 718-pixel band.
    for (int i = 0; i < state.range(0); ++i) {
        auto control = std::make_unique<rl::TRLCustomControl>();
        control->SetParentControl(&band);
        control->SetBounds(i * 30, 0, 30, 16);
        control->SetCaption(u"Item "_s + QString::number(i));
        control->Borders()->SetSides(rl::sdAll);
        // Only the even-indexed controls get a grey fill, so half the controls are coloured.
        if (i % 2 == 0)
            control->SetColor(QColor(240, 240, 240));
        controls.push_back(std::move(control));
    }
    for (auto _ : state) {
        // Cleared on each pass, so the count read below covers one pass only.
        band.surface.Clear();
        rl::PrintPlainControls(band);
        benchmark::DoNotOptimize(band.surface.objectCount());
    }
    // One item is counted per control printed, range(0) for each pass.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrintPlainControls)->Arg(8)->Arg(24);

}  // namespace
