// Preparing a report shaped like the consignment note: a column header, a
// detail grid of 16-pixel cells and a summary, over N records.

#include "engine/RLBorders.h"
#include "engine/RLDetailGrid.h"
#include "engine/RLReport.h"
#include "pages/RLGraphicStorage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rl;

// Bordered cells across a band, as the note's boxes and item columns are.
void addCells(TRLCustomBand& band, int count, int height)
{
    const int width = band.Width() / count;
    for (int i = 0; i < count; ++i) {
        auto* cell = new TRLCustomControl(&band);
        cell->SetParentControl(&band);
        cell->SetBounds(i * width, 0, width, height);
        cell->Borders()->SetSides(sdAll);
    }
}

void BM_PrepareNoteShapedReport(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    TRLReport report;
    report.SetShowProgress(false);
    auto* header = new TRLBand(&report);
    header->SetParentControl(&report);
    header->SetBandType(btColumnHeader);
    header->SetHeight(234);
    addCells(*header, 20, 20);
    auto* grid = new TRLDetailGrid(&report);
    grid->SetParentControl(&report);
    grid->SetHeight(16);
    addCells(*grid, 8, 16);
    auto* summary = new TRLBand(&report);
    summary->SetParentControl(&report);
    summary->SetBandType(btSummary);
    summary->SetHeight(108);
    addCells(*summary, 10, 30);

    int given = 0;
    report.OnNeedData = [&](QObject*, bool& more) { more = given++ < records; };
    for (auto _ : state) {
        given = 0;
        if (!report.Prepare())
            state.SkipWithError("preparation failed");
    }
    state.counters["pages"] = report.Pages()->PageCount();
}
BENCHMARK(BM_PrepareNoteShapedReport)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
