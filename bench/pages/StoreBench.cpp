// The page store with realistic pages: about 300 objects (250 texts, 25
// rectangles, 25 polygons) and one picture, as a long consignment note has.
#include "pages/RLMetaFile.h"
#include "platform/RLPicture.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace rl;

const QByteArray& logoData()
{
    static const QByteArray data = [] {
        QImage image(160, 60, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        return platform::encodePicture(platform::Picture{platform::Picture::Kind::Bitmap, image});
    }();
    return data;
}

std::unique_ptr<TRLGraphicSurface> realisticPage(int number)
{
    auto page = std::make_unique<TRLGraphicSurface>();
    page->setWidth(794);
    page->setHeight(1123);
    page->setOrientation(1);
    page->setPaperWidth(210);
    page->setPaperHeight(297);
    auto& logo = page->createObject<TRLImageObject>();
    logo.setBounds({38, 38, 198, 98});
    logo.setData(logoData());
    for (int i = 0; i < 25; ++i) {
        page->Rectangle(38, 120 + 36 * i, 756, 150 + 36 * i);
        page->Polygon({{40, 120 + 36 * i}, {60, 130 + 36 * i}, {40, 140 + 36 * i}});
    }
    page->setFont({u"Verdana"_s, {96, 1, {}, -11, 0, mfpDefault, 8, 0}});
    for (int i = 0; i < 250; ++i) {
        const int row = 120 + 4 * i;
        page->TextRect({40 + (i % 5) * 140, row, 170 + (i % 5) * 140, row + 14}, 40 + (i % 5) * 140, row,
                       u"Item %1 - Camisa algodão 1,00 x R$ 59,90"_s.arg(number * 1000 + i),
                       mtaLeft, mtlTop, tfKeepWhole);
    }
    return page;
}

long peakRssKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Stores N pages, then reads every one back; the peak resident size of the
// process must not grow with N. Registered first, smallest N first, because
// the peak never goes down.
void BM_PeakMemory(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TRLGraphicStorage store;
        for (int i = 0; i < pages; ++i)
            store.AddPage(realisticPage(i));
        for (int i = 0; i < pages; ++i)
            benchmark::DoNotOptimize(store.GetPage(i).get());
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakRssKilobytes()) / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Arg(100)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_StorePage(benchmark::State& state)
{
    TRLGraphicStorage store;
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = realisticPage(number++);
        state.ResumeTiming();
        store.AddPage(std::move(page));
    }
    state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StorePage)->Unit(benchmark::kMicrosecond);

// Every fetch misses the five-page cache, so each page is read from the
// temporary file and decoded.
void BM_ReadPageFromFile(benchmark::State& state)
{
    constexpr int kPages = 100;
    TRLGraphicStorage store;
    for (int i = 0; i < kPages; ++i)
        store.AddPage(realisticPage(i));
    int index = 0;
    for (auto _ : state) {
        const TRLPageLock page = store.GetPage(index);
        benchmark::DoNotOptimize(page->objectCount());
        index = (index + 1) % kPages;
    }
    state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadPageFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
