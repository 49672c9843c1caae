// The export program writing a busy day's notes (orders of 20 items each)
// into one PDF, process start included. Targets, run pinned to one
// processor (taskset -c 0):
//
// dayIntoOnePdf/500: under 2 s, at least 20 times faster than
// notesOneByOne/500 (the same 500 orders, one export process each, one after
// another), and a peak resident size within 10 MB of oneNote (one of those
// orders alone).
//
// dayIntoOnePdf with a history: --date over the 300 orders of that day in a
// shop of 100,000 older orders (1,000,000 item rows, keyed) within 1.5 times
// the time over a shop holding only them (300/0, whose items are unkeyed as
// the demonstration's are, and 300/1, keyed by one older order). Writing that database takes a
// while and about 300 MB of the temporary folder.

#include "bench/support/DemoFolder.h"
#include "bench/support/ProcessRun.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using rl::bench::ProcessRun;

constexpr const char* kBusyDay = "2024-11-29";

ProcessRun runExport(const std::vector<std::string>& arguments)
{
    return rl::bench::runProgram(RL_EXPORT_PROGRAM, arguments);
}

std::string orderNumber(int n)
{
    char code[16];
    std::snprintf(code, sizeof code, "D%05d", n);
    return code;
}

// Runs the export arguments give once per iteration, timing each run.
void timeRuns(benchmark::State& state, const std::vector<std::string>& args)
{
    double peak = 0;
    for (auto _ : state) {
        const ProcessRun run = runExport(args);
        if (!run.ok) {
            state.SkipWithError("the export program failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_rss_MB"] = peak;
}

// range(0) orders of the busy day, range(1) older orders before them.
void dayIntoOnePdf(benchmark::State& state)
{
    const int orders = int(state.range(0));
    const int history = int(state.range(1));
    const std::string folder = rl::bench::busyDayFolder(orders, history).toStdString();
    const QTemporaryDir out;
    const std::string output = out.filePath(QStringLiteral("dia.pdf")).toStdString();
    timeRuns(state, {"--data", folder, "--date", kBusyDay, output});
    // Without a history the demonstration items are unkeyed; one older order
    // makes every order table keyed, as the history's are.
    state.SetLabel(history > 1 ? "with history, keyed" : history == 1 ? "the day's orders, keyed" : "the day's orders only");
}

void oneNote(benchmark::State& state)
{
    const std::string folder = rl::bench::busyDayFolder(int(state.range(0)), 0).toStdString();
    const QTemporaryDir out;
    timeRuns(state, {"--data", folder, orderNumber(1), out.filePath(QStringLiteral("nota.pdf")).toStdString()});
}

void notesOneByOne(benchmark::State& state)
{
    const int orders = int(state.range(0));
    const std::string folder = rl::bench::busyDayFolder(orders, 0).toStdString();
    const QTemporaryDir out;
    for (auto _ : state) {
        double total = 0;
        for (int n = 1; n <= orders; ++n) {
            const std::string order = orderNumber(n);
            const ProcessRun run = runExport({"--data", folder, order, out.filePath(QString::fromStdString(order) +
                                                                             QStringLiteral(".pdf")).toStdString()});
            if (!run.ok) {
                state.SkipWithError("the export program failed");
                return;
            }
            total += run.seconds;
        }
        state.SetIterationTime(total);
    }
}

}  // namespace

BENCHMARK(oneNote)->Arg(500)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(dayIntoOnePdf)
    ->Args({500, 0})->Args({300, 0})->Args({300, 1})->Args({300, 100000})
    ->UseManualTime()->Iterations(3)->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(notesOneByOne)->Arg(500)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
