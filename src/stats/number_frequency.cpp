#include "stats/number_frequency.h"

#include "app/module1.h"

#include <algorithm>
#include <bit>

FrequencyFigures ReadFrequencyFigures(const QByteArray& historyBytes)
{
    // The three sweeps of a game (add 1 to Since where the condition fails, raise Longest to
    // Since, set Since to 0 where it holds) come down to noting the last game in which the
    // condition held: Since grows by one a game in between, so it peaks just before each reset.
    constexpr std::size_t passCount = FrequencyPasses.size();
    std::array<std::array<int, 10>, passCount> lastHeld;
    for (auto& last : lastHeld)
        last.fill(-1);
    FrequencyFigures figures;
    int game = 0;
    history::forEachLinePieces(historyBytes, [&](int, const history::LinePieces& line) {
        if (!line.holdsDraw())
            return false;
        const DrawDigits digits = drawDigits(line);
        for (std::size_t p = 0; p < passCount; ++p) {
            std::array<int, 10>& longest = figures.passes[p].longest;
            for (unsigned held = FrequencyPasses[p].heldFor(digits); held != 0; held &= held - 1) {
                const int d = std::countr_zero(held);
                longest[d] = std::max(longest[d], game - lastHeld[p][d] - 1);
                lastHeld[p][d] = game;
            }
        }
        ++game;
        return true;
    });
    for (std::size_t p = 0; p < passCount; ++p)
        for (int d = 0; d < 10; ++d) {
            PassFigures& pass = figures.passes[p];
            pass.since[d] = game - lastHeld[p][d] - 1;
            pass.longest[d] = std::max(pass.longest[d], pass.since[d]);
        }
    figures.games = game;
    return figures;
}

PassCounters countersOf(const FrequencyPass& pass)
{
    if (pass.counters == FrequencyCounters::GameRuns)
        return {Module1.GameRunsSince, Module1.GameRunsLongest};
    return {Module1.YearSince, Module1.YearLongest};
}

void StoreFrequencyPass(std::size_t pass, const FrequencyFigures& figures)
{
    const PassCounters counters = countersOf(FrequencyPasses[pass]);
    counters.since.fill(0);
    counters.longest.fill(0);
    if (FrequencyPasses[pass].counters == FrequencyCounters::GameRuns) {
        // The draws read: also right for a file that ends without its closing quote, or is empty.
        Module1.GameRunsTotal = figures.games;
    }
    for (int d = 0; d < 10; ++d) {
        counters.since[d] = figures.passes[pass].since[d];
        counters.longest[d] = figures.passes[pass].longest[d];
    }
}
