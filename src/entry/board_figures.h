#pragma once
#include "app/module1.h"

#include <QString>
#include <array>

// The figures of the last-25-games board, worked out from the texts of its boxes.

inline constexpr int BoardRows = 25;
// The board's texts, [row 0-24][ball 0-2]; row 0 is the newest draw, an empty row holds "".
using BoardTexts = std::array<std::array<QString, 3>, BoardRows>;
// One flag per board box, laid out as BoardTexts.
using BoardMarks = std::array<std::array<bool, 3>, BoardRows>;

// The value of a filled box; a text that is no digit is an error ("Type mismatch").
int boxDigit(const QString& text);

// TotBallZero..TotBallNine: one counting rule, the digit its only difference.
struct DigitCounter {
    const char* name;
    int digit;
};
inline constexpr std::array<DigitCounter, 10> TotBallCounters{{{"TotBallZero", 0}, {"TotBallOne", 1},
                                                               {"TotBallTwo", 2}, {"TotBallThree", 3},
                                                               {"TotBallFour", 4}, {"TotBallFive", 5},
                                                               {"TotBallSix", 6}, {"TotBallSeven", 7},
                                                               {"TotBallEight", 8}, {"TotBallNine", 9}}};

// Adds to BallDigitCounts[ball][digit] every box of that ball's column that holds the digit,
// each column from row 1 down to its first empty box. Nothing when row 1's Ball 1 box is empty.
void TotBall(const BoardTexts& board, int digit);

// The recount: every counter to 0, then TotBallZero..TotBallNine in digit order.
void RecountBoard(const BoardTexts& board);

// The digit's total over the three columns, from BallDigitCounts.
int DigitTotal(int digit);

// The highlight walks: one walk down the board, five tests of a box's value.
struct HighLightWalk {
    const char* name;
    bool (*test)(int value);
};
inline const std::array<HighLightWalk, 5> HighLightWalks{{
    {"HighLight", [](int v) { return v == Module1.HighLightDigit; }},
    {"HighLightLow", [](int v) { return v < 5; }},
    {"HighLightHigh", [](int v) { return v > 4; }},
    {"HighLightEven", [](int v) { return v % 2 == 0; }},
    {"HighLightOdd", [](int v) { return v % 2 != 0; }},
}};

// The boxes the walk turns yellow: rows from the newest down to the first whose Ball 1 box is
// empty, each box by its own test.
BoardMarks HighLightMarks(const BoardTexts& board, const HighLightWalk& walk);
