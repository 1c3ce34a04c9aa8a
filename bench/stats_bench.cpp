// The three statistics windows over a 32,767-draw history: each window's computation against
// one plain read of the same file, and the whole "Scan History" click with the boxes it writes.
// Targets: computation within 20x of the read; the whole click under 16 ms.
#include "bench_support.h"

#include "app/module1.h"
#include "stats/frequency_window.h"
#include "stats/kind_games.h"
#include "stats/kinds_window.h"
#include "stats/number_frequency.h"
#include "stats/sums.h"
#include "stats/sums_window.h"

namespace {

constexpr int Draws = 32767;

BENCHMARK(PlainRead)->Unit(benchmark::kMicrosecond);

void FrequencyComputation(benchmark::State& state)
{
    writeBenchHistory(Draws);
    for (auto _ : state) {
        const FrequencyFigures figures = ReadFrequencyFigures(history::readHistoryBytes());
        for (std::size_t pass = 0; pass < FrequencyPasses.size(); ++pass)
            StoreFrequencyPass(pass, figures);
    }
}
BENCHMARK(FrequencyComputation)->Unit(benchmark::kMicrosecond);

void FrequencyScanClick(benchmark::State& state)
{
    writeBenchHistory(Draws);
    Form6 window;
    window.load();
    for (auto _ : state)
        window.Command1->click();
}
BENCHMARK(FrequencyScanClick)->Unit(benchmark::kMicrosecond);

void SumsComputation(benchmark::State& state)
{
    writeBenchHistory(Draws);
    for (auto _ : state)
        Sums201017(history::readHistoryBytes());
}
BENCHMARK(SumsComputation)->Unit(benchmark::kMicrosecond);

// The button disables itself: it is enabled again, untimed, before each click.
void SumsScanClick(benchmark::State& state)
{
    writeBenchHistory(Draws);
    Form7 window;
    window.load();
    for (auto _ : state) {
        state.PauseTiming();
        window.Command1->setEnabled(true);
        state.ResumeTiming();
        window.Command1->click();
    }
}
BENCHMARK(SumsScanClick)->Unit(benchmark::kMicrosecond);

void KindsComputation(benchmark::State& state)
{
    writeBenchHistory(Draws);
    for (auto _ : state) {
        RunKindPasses(history::readHistoryBytes());
        for (const GameKind& kind : GameKinds)
            FinishKind(Module1.*kind.record);
    }
}
BENCHMARK(KindsComputation)->Unit(benchmark::kMicrosecond);

// Each click counts from the zero state that the window's load gives, as it does once per opening.
void KindsScanClick(benchmark::State& state)
{
    writeBenchHistory(Draws);
    Form8 window;
    for (auto _ : state) {
        state.PauseTiming();
        window.load();
        window.Command1->setEnabled(true);
        state.ResumeTiming();
        window.Command1->click();
    }
}
BENCHMARK(KindsScanClick)->Unit(benchmark::kMicrosecond);

} // namespace

QUORVANE_BENCHMARK_MAIN()
