// What the flow of the settings pickers and the gallery costs: it runs again on every width
// change while a window is resized.
#include <QList>
#include <QSizeF>

#include <benchmark/benchmark.h>

#include "Settings/FlowLayout.h"

namespace {

QList<QSizeF> chips(int count)
{
    QList<QSizeF> sizes;
    for (int i = 0; i < count; ++i)
        sizes.append(QSizeF(40 + (i * 37) % 90, 24 + (i % 3) * 4));
    return sizes;
}

void FlowPlace(benchmark::State &state)
{
    const QList<QSizeF> sizes = chips(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Flow::place(sizes, 520, 6));
}
BENCHMARK(FlowPlace)->Arg(12)->Arg(85);

void FlowSizeThatFits(benchmark::State &state)
{
    const QList<QSizeF> sizes = chips(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Flow::sizeThatFits(sizes, Flow::openWidth, 6));
        benchmark::DoNotOptimize(Flow::sizeThatFits(sizes, 520, 6));
    }
}
BENCHMARK(FlowSizeThatFits)->Arg(12)->Arg(85);

} // namespace

BENCHMARK_MAIN();
