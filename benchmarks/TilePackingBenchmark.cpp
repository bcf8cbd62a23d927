// What laying out the bar's tiles costs at every kind the gallery offers: the packing runs on
// every change of a tile's size, so a width animation runs it once a frame.
#include <QList>
#include <QSizeF>

#include <benchmark/benchmark.h>

#include "Bar/PackedRowsLayout.h"

namespace {

// 85 tiles of the catalogue's usual shapes: small squares, wide tiles, a few tall ones.
QList<QSizeF> barTiles(int count)
{
    static const QSizeF shapes[] = {{64, 64}, {140, 64}, {64, 64}, {210, 64}, {100, 64}, {140, 140}, {64, 64}};
    QList<QSizeF> sizes;
    for (int i = 0; i < count; ++i)
        sizes.append(shapes[i % std::size(shapes)]);
    return sizes;
}

void PackAutomatic(benchmark::State &state)
{
    const QList<QSizeF> sizes = barTiles(int(state.range(0)));
    PackedRowsLayout layout;
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.place(sizes, QRectF(0, 0, 0, 0)));
}
BENCHMARK(PackAutomatic)->Arg(6)->Arg(85);

void PackFixedWidth(benchmark::State &state)
{
    const QList<QSizeF> sizes = barTiles(int(state.range(0)));
    PackedRowsLayout layout;
    layout.fixedWidth = 900;
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.place(sizes, QRectF(0, 0, 900, 0)));
}
BENCHMARK(PackFixedWidth)->Arg(6)->Arg(85);

// The freeform bar: the block shaped to fill a box, which tries one row width after another.
void PackToFitBox(benchmark::State &state)
{
    const QList<QSizeF> sizes = barTiles(int(state.range(0)));
    PackedRowsLayout layout;
    layout.fitBox = QSizeF(1400, 700);
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.place(sizes, QRectF(0, 0, 1400, 700)));
}
BENCHMARK(PackToFitBox)->Arg(6)->Arg(85)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
