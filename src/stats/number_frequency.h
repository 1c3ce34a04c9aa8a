#pragma once
#include "app/history_file.h"
#include "app/module1.h"

#include <QByteArray>
#include <array>

// The three balls of a draw as numbers 0-9; a ball whose character is missing or not a digit
// (a hand-edited line) is NoDigit: the condition holds for no digit there.
inline constexpr int NoDigit = -1;
using DrawDigits = std::array<int, 3>;

// The number-frequency passes. Each tests one condition for every digit in every game and
// keeps, per digit, the games since the condition last held and the longest stretch of games
// without it. Passes stop at the first line without a draw.
enum class FrequencyCounters { Year, GameRuns }; // YearSince/YearLongest or GameRunsSince/GameRunsLongest

// The digits for which a pass's condition holds in one game: the first `heldCount` of them count,
// NoDigit where there are fewer; a digit named twice counts once.
using HeldDigits = std::array<int, 3>;

struct FrequencyPass {
    const char* name;
    HeldDigits (*heldFor)(const DrawDigits&);
    int heldCount;
    FrequencyCounters counters;
    int sinceBox;   // index of the digit's box for Since; -1 where it isn't shown
    int longestBox; // index of the digit's box for Longest
};

namespace frequency_conditions {
inline HeldDigits ball1(const DrawDigits& d) { return {d[0], NoDigit, NoDigit}; }
inline HeldDigits ball2(const DrawDigits& d) { return {d[1], NoDigit, NoDigit}; }
inline HeldDigits ball3(const DrawDigits& d) { return {d[2], NoDigit, NoDigit}; }
inline HeldDigits anyBall(const DrawDigits& d) { return d; }
// A digit in at least two of the three positions; a triple counts. Only one digit can be.
inline HeldDigits doubled(const DrawDigits& d)
{
    return {d[0] == d[1] || d[0] == d[2] ? d[0] : d[1] == d[2] ? d[1] : NoDigit, NoDigit, NoDigit};
}
} // namespace frequency_conditions

// The passes in the order "Scan History" runs them.
inline constexpr std::array<FrequencyPass, 5> FrequencyPasses{{
    {"Year09", frequency_conditions::ball1, 1, FrequencyCounters::Year, 0, 5},
    {"Year2d09", frequency_conditions::ball2, 1, FrequencyCounters::Year, 1, 4},
    {"Year3d09", frequency_conditions::ball3, 1, FrequencyCounters::Year, 2, 3},
    {"GameRuns", frequency_conditions::anyBall, 3, FrequencyCounters::GameRuns, -1, 6},
    {"YearDoubles", frequency_conditions::doubled, 1, FrequencyCounters::Year, 7, 8},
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
