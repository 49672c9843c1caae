// Start-up cost of a run over the demonstration database: opening the eight
// tables and locating an order with its items, customer, seller and products.
// Target: 20 ms or less.

#include "app/TelaPrincipal.h"
#include "bench/support/DemoFolder.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void openTablesAndLocateOrder(benchmark::State& state)
{
    const QString folder = rl::bench::demoFolder();
    const QString order = QString::number(state.range(0));
    for (auto _ : state) {
        rl::app::TForm1 form(folder);
        if (!form.Pedidos->locate(u"CODIGO"_s, order))
            state.SkipWithError("order not found");
        int read = 0;
        for (form.Itens->first(); !form.Itens->eof(); form.Itens->next()) {
            read += int(form.Produtos->findField(u"NOME"_s)->asString().size());
            read += int(form.Itens->findField(u"VL_TOTAL"_s)->asString().size());
        }
        read += int(form.ClientesCGC->asString().size() + form.Vendedores->findField(u"NOME"_s)->asString().size());
        benchmark::DoNotOptimize(read);
    }
}

}  // namespace

BENCHMARK(openTablesAndLocateOrder)->Arg(123)->Arg(1000)->Unit(benchmark::kMillisecond);
