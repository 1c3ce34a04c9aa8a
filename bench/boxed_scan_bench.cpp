// The boxed trackers on a 32,767-draw history: one plain read of the file, each tracker's pass
// (its read included), and the whole "Scan History" click with its boxes written and blackened.
// Targets: a pass within 20 times the plain read; a click under 16 ms.
#include "bench_support.h"

#include "app/module1.h"
#include "boxed/boxed_scan.h"
#include "boxed/boxed_trackers.h"

#include <QPushButton>

namespace {

BENCHMARK(PlainRead)->Unit(benchmark::kMicrosecond);

void Pass(benchmark::State& state, void (*pass)())
{
    writeBenchHistory(32767);
    for (auto _ : state) {
        Module1 = Module1Record{}; // each pass from counts at 0, as the windows start it
        pass();
    }
}
BENCHMARK_CAPTURE(Pass, BoxedPicks2010, BoxedPicks2010)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pass, DoubBoxedPicks2010, DoubBoxedPicks2010)->Unit(benchmark::kMicrosecond);

template <typename Form>
void ScanClick(benchmark::State& state)
{
    writeBenchHistory(32767);
    Form window;
    window.load();
    auto* scan = window.template findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state) {
        Module1.DoubGamesSince.fill(0); // what the doubles tracker's load does before its one scan
        Module1.DoubGamesScanned = 0;
        scan->setEnabled(true);
        scan->click();
    }
}
BENCHMARK_TEMPLATE(ScanClick, Form4)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(ScanClick, Form5)->Unit(benchmark::kMicrosecond);

} // namespace

QUORVANE_BENCHMARK_MAIN()
