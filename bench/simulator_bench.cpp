// One 7300-game run of the simulator with the real generator re-seeded before every ball, the
// mode tracker included; and a whole "Start Simulation" click with every box written.
// Targets: the run under 2 ms, the click under 16 ms.
#include "bench_support.h"

#include "app/module1.h"
#include "simulator/simulation.h"
#include "simulator/simulator_window.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

void SimulationRun(benchmark::State& state, SimMode mode)
{
    SimulatorBlock sim;
    Int16 doublesInRow;
    RunSettings settings;
    settings.mode = mode;
    settings.rows[0][1] = settings.rows[1][2] = settings.rows[2][3] = true;
    ClockMixedGenerator generator(0);
    generator.reseed();
    for (auto _ : state) {
        StartSimulation(sim, doublesInRow);
        sim.RunNumber = 0;
        sim.ModeSince = 0;
        benchmark::DoNotOptimize(SimallDigs10(sim, doublesInRow, settings, generator));
    }
}
BENCHMARK_CAPTURE(SimulationRun, FrontPair, SimMode::FrontPair)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimulationRun, MixedBox, SimMode::MixedBox)->Unit(benchmark::kMicrosecond);

void StartSimulationClick(benchmark::State& state)
{
    Form10 window;
    window.load();
    for (const char* box : {"Check1", "Check12", "Check23", "Check34"})
        window.findChild<QCheckBox*>(QString::fromLatin1(box))->click();
    auto* start = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state) {
        Module1.Simulator.RunNumber = 0;
        Module1.Simulator.ModeSince = 0;
        start->click();
    }
}
BENCHMARK(StartSimulationClick)->Unit(benchmark::kMicrosecond);

} // namespace

QUORVANE_BENCHMARK_MAIN()
