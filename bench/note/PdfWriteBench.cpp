// Writing the prepared consignment note of the demonstration orders of 1,000
// and 10,000 items as PDF: each page read back from the page store and
// written by the form's PDF filter. The note is prepared once, outside the
// timing; rl_note_bench times the preparation.

#include "app/TelaPrincipal.h"
#include "bench/support/DemoFolder.h"
#include "engine/RLReport.h"
#include "output/RLPDFFilter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void writePdf(benchmark::State& state)
{
    rl::app::TForm1 form(rl::bench::demoFolder(), rl::app::StartUpActions{});
    if (!form.LocateOrder(QString::number(state.range(0)))) {
        state.SkipWithError("the demonstration order is missing");
        return;
    }
    rl::TRLReport& report = *form.RLReport1;
    report.SetShowProgress(false);
    if (!report.Prepare()) {
        state.SkipWithError("the note was not prepared");
        return;
    }
    const QTemporaryDir out;
    rl::TRLPDFFilter& filter = *form.RLPDFFilter1;
    filter.setShowProgress(false);
    filter.setFileName(out.filePath(QStringLiteral("note.pdf")));
    for (auto _ : state)
        filter.RunOverPages(*report.Pages(), 1, -1, false);
    state.counters["pages"] = report.Pages()->PageCount();
}

}  // namespace

BENCHMARK(writePdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
