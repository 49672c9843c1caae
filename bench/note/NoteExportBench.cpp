// The consignment note of the demonstration orders of 20, 1,000 and 10,000
// items: preparing it (tables opened, order located, pages stored) and
// writing the report file, inside this process. The whole program, process
// start included, is measured by rl_note_process_bench.

#include "app/NoteExport.h"
#include "app/TelaPrincipal.h"
#include "bench/support/DemoFolder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void exportReportFile(benchmark::State& state)
{
    const QString folder = rl::bench::demoFolder();
    const QString order = QString::number(state.range(0));
    const QTemporaryDir out;
    const QString output = out.filePath(QStringLiteral("note.rpf"));
    for (auto _ : state) {
        rl::app::TForm1 form(folder, rl::app::StartUpActions{});
        rl::app::exportNote(form, order, output);
    }
}

}  // namespace

BENCHMARK(exportReportFile)->Arg(123)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
