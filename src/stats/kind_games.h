#pragma once
#include "app/module1.h"
#include "app/history_file.h"

#include <QByteArray>
#include <array>

// A kind of game: one whose three digits all pass the kind's digit test.
struct GameKind {
    const char* pass;
    const char* word; // as the window's captions name the kind
    bool (*digitTest)(int digit);
    AllKindStats Module1Record::*record;
};

namespace kind_tests {
inline bool even(int d) { return d % 2 == 0; }
inline bool odd(int d) { return d % 2 != 0; }
inline bool high(int d) { return d > 4; }
inline bool low(int d) { return d < 5; }
} // namespace kind_tests

// The kinds in the order "Scan History" runs their passes.
inline constexpr std::array<GameKind, 4> GameKinds{{
    {"even10", "even", kind_tests::even, &Module1Record::AllEvenStats},
    {"odd10", "odd", kind_tests::odd, &Module1Record::AllOddStats},
    {"high10", "high", kind_tests::high, &Module1Record::AllHighStats},
    {"low10", "low", kind_tests::low, &Module1Record::AllLowStats},
}};

// Every pass over one reading of the history: lines without a draw are skipped up to the
// closing quote, where reading ends. Each kind's record is made anew, as the pass counts from
// the zero state with Miss and Run at 1. A figure past 32,767 is the "Overflow" error.
void RunKindPasses(const QByteArray& historyBytes);

// One kind's record after a pass over `draws` draws, from the draws that were of the kind
// (numbered from 0, oldest first).
void FillKindRecord(AllKindStats& r, const int* hits, int hitCount, int draws);

// After a pass: the average, when the record has draws and games of the kind; false (and no
// average) otherwise, and the kind's figures are not shown.
bool FinishKind(AllKindStats& r);

// A division rounded half to even.
int roundedQuotient(int numerator, int denominator);
