#pragma once
#include "stats/draw_digits.h"

#include "app/module1.h"

#include <QByteArray>
#include <array>

// The number-frequency passes. Each tests one condition for every digit in every game and
// keeps, per digit, the games since the condition last held and the longest stretch of games
// without it. Passes stop at the first line without a draw.
enum class FrequencyCounters { Year, GameRuns }; // YearSince/YearLongest or GameRunsSince/GameRunsLongest

struct FrequencyPass {
    const char* name;
    unsigned (*heldFor)(const DrawDigits&); // bit d set: the condition holds for digit d
    FrequencyCounters counters;
    int sinceBox;   // index of the digit's box for Since; -1 where it isn't shown
    int longestBox; // index of the digit's box for Longest
};

namespace frequency_conditions {
inline unsigned bit(int digit) { return digit == NoDigit ? 0u : 1u << digit; }
inline unsigned ball1(const DrawDigits& d) { return bit(d[0]); }
inline unsigned ball2(const DrawDigits& d) { return bit(d[1]); }
inline unsigned ball3(const DrawDigits& d) { return bit(d[2]); }
inline unsigned anyBall(const DrawDigits& d) { return bit(d[0]) | bit(d[1]) | bit(d[2]); }
// A digit in at least two of the three positions; a triple counts.
inline unsigned doubled(const DrawDigits& d)
{
    return (d[0] == d[1] || d[0] == d[2] ? bit(d[0]) : 0u) | (d[1] == d[2] ? bit(d[1]) : 0u);
}
} // namespace frequency_conditions

// The passes in the order "Scan History" runs them.
inline constexpr std::array<FrequencyPass, 5> FrequencyPasses{{
    {"Year09", frequency_conditions::ball1, FrequencyCounters::Year, 0, 5},
    {"Year2d09", frequency_conditions::ball2, FrequencyCounters::Year, 1, 4},
    {"Year3d09", frequency_conditions::ball3, FrequencyCounters::Year, 2, 3},
    {"GameRuns", frequency_conditions::anyBall, FrequencyCounters::GameRuns, -1, 6},
    {"YearDoubles", frequency_conditions::doubled, FrequencyCounters::Year, 7, 8},
}};

struct PassFigures {
    std::array<int, 10> since{};
    std::array<int, 10> longest{};
};

// Every pass's figures from one reading of the history, in plain ints; `games` is the number
// of draws read (the games counted by GameRuns).
struct FrequencyFigures {
    std::array<PassFigures, FrequencyPasses.size()> passes;
    int games = 0;
};
FrequencyFigures ReadFrequencyFigures(const QByteArray& historyBytes);

// The Module1 counters a pass uses.
struct PassCounters {
    Int16Array<10>& since;
    Int16Array<10>& longest;
};
PassCounters countersOf(const FrequencyPass& pass);

// Puts one pass's figures into its counters of Module1, from 0; a figure past 32,767 is the
// "Overflow" error. GameRuns also sets GameRunsTotal.
void StoreFrequencyPass(std::size_t pass, const FrequencyFigures& figures);
