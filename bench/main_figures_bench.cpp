// The main window's figures over a 32,767-draw history: the last-five strip and the 30 digit
// gaps, against one plain read of the same file. Target: under 2 ms, within 20x of the read.
#include "bench_support.h"

#include "app/digit_gaps.h"
#include "app/module1.h"
#include "app/recent_draws.h"

#include <QLineEdit>
#include <memory>

namespace {

void PlainRead(benchmark::State& state)
{
    writeBenchHistory(32767);
    for (auto _ : state)
        benchmark::DoNotOptimize(history::readHistoryBytes());
}
BENCHMARK(PlainRead)->Unit(benchmark::kMicrosecond);

void RefreshFiguresComputation(benchmark::State& state)
{
    writeBenchHistory(32767);
    std::vector<std::unique_ptr<QLineEdit>> boxes;
    std::vector<RecentDrawsDisplay::Row> rows(5);
    for (auto& row : rows)
        for (auto& box : row)
            box = boxes.emplace_back(std::make_unique<QLineEdit>()).get();
    RecentDrawsDisplay strip(rows);
    for (auto _ : state) {
        Module1.reset();
        for (auto& box : boxes)
            box->clear();
        const auto lines = history::linePiecesOf(history::readHistoryBytes());
        strip.Track10Over(lines);
        RunDigitPassesOver(lines);
    }
}
BENCHMARK(RefreshFiguresComputation)->Unit(benchmark::kMicrosecond);

void SplitLines(benchmark::State& state)
{
    writeBenchHistory(32767);
    const QByteArray bytes = history::readHistoryBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(history::linePiecesOf(bytes));
}
BENCHMARK(SplitLines)->Unit(benchmark::kMicrosecond);

void DigitPassesOnly(benchmark::State& state)
{
    writeBenchHistory(32767);
    const auto lines = history::linePiecesOf(history::readHistoryBytes());
    for (auto _ : state) {
        Module1.reset();
        RunDigitPassesOver(lines);
    }
}
BENCHMARK(DigitPassesOnly)->Unit(benchmark::kMicrosecond);

} // namespace

QUORVANE_BENCHMARK_MAIN()
