// The main window as a save in the draw-entry window rebuilds it: closed and deleted, then
// created, loaded, shown and painted again, over a 3-draw and a 32,767-draw history. The
// difference between the two is the reading; the rest is the window's own constant cost.
#include "bench_support.h"

#include "app/main_window.h"

namespace {

void MainWindowRebuild(benchmark::State& state)
{
    writeBenchHistory(int(state.range(0)));
    state.SetLabel(state.range(0) == 3 ? "the window's own cost" : "with a full history's reading");
    for (auto _ : state) {
        // Shown as the draw-entry window shows it, leaving the keys where they are.
        AppWindow* window = WindowRegistry::show(Form1::FormName, WindowRegistry::Focus::Keep);
        benchmark::DoNotOptimize(window->grab());
        window->close();
        QCoreApplication::processEvents(); // what the event loop would do between the clicks
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(MainWindowRebuild)->Arg(3)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

QUORVANE_BENCHMARK_MAIN()
