// The note written as PDF with named fonts and with embedded fonts, paired:
// each iteration writes the same prepared pages once in each form, so both
// see the same machine load. Run pinned to one processor:
//   taskset -c 0 build/release/bench/pdf-fonts/rl_pdf_fonts_bench
// Counters: milliseconds and kilobytes of each form, the time ratio and the
// size difference.

#include "app/TelaPrincipal.h"
#include "bench/support/DemoFolder.h"
#include "engine/RLReport.h"
#include "output/RLPDFFilter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double writeMilliseconds(rl::TRLPDFFilter& filter, rl::TRLGraphicStorage& pages)
{
    const auto start = std::chrono::steady_clock::now();
    filter.RunOverPages(pages, 1, -1, false);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void namedAndEmbedded(benchmark::State& state)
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
    rl::TRLPDFFilter& named = *form.RLPDFFilter1;
    rl::TRLPDFFilter& embedded = *form.RLPDFFilter2;
    named.setShowProgress(false);
    embedded.setShowProgress(false);
    named.setFileName(out.filePath(QStringLiteral("named.pdf")));
    embedded.setFileName(out.filePath(QStringLiteral("embedded.pdf")));
    double namedTotal = 0;
    double embeddedTotal = 0;
    for (auto _ : state) {
        const double a = writeMilliseconds(named, *report.Pages());
        const double b = writeMilliseconds(embedded, *report.Pages());
        namedTotal += a;
        embeddedTotal += b;
        state.SetIterationTime((a + b) / 1000.0);
    }
    const double iterations = double(state.iterations());
    const double namedKB = QFileInfo(named.FileName()).size() / 1024.0;
    const double embeddedKB = QFileInfo(embedded.FileName()).size() / 1024.0;
    state.counters["pages"] = report.Pages()->PageCount();
    state.counters["named_ms"] = namedTotal / iterations;
    state.counters["embedded_ms"] = embeddedTotal / iterations;
    state.counters["time_ratio"] = embeddedTotal / namedTotal;
    state.counters["named_KB"] = namedKB;
    state.counters["embedded_KB"] = embeddedKB;
    state.counters["extra_KB"] = embeddedKB - namedKB;
}

}  // namespace

BENCHMARK(namedAndEmbedded)->Arg(123)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
