// The main window's figures over a 32,767-draw history: the last-five strip and the 30 digit
// gaps, against one plain read of the same file. Target: under 2 ms, within 20x of the read.
#include "bench_support.h"

#include "app/digit_gaps.h"
#include "app/main_window.h"
#include "app/module1.h"

namespace {

BENCHMARK(PlainRead)->Unit(benchmark::kMicrosecond);

// The computation: read, the strip's draws and the 30 counters.
void RefreshFiguresComputation(benchmark::State& state)
{
    writeBenchHistory(32767);
    for (auto _ : state) {
        Module1.reset();
        benchmark::DoNotOptimize(ReadMainFigures(history::readHistoryBytes(), 5));
    }
}
BENCHMARK(RefreshFiguresComputation)->Unit(benchmark::kMicrosecond);

// The whole refresh button, with the captions, colours and boxes it writes.
void RefreshButton(benchmark::State& state)
{
    writeBenchHistory(32767);
    Form1 window;
    for (auto _ : state)
        window.RefreshFigures();
}
BENCHMARK(RefreshButton)->Unit(benchmark::kMicrosecond);

} // namespace

QUORVANE_BENCHMARK_MAIN()
