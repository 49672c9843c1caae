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

// Next page of a 200-page store, painted at 100 %: the page is read back
// from the store's temporary file (it left the small cache long ago).
// The box is painted into a pixmap (grab) so that the painting surely runs.
void nextPagePainted(benchmark::State& state)
{
    QObject owner;
    auto* store = new TRLGraphicStorage(&owner);
    for (int i = 1; i <= 200; ++i)
        store->AddPage(notePage(i));
    store->setFirstPageNumber(1);
    store->setLastPageNumber(200);
    TRLPreview view;
    view.resize(1000, 1200);
    view.show();
    view.ShowStore(store);
    for (auto _ : state) {
        if (view.CurrentIndex() == 199)
            view.GoFirst();
        else
            view.GoNext();
        QPixmap painted = view.Box(0).grab();
        benchmark::DoNotOptimize(painted);
    }
}
BENCHMARK(nextPagePainted)->Unit(benchmark::kMillisecond);

}  // namespace
