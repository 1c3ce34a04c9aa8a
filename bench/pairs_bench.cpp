// The pairs window over a 32,767-draw history: one plain read of the file, each option's pass
// (its read included), and each option's whole click with the 100 cells written and the window
// painted. Targets: a pass within 20 times the plain read; a click under 16 ms.
#include "bench_support.h"

#include "app/module1.h"
#include "pairs/pair_tracking.h"
#include "pairs/pairs_window.h"

#include <QRadioButton>

namespace {

BENCHMARK(PlainRead)->Unit(benchmark::kMicrosecond);

void PairPass(benchmark::State& state, PairSide side, CountingProcedure counting)
{
    writeBenchHistory(32767);
    MainFmReady();
    for (auto _ : state) {
        CountPairs(side, counting);
        ClearPairCounts();
    }
}
BENCHMARK_CAPTURE(PairPass, FrontTotals, PairSide::Front, &PairCounter::FBpair)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PairPass, BackTotals, PairSide::Back, &PairCounter::FBpair)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PairPass, FrontGamesSince, PairSide::Front, &PairCounter::FBpgames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PairPass, BackGamesSince, PairSide::Back, &PairCounter::FBpgames)->Unit(benchmark::kMicrosecond);

// Options 1 and 3 (or 2 and 4) in turn, so every click changes figures and colours to paint.
void OptionClick(benchmark::State& state, const char* option, const char* other)
{
    writeBenchHistory(32767);
    Form3 window;
    window.load();
    window.show();
    auto* clicked = window.findChild<QRadioButton*>(QString::fromLatin1(option));
    auto* before = window.findChild<QRadioButton*>(QString::fromLatin1(other));
    for (auto _ : state) {
        state.PauseTiming();
        before->click();
        benchmark::DoNotOptimize(window.grab());
        state.ResumeTiming();
        clicked->click();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK_CAPTURE(OptionClick, Option1, "Option1", "Option3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OptionClick, Option2, "Option2", "Option4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OptionClick, Option3, "Option3", "Option1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OptionClick, Option4, "Option4", "Option2")->Unit(benchmark::kMicrosecond);

} // namespace

QUORVANE_BENCHMARK_MAIN()
