// The note from tables kept in a SQL database against the same note from the
// Paradox folder, inside this process (no process start): the main form
// created over the tables (connection and opening included), the order
// located and the note written as a report file. note-from-sql.sh prepares
// the databases and passes them in RL_BENCH_PARADOX (a folder),
// RL_BENCH_SQLITE and RL_BENCH_POSTGRES (addresses); a source not given is
// skipped. Run with --benchmark_enable_random_interleaving=true and
// repetitions so that the sources are measured in alternation.

#include "app/NoteExport.h"
#include "app/TelaPrincipal.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void exportNote(benchmark::State& state, const char* variable, const QString& order)
{
    const QString location = qEnvironmentVariable(variable);
    if (location.isEmpty()) {
        state.SkipWithError("source not given");
        return;
    }
    const QTemporaryDir out;
    const QString output = out.filePath(QStringLiteral("note.rpf"));
    for (auto _ : state) {
        rl::app::TForm1 form(location, rl::app::StartUpActions{});
        rl::app::exportNote(form, order, output);
    }
}

void openOnly(benchmark::State& state, const char* variable)
{
    const QString location = qEnvironmentVariable(variable);
    if (location.isEmpty()) {
        state.SkipWithError("source not given");
        return;
    }
    for (auto _ : state) {
        rl::app::TForm1 form(location, rl::app::StartUpActions{});
        benchmark::DoNotOptimize(form.LocateOrder(QStringLiteral("123")));
    }
}

}  // namespace

BENCHMARK_CAPTURE(exportNote, paradox_123, "RL_BENCH_PARADOX", QStringLiteral("123"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportNote, sqlite_123, "RL_BENCH_SQLITE", QStringLiteral("123"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportNote, postgres_123, "RL_BENCH_POSTGRES", QStringLiteral("123"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportNote, paradox_1000, "RL_BENCH_PARADOX", QStringLiteral("1000"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportNote, sqlite_1000, "RL_BENCH_SQLITE", QStringLiteral("1000"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportNote, postgres_1000, "RL_BENCH_POSTGRES", QStringLiteral("1000"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openOnly, paradox, "RL_BENCH_PARADOX")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openOnly, sqlite, "RL_BENCH_SQLITE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openOnly, postgres, "RL_BENCH_POSTGRES")->Unit(benchmark::kMillisecond);
