#include "pages/RLGraphicStorage.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewBox.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace rl;

// A page like a consignment note's: captions, 40 item rows of five texts
// with their borders, and a summary; about 250 objects.
std::unique_ptr<TRLGraphicSurface> notePage(int number)
{
    auto page = std::make_unique<TRLGraphicSurface>();
    page->setWidth(794);
    page->setHeight(1123);
    page->TextRect({230, 38, 756, 60}, 230, 38, u"Loja Exemplo Comércio Ltda. - página %1"_s.arg(number), mtaLeft,
                   mtlTop, 0);
    for (int row = 0; row < 40; ++row) {
        const int top = 200 + row * 20;
        page->TextRect({40, top, 100, top + 20}, 40, top + 3, QString::number(row + 1), mtaRight, mtlTop, 0);
        page->TextRect({104, top, 500, top + 20}, 104, top + 3, u"Produto de exemplo número %1"_s.arg(row),
                       mtaLeft, mtlTop, 0);
        page->TextRect({504, top, 600, top + 20}, 504, top + 3, u"12,000"_s, mtaRight, mtlTop, 0);
        page->TextRect({604, top, 680, top + 20}, 604, top + 3, u"1.234,56"_s, mtaRight, mtlTop, 0);
        page->TextRect({684, top, 756, top + 20}, 684, top + 3, u"14.814,72"_s, mtaRight, mtlTop, 0);
        page->Rectangle(38, top, 756, top + 21);
    }
    page->TextRect({38, 1010, 756, 1030}, 38, 1010, u"Total: 592.588,80"_s, mtaRight, mtlTop, 0);
    return page;
}

// A store of `count` note pages shown at 100 % in a preview of its own.
struct ShownStore {
    explicit ShownStore(int count)
    {
        for (int i = 1; i <= count; ++i)
            store->AddPage(notePage(i));
        store->setFirstPageNumber(1);
        store->setLastPageNumber(count);
        view.resize(1000, 1200);
        view.show();
        view.ShowStore(store);
    }

    // The box is painted into a pixmap (grab) so that the painting surely runs.
    void paint()
    {
        QPixmap painted = view.Box(0).grab();
        benchmark::DoNotOptimize(painted);
    }

    QObject owner;
    TRLGraphicStorage* store = new TRLGraphicStorage(&owner);
    TRLPreview view;
};

// Next page, painted, through stores of 20 pages (a small note), 200 and
// 2,000 (a note of 100,000 items): paging must not slow down with the size
// of the note. Past the small cache, each page is read back from the
// store's temporary file.
void nextPagePainted(benchmark::State& state)
{
    ShownStore shown(int(state.range(0)));
    const int last = int(state.range(0)) - 1;
    for (auto _ : state) {
        if (shown.view.CurrentIndex() == last)
            shown.view.GoFirst();
        else
            shown.view.GoNext();
        shown.paint();
    }
}
BENCHMARK(nextPagePainted)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// First and last page in turn: the farthest jumps the store can be asked for.
void farPagePainted(benchmark::State& state)
{
    ShownStore shown(int(state.range(0)));
    for (auto _ : state) {
        if (shown.view.CurrentIndex() == 0)
            shown.view.GoLast();
        else
            shown.view.GoFirst();
        shown.paint();
    }
}
BENCHMARK(farPagePainted)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
