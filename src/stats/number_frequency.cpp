#include "stats/number_frequency.h"

#include "app/module1.h"

#include <algorithm>

namespace {

// A ball's value as an index: its digit, or 10 where it has none.
constexpr int NoDigitIndex = 10;
constexpr int BallValues = 11;
int ballIndex(char c) { return history::LinePieces::isDigit(c) ? c - '0' : NoDigitIndex; }
int drawIndex(const history::LinePieces& line)
{
    return (ballIndex(line.ball[0]) * BallValues + ballIndex(line.ball[1])) * BallValues + ballIndex(line.ball[2]);
}

// All passes' held digits side by side: pass p fills `heldCount` places from slotStart(p).
constexpr int slotStart(std::size_t pass)
{
    int start = 0;
    for (std::size_t p = 0; p < pass; ++p)
        start += FrequencyPasses[p].heldCount;
    return start;
}
constexpr int SlotCount = slotStart(FrequencyPasses.size());

// Every pass's held digits for every line a draw can be, as places in the counters of all
// passes side by side (pass p's digit d at 11 * p + d, 10 for none), worked out once rather
// than per game, so that a game is a fixed run of updates without a branch on its digits.
using HeldTable = std::array<std::array<uint8_t, SlotCount>, BallValues * BallValues * BallValues>;
HeldTable heldTable()
{
    HeldTable table{};
    const auto value = [](int index) { return index == NoDigitIndex ? NoDigit : index; };
    for (int a = 0; a < BallValues; ++a)
        for (int b = 0; b < BallValues; ++b)
            for (int c = 0; c < BallValues; ++c) {
                auto& places = table[std::size_t((a * BallValues + b) * BallValues + c)];
                for (std::size_t p = 0; p < FrequencyPasses.size(); ++p) {
                    const HeldDigits held = FrequencyPasses[p].heldFor({value(a), value(b), value(c)});
                    for (int k = 0; k < FrequencyPasses[p].heldCount; ++k)
                        places[std::size_t(slotStart(p) + k)] =
                            uint8_t(int(p) * BallValues + (held[k] == NoDigit ? NoDigitIndex : held[k]));
                }
            }
    return table;
}

} // namespace

FrequencyFigures ReadFrequencyFigures(const QByteArray& historyBytes)
{
    static const HeldTable held = heldTable();
    // The three sweeps of a game (add 1 to Since where the condition fails, raise Longest to
    // Since, set Since to 0 where it holds) come down to noting the last game in which the
    // condition held: Since grows by one a game in between, so it peaks just before each reset.
    // Index 10 of each pass takes the updates for "no digit" and is never shown.
    constexpr std::size_t passCount = FrequencyPasses.size();
    std::array<int, passCount * BallValues> lastHeld, longest{};
    lastHeld.fill(-1);
    int game = 0;
    history::forEachLinePieces(historyBytes, [&](int, const history::LinePieces& line) {
        if (!line.holdsDraw())
            return false;
        for (const uint8_t place : held[std::size_t(drawIndex(line))]) {
            longest[place] = std::max(longest[place], game - lastHeld[place] - 1);
            lastHeld[place] = game;
        }
        ++game;
        return true;
    });
    FrequencyFigures figures;
    for (std::size_t p = 0; p < passCount; ++p)
        for (int d = 0; d < 10; ++d) {
            PassFigures& pass = figures.passes[p];
            const std::size_t place = p * BallValues + std::size_t(d);
            pass.since[d] = game - lastHeld[place] - 1;
            pass.longest[d] = std::max(longest[place], pass.since[d]);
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
