// A note prints every item's quantity and amounts through float masks
// ("###,###0.000", "###,###0.00"), in the user's regional separators.

#include "engine/controls/RLTextFormat.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void BM_FloatMask(benchmark::State& state)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const QString money = u"###,###0.00"_s;
    const QString quantity = u"###,###0.000"_s;
    int item = 0;
    for (auto _ : state) {
        const double amount = 14.9 * (item % 997) + 0.125;  // ties among them
        benchmark::DoNotOptimize(rl::formatFloat(money, amount, brazil));
        benchmark::DoNotOptimize(rl::formatFloat(quantity, item % 97 + 0.5, brazil));
        ++item;
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_FloatMask);

}  // namespace
