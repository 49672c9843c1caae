// The note written as PDF with named fonts and with embedded fonts, paired:
// each iteration writes the same note once in each form, so both see the
// same machine load. Run pinned to one processor:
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
#include <functional>
#include <memory>

namespace {

struct Milliseconds {
    double wall = 0;
    double cpu = 0;

    Milliseconds& operator+=(const Milliseconds& other)
    {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

double threadCpuMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1000.0 + double(time.tv_nsec) / 1e6;
}

Milliseconds timed(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuMilliseconds();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            threadCpuMilliseconds() - cpuStart};
}

// The main form on the demonstration order, its two PDF filters writing into
// a folder of their own.
struct PairedForms {
    rl::app::TForm1 form{rl::bench::demoFolder(), rl::app::StartUpActions{}};
    QTemporaryDir out;
    rl::TRLPDFFilter& named = *form.RLPDFFilter1;
    rl::TRLPDFFilter& embedded = *form.RLPDFFilter2;

    bool open(benchmark::State& state)
    {
        if (!form.LocateOrder(QString::number(state.range(0)))) {
            state.SkipWithError("the demonstration order is missing");
            return false;
        }
        form.RLReport1->SetShowProgress(false);
        named.setShowProgress(false);
        embedded.setShowProgress(false);
        named.setFileName(out.filePath(QStringLiteral("named.pdf")));
        embedded.setFileName(out.filePath(QStringLiteral("embedded.pdf")));
        return true;
    }

    // Runs the work once per form per iteration and reports the pair.
    void run(benchmark::State& state, const std::function<void(rl::TRLPDFFilter&)>& work)
    {
        Milliseconds namedTotal;
        Milliseconds embeddedTotal;
        for (auto _ : state) {
            const Milliseconds a = timed([&] { work(named); });
            const Milliseconds b = timed([&] { work(embedded); });
            namedTotal += a;
            embeddedTotal += b;
            state.SetIterationTime((a.wall + b.wall) / 1000.0);
        }
        const double iterations = double(state.iterations());
        state.counters["named_ms"] = namedTotal.wall / iterations;
        state.counters["embedded_ms"] = embeddedTotal.wall / iterations;
        state.counters["time_ratio"] = embeddedTotal.wall / namedTotal.wall;
        state.counters["named_cpu_ms"] = namedTotal.cpu / iterations;
        state.counters["embedded_cpu_ms"] = embeddedTotal.cpu / iterations;
        state.counters["cpu_ratio"] = embeddedTotal.cpu / namedTotal.cpu;
        const double namedKB = double(QFileInfo(named.FileName()).size()) / 1024.0;
        const double embeddedKB = double(QFileInfo(embedded.FileName()).size()) / 1024.0;
        state.counters["named_KB"] = namedKB;
        state.counters["embedded_KB"] = embeddedKB;
        state.counters["extra_KB"] = embeddedKB - namedKB;
    }
};

// The writers alone, over the note prepared once.
void namedAndEmbedded(benchmark::State& state)
{
    PairedForms forms;
    if (!forms.open(state))
        return;
    rl::TRLReport& report = *forms.form.RLReport1;
    if (!report.Prepare()) {
        state.SkipWithError("the note was not prepared");
        return;
    }
    forms.run(state, [&](rl::TRLPDFFilter& filter) { filter.RunOverPages(*report.Pages(), 1, -1, false); });
    state.counters["pages"] = report.Pages()->PageCount();
}

// The whole export as impressao-pedido-export runs it, the note prepared
// again for each form: what the user waits for.
void preparedAndWritten(benchmark::State& state)
{
    PairedForms forms;
    if (!forms.open(state))
        return;
    rl::TRLReport& report = *forms.form.RLReport1;
    forms.run(state, [&](rl::TRLPDFFilter& filter) {
        if (!report.Prepare())
            state.SkipWithError("the note was not prepared");
        filter.RunOverPages(*report.Pages(), 1, -1, false);
    });
}

}  // namespace

BENCHMARK(namedAndEmbedded)->Arg(123)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(preparedAndWritten)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
