// The whole export program, process start included, writing the report file
// of the demonstration orders of 20, 1,000 and 10,000 items. Targets: 0.12 s
// for the 20 items; 0.4 s and a peak resident size of 80 MB or less for the
// 10,000, which may use at most 20 MB more than the 1,000. The 10,000 as a
// workbook (.xls): 0.35 s and 80 MB or less. The same writing PDF for the
// orders of 50, 1,000 and 10,000 items: 0.10 s for the 50 items; 0.25 s and
// a peak of 60 MB or less for the 10,000, within 5 MB of the 1,000.
//
// exportLargeOrder: the orders of 10,000 and 100,000 items to PDF and to a
// workbook. Target: the 100,000 with a peak within 20 MB of the 10,000.
//
// exportOnTwoProcessors: the 10,000-item order to PDF and to a workbook, run
// in pairs, once with the program held to processor 0 and once free to use
// processors 0 and 1 (preparation and writing then run at once). Target: the
// median of the pairs' ratios (two processors / one) 0.6 or less.
//
// exportWithHistory: the 20-item order 123 again, over the demonstration
// database and over the same with 100,000 older orders (1,000,000 item rows),
// keyed and unkeyed. Target: with the history, within 30 % of the time and
// 10 MB of the peak resident size without it. Writing the two databases
// with history takes a while and about 700 MB of the temporary folder.

#include "bench/support/DemoFolder.h"
#include "bench/support/ProcessRun.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using rl::bench::ProcessRun;

ProcessRun runExport(const std::string& folder, const std::string& order, const std::string& output)
{
    return rl::bench::runProgram(RL_EXPORT_PROGRAM, {"--data", folder, order, output});
}

// Exports one order of the database in folder, state.range(0) being the
// order's number, and reports the peak resident size and processor time.
void exportOrder(benchmark::State& state, const std::string& folder, const char* extension)
{
    const QTemporaryDir out;
    const std::string output = out.filePath(QStringLiteral("note.") + QLatin1StringView(extension)).toStdString();
    const std::string order = std::to_string(state.range(0));
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const ProcessRun run = runExport(folder, order, output);
        if (!run.ok) {
            state.SkipWithError("the export program failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
        cpu += run.cpuSeconds;
    }
    state.counters["peak_rss_MB"] = peak;
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void exportProcess(benchmark::State& state, const char* extension)
{
    exportOrder(state, rl::bench::demoFolder().toStdString(), extension);
}

void exportLargeOrder(benchmark::State& state, const char* extension)
{
    exportOrder(state, rl::bench::largeOrderFolder(100000).toStdString(), extension);
}

// Runs the export with this process, and so the program it starts, held to
// the processors 0 .. count - 1; none when the machine does not have them.
std::optional<ProcessRun> runOnProcessors(int count, const std::string& folder, const std::string& order,
                                          const std::string& output)
{
    cpu_set_t saved;
    if (sched_getaffinity(0, sizeof saved, &saved) != 0)
        return std::nullopt;
    cpu_set_t wanted;
    CPU_ZERO(&wanted);
    for (int cpu = 0; cpu < count; ++cpu)
        CPU_SET(cpu, &wanted);
    if (sched_setaffinity(0, sizeof wanted, &wanted) != 0)
        return std::nullopt;
    const ProcessRun run = runExport(folder, order, output);
    sched_setaffinity(0, sizeof saved, &saved);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void exportOnTwoProcessors(benchmark::State& state, const char* extension)
{
    const QTemporaryDir out;
    const std::string folder = rl::bench::demoFolder().toStdString();
    const std::string one = out.filePath(QStringLiteral("one.") + QLatin1StringView(extension)).toStdString();
    const std::string two = out.filePath(QStringLiteral("two.") + QLatin1StringView(extension)).toStdString();
    const std::string order = std::to_string(state.range(0));
    std::vector<double> onOne, onTwo, ratios;
    for (auto _ : state) {
        const std::optional<ProcessRun> pinned = runOnProcessors(1, folder, order, one);
        const std::optional<ProcessRun> free = runOnProcessors(2, folder, order, two);
        if (!pinned || !free) {
            state.SkipWithError("this machine cannot hold a program to processors 0 and 1");
            return;
        }
        if (!pinned->ok || !free->ok) {
            state.SkipWithError("the export program failed");
            return;
        }
        state.SetIterationTime(free->seconds);
        onOne.push_back(pinned->seconds);
        onTwo.push_back(free->seconds);
        ratios.push_back(free->seconds / pinned->seconds);
    }
    state.counters["one_cpu_s"] = median(onOne);
    state.counters["two_cpus_s"] = median(onTwo);
    state.counters["ratio"] = median(ratios);
}

void exportWithHistory(benchmark::State& state)
{
    const int history = int(state.range(0));
    const bool keyed = state.range(1) != 0;
    const std::string folder = rl::bench::historyFolder(history, keyed).toStdString();
    const QTemporaryDir out;
    const std::string output = out.filePath(QStringLiteral("note.rpf")).toStdString();
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const ProcessRun run = runExport(folder, "123", output);
        if (!run.ok) {
            state.SkipWithError("the export program failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
        cpu += run.cpuSeconds;
    }
    state.counters["peak_rss_MB"] = peak;
    // Of both threads when the key pass splits: on a busy machine the wall
    // time alone may hide what the pass costs.
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.SetLabel(history == 0 ? "demonstration database" : keyed ? "history, keyed" : "history, unkeyed");
}

}  // namespace

BENCHMARK(exportWithHistory)
    ->Args({0, 1})->Args({100000, 1})->Args({100000, 0})
    ->UseManualTime()->Iterations(10)->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(exportOnTwoProcessors, pdf, "pdf")
    ->Arg(10000)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportOnTwoProcessors, xls, "xls")
    ->Arg(10000)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(exportLargeOrder, pdf, "pdf")
    ->Arg(10000)->Arg(100000)
    ->UseManualTime()->Iterations(3)->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportLargeOrder, xls, "xls")
    ->Arg(10000)->Arg(100000)
    ->UseManualTime()->Iterations(3)->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(exportProcess, rpf, "rpf")
    ->Arg(123)->Arg(1000)->Arg(10000)
    ->UseManualTime()->Iterations(10)->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportProcess, pdf, "pdf")
    ->Arg(150)->Arg(1000)->Arg(10000)
    ->UseManualTime()->Iterations(10)->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportProcess, xls, "xls")
    ->Arg(123)->Arg(10000)
    ->UseManualTime()->Iterations(10)->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
