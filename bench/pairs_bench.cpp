// One pass of the pairs window over a 32,767-draw history, file read included, for each of
// its four options; and a whole option click with the grid's 100 cells. Target: a pass under 2 ms.
#include "bench_support.h"

#include "app/module1.h"
#include "pairs/pair_tracking.h"
#include "pairs/pairs_window.h"

#include <QRadioButton>

namespace {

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

void OptionClick(benchmark::State& state)
{
    writeBenchHistory(32767);
    Form3 window;
    window.load();
    auto* option = window.findChild<QRadioButton*>(QStringLiteral("Option3"));
    for (auto _ : state)
        option->click();
}
BENCHMARK(OptionClick)->Unit(benchmark::kMicrosecond);

} // namespace

QUORVANE_BENCHMARK_MAIN()
