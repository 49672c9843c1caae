// The consignment note of the demonstration orders of 20, 1,000 and 10,000
// items: preparing it (tables opened, order located, pages stored) and
// writing the report file. The whole export program, process start
// included, should take 0.12 s for the 20 items and 0.4 s for the 10,000;
// measure that over impressao-pedido-export (see README).

#include "app/NoteExport.h"
#include "app/TelaPrincipal.h"
#include "tools/demo-db/DemoDatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString demoFolder()
{
    static const QTemporaryDir folder;
    static bool written = false;
    if (!written) {
        rl::demo::writeDemoDatabase(folder.path());
        written = true;
    }
    return folder.path();
}

void exportReportFile(benchmark::State& state)
{
    const QString folder = demoFolder();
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
