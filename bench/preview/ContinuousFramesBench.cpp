// Frames of the preview window in continuous pages, as the clerk scrolls
// with the wheel: the note of order 10000 (201 pages) from top to bottom at
// 100 %, and a note of 2,000 pages (demo-db --large-order 100000) while its
// thumbnails are painted. A frame is one wheel notch handled and the view
// painted (its pages drawn into the window's backing store); the thumbnails
// paint one picture between two frames, in the window's own thread, so the
// longest frame during them is what the window misses at worst.
//
// Each run is one pass; the figures are counters (milliseconds, MiB):
// frame_max_ms, frame_median_ms, frame_p99_ms and frames_over_16ms by the
// wall clock; cpu_frame_max_ms and cpu_frame_median_ms by this thread's
// processor time, which a busy machine disturbs less (cpu_frame_max_at
// counts the frames before the slowest); and the resident
// memory at the start, the middle and the end of the pass.

#include "app/TelaPrincipal.h"
#include "bench/support/DemoFolder.h"
#include "engine/RLReport.h"
#include "pages/RLGraphicStorage.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewSetup.h"
#include "preview/RLThumbnailPanel.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace rl;
using Clock = std::chrono::steady_clock;

// This thread's processor time, in milliseconds.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Wall-clock and processor time of each frame.
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> cpu;

    template <class Frame>
    void measure(Frame&& frame)
    {
        const auto start = Clock::now();
        const double startCpu = threadMs();
        frame();
        cpu.push_back(threadMs() - startCpu);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
};

// The resident set of this process, in MiB.
double residentMiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// A note prepared as the program prepares it. The program's main form may
// exist once at a time: the last one is kept for the runs that follow.
struct PreparedNote {
    PreparedNote(const QString& folder, const QString& order)
        : program(std::make_unique<app::TForm1>(folder, app::StartUpActions{}))
    {
        if (!program->LocateOrder(order))
            throw std::runtime_error("order not found");
        program->RLReport1->SetShowProgress(false);
        program->RLReport1->Prepare();
    }
    TRLGraphicStorage& store() const { return *program->RLReport1->Pages(); }

    std::unique_ptr<app::TForm1> program;
};

const PreparedNote& preparedNote(const QString& folder, const QString& order)
{
    static std::unique_ptr<PreparedNote> kept;
    static QString keptOrder;
    static const bool cleanedUp = [] {
        // Freed with the application, whose windows and fonts it uses.
        qAddPostRoutine([] { kept.reset(); });
        return true;
    }();
    (void)cleanedUp;
    if (!kept || keptOrder != order) {
        kept.reset();
        kept = std::make_unique<PreparedNote>(folder, order);
        keptOrder = order;
    }
    return *kept;
}

// The preview window over a store, in continuous pages at 100 %, the size
// of a maximised window on a 1280 x 1024 screen.
struct ContinuousWindow {
    ContinuousWindow(TRLGraphicStorage& store, bool sidePanel)
    {
        sharedPreviewSettings().ContinuousPages = false;
        sharedPreviewSettings().SidePanel = false;
        form.resize(1280, 990);
        form.ActiveView().ShowStore(&store);
        form.ActiveView().SetZoom(100);
        form.SetContinuous(true);
        form.show();
        form.SetSidePanelShown(sidePanel);
        QApplication::processEvents();
    }
    ~ContinuousWindow()
    {
        sharedPreviewSettings().ContinuousPages = false;
        sharedPreviewSettings().SidePanel = false;
    }
    TRLPreview& view() { return form.ActiveView(); }
    QScrollBar& bar() { return *view().verticalScrollBar(); }

    // One notch of the wheel towards the user, and the view painted.
    void frame()
    {
        QWidget& viewport = *view().viewport();
        const QPointF at(viewport.width() / 2.0, viewport.height() / 2.0);
        QWheelEvent wheel(at, viewport.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewport, &wheel);
        viewport.repaint();
    }

    TRLPreviewForm form;
};

void report(benchmark::State& state, FrameTimes times)
{
    std::vector<double>& wall = times.wall;
    std::vector<double>& cpu = times.cpu;
    if (wall.empty())
        return;
    // Which frame was the slowest: the first ones also load fonts and pages.
    state.counters["cpu_frame_max_at"] = double(std::max_element(cpu.begin(), cpu.end()) - cpu.begin());
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["frames"] = double(wall.size());
    state.counters["frame_max_ms"] = wall.back();
    state.counters["frame_median_ms"] = wall[wall.size() / 2];
    state.counters["frame_p99_ms"] = wall[wall.size() * 99 / 100];
    state.counters["frames_over_16ms"] = double(wall.end() - std::upper_bound(wall.begin(), wall.end(), 16.0));
    state.counters["cpu_frame_max_ms"] = cpu.back();
    state.counters["cpu_frame_median_ms"] = cpu[cpu.size() / 2];
}

// Order 10000 from its first page to its last, a wheel notch a frame.
void scrollThroughOrder10000(benchmark::State& state)
{
    const PreparedNote& note = preparedNote(bench::demoFolder(), u"10000"_s);
    for (auto _ : state) {
        ContinuousWindow window(note.store(), false);
        FrameTimes frames;
        const double start = residentMiB();
        double middle = 0;
        while (window.bar().value() < window.bar().maximum()) {
            frames.measure([&] { window.frame(); });
            if (middle == 0 && window.bar().value() >= window.bar().maximum() / 2)
                middle = residentMiB();
        }
        state.counters["rss_start_MiB"] = start;
        state.counters["rss_middle_MiB"] = middle;
        state.counters["rss_end_MiB"] = residentMiB();
        state.counters["pages"] = note.store().PageCount();
        report(state, std::move(frames));
    }
}
BENCHMARK(scrollThroughOrder10000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// A note of 2,000 pages scrolled while its thumbnails are painted, until
// the last is: the events between two frames give the panel one picture.
void scrollWhileThumbnailsPaint(benchmark::State& state)
{
    const PreparedNote& note = preparedNote(bench::largeOrderFolder(100000), u"100000"_s);
    for (auto _ : state) {
        ContinuousWindow window(note.store(), true);
        TRLThumbnailPanel& thumbnails = *window.form.Thumbnails;
        FrameTimes frames;
        const auto start = Clock::now();
        const double startMiB = residentMiB();
        while (thumbnails.Painting()) {
            frames.measure([&] {
                QApplication::processEvents();
                if (window.bar().value() >= window.bar().maximum())
                    window.bar().setValue(0);
                window.frame();
            });
        }
        state.counters["thumbnails"] = thumbnails.PaintedCount();
        state.counters["all_painted_s"] = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["rss_start_MiB"] = startMiB;
        state.counters["rss_end_MiB"] = residentMiB();
        report(state, std::move(frames));
    }
}
BENCHMARK(scrollWhileThumbnailsPaint)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
