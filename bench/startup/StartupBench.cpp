// From process start to the first page of a 20-item note (order 123 of the
// demonstration database) painted in the preview window, measured by the
// probed program itself, run afresh for every iteration. The program finds
// the tables through an aliases.ini in a configuration folder of its own.
// The same over the demonstration database with 100,000 older orders
// (1,000,000 item rows), keyed and unkeyed: target within 30 % of the time
// without them.
//
// The program runs on the platform the caller names (QT_QPA_PLATFORM), else
// on the X display when DISPLAY is set, else offscreen.

#include "bench/support/DemoFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ProgramRun {
    double fromProcessStart = 0;  // as the program measured it
    double fromSpawn = 0;         // as seen from here, until its report arrived
};

class DemoSetup {
public:
    DemoSetup(QString platform, const QString& dataFolder) : m_platform(std::move(platform))
    {
        const QString config = m_config.filePath(u"impressao-pedido"_s);
        QDir().mkpath(config);
        QFile aliases(config + u"/aliases.ini"_s);
        const QByteArray line = (u"VELTRIS="_s + dataFolder + u"\n"_s).toUtf8();
        if (!aliases.open(QIODevice::WriteOnly) || aliases.write(line) != line.size())
            throw std::runtime_error("cannot write aliases.ini");
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_s, m_config.path());
        env.insert(u"QT_QPA_PLATFORM"_s, m_platform);
        return env;
    }
    const QString& platform() const { return m_platform; }

private:
    QTemporaryDir m_config;
    QString m_platform;
};

QString programPlatform();

// The setup for a database with `history` older orders, made once.
const DemoSetup& setupFor(int history, bool keyed)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<DemoSetup>> setups;
    auto& setup = setups[{history, keyed}];
    if (!setup)
        setup = std::make_unique<DemoSetup>(programPlatform(), rl::bench::historyFolder(history, keyed));
    return *setup;
}

std::optional<double> reportedSeconds(const QByteArray& output)
{
    static const QRegularExpression reported(u"first page painted after ([0-9.]+) s"_s);
    const QRegularExpressionMatch match = reported.match(QString::fromLocal8Bit(output));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

std::optional<ProgramRun> runProgram(const DemoSetup& demo, const QString& order, QString& error)
{
    QProcess program;
    program.setProcessEnvironment(demo.environment());
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(RL_STARTUP_PROBE), {order});
    QByteArray output;
    std::optional<double> reported;
    while (!reported && program.waitForReadyRead(30000)) {
        output += program.readAllStandardOutput();
        reported = reportedSeconds(output);
    }
    const double fromSpawn = clock.nsecsElapsed() / 1e9;
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        error = u"the program did not end within 30 s"_s;
        return std::nullopt;
    }
    if (!reported) {
        error = u"no page was painted; exit status %1: %2"_s.arg(program.exitCode())
                    .arg(QString::fromLocal8Bit(program.readAllStandardError()));
        return std::nullopt;
    }
    return ProgramRun{*reported, fromSpawn};
}

void firstPagePainted(benchmark::State& state)
{
    const int history = int(state.range(0));
    const bool keyed = state.range(1) != 0;
    const DemoSetup& demo = setupFor(history, keyed);
    double fromSpawn = 0;
    for (auto _ : state) {
        QString error;
        const std::optional<ProgramRun> run = runProgram(demo, u"123"_s, error);
        if (!run) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        state.SetIterationTime(run->fromProcessStart);
        fromSpawn += run->fromSpawn;
    }
    state.counters["from_spawn_s"] = benchmark::Counter(fromSpawn, benchmark::Counter::kAvgIterations);
    const std::string data = history == 0 ? "" : keyed ? ", history keyed" : ", history unkeyed";
    state.SetLabel(demo.platform().toStdString() + data);
}
BENCHMARK(firstPagePainted)
    ->Args({0, 1})->Args({100000, 1})->Args({100000, 0})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);

// The platform for the program, chosen before this process sets its own.
QString programPlatform()
{
    static const QString platform = [] {
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            return qEnvironmentVariable("QT_QPA_PLATFORM");
        return qEnvironmentVariableIsEmpty("DISPLAY") ? u"offscreen"_s : u"xcb"_s;
    }();
    return platform;
}

}  // namespace

int main(int argc, char** argv)
{
    programPlatform();  // before this process sets its own
    // This process only writes the databases (their logo is drawn off screen).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
