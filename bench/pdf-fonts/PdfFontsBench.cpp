// The note written as PDF with named fonts and with embedded fonts, paired:
// each iteration writes the same prepared pages once in each form, so both
// see the same machine load. Run pinned to one processor:
//   taskset -c 0 build/release/bench/pdf-fonts/rl_pdf_fonts_bench
// Counters: milliseconds (wall clock, and processor time of the writing
// thread, which leaves out waiting for the disk) and kilobytes of each form,
// the time ratios and the size difference.

#include "app/TelaPrincipal.h"
#include "bench/support/DemoFolder.h"
#include "engine/RLReport.h"
#include "output/RLPDFFilter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

struct Milliseconds {
    double wall = 0;
    double cpu = 0;  // of this thread: the writing without the wait for the disk
};

double threadCpuMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1000.0 + double(time.tv_nsec) / 1e6;
}

Milliseconds writeMilliseconds(rl::TRLPDFFilter& filter, rl::TRLGraphicStorage& pages)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuMilliseconds();
    filter.RunOverPages(pages, 1, -1, false);
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            threadCpuMilliseconds() - cpuStart};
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
    Milliseconds namedTotal;
    Milliseconds embeddedTotal;
    for (auto _ : state) {
        const Milliseconds a = writeMilliseconds(named, *report.Pages());
        const Milliseconds b = writeMilliseconds(embedded, *report.Pages());
        namedTotal.wall += a.wall;
        namedTotal.cpu += a.cpu;
        embeddedTotal.wall += b.wall;
        embeddedTotal.cpu += b.cpu;
        state.SetIterationTime((a.wall + b.wall) / 1000.0);
    }
    const double iterations = double(state.iterations());
    const double namedKB = QFileInfo(named.FileName()).size() / 1024.0;
    const double embeddedKB = QFileInfo(embedded.FileName()).size() / 1024.0;
    state.counters["pages"] = report.Pages()->PageCount();
    state.counters["named_ms"] = namedTotal.wall / iterations;
    state.counters["embedded_ms"] = embeddedTotal.wall / iterations;
    state.counters["time_ratio"] = embeddedTotal.wall / namedTotal.wall;
    state.counters["named_cpu_ms"] = namedTotal.cpu / iterations;
    state.counters["embedded_cpu_ms"] = embeddedTotal.cpu / iterations;
    state.counters["cpu_ratio"] = embeddedTotal.cpu / namedTotal.cpu;
    state.counters["named_KB"] = namedKB;
    state.counters["embedded_KB"] = embeddedKB;
    state.counters["extra_KB"] = embeddedKB - namedKB;
}

// The whole export as impressao-pedido-export runs it, the note prepared
// again for each form: what the user waits for.
void preparedAndWritten(benchmark::State& state)
{
    rl::app::TForm1 form(rl::bench::demoFolder(), rl::app::StartUpActions{});
    if (!form.LocateOrder(QString::number(state.range(0)))) {
        state.SkipWithError("the demonstration order is missing");
        return;
    }
    rl::TRLReport& report = *form.RLReport1;
    report.SetShowProgress(false);
    const QTemporaryDir out;
    rl::TRLPDFFilter& named = *form.RLPDFFilter1;
    rl::TRLPDFFilter& embedded = *form.RLPDFFilter2;
    named.setShowProgress(false);
    embedded.setShowProgress(false);
    named.setFileName(out.filePath(QStringLiteral("named.pdf")));
    embedded.setFileName(out.filePath(QStringLiteral("embedded.pdf")));
    const auto exportOnce = [&](rl::TRLPDFFilter& filter) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMilliseconds();
        if (!report.Prepare())
            state.SkipWithError("the note was not prepared");
        filter.RunOverPages(*report.Pages(), 1, -1, false);
        return Milliseconds{
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            threadCpuMilliseconds() - cpuStart};
    };
    Milliseconds namedTotal;
    Milliseconds embeddedTotal;
    for (auto _ : state) {
        const Milliseconds a = exportOnce(named);
        const Milliseconds b = exportOnce(embedded);
        namedTotal.wall += a.wall;
        namedTotal.cpu += a.cpu;
        embeddedTotal.wall += b.wall;
        embeddedTotal.cpu += b.cpu;
        state.SetIterationTime((a.wall + b.wall) / 1000.0);
    }
    const double iterations = double(state.iterations());
    state.counters["named_ms"] = namedTotal.wall / iterations;
    state.counters["embedded_ms"] = embeddedTotal.wall / iterations;
    state.counters["time_ratio"] = embeddedTotal.wall / namedTotal.wall;
    state.counters["named_cpu_ms"] = namedTotal.cpu / iterations;
    state.counters["embedded_cpu_ms"] = embeddedTotal.cpu / iterations;
    state.counters["cpu_ratio"] = embeddedTotal.cpu / namedTotal.cpu;
}

}  // namespace

BENCHMARK(namedAndEmbedded)->Arg(123)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(preparedAndWritten)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
