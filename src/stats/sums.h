#pragma once
#include "app/history_file.h"

#include <QByteArray>
#include <algorithm>
#include <array>

inline constexpr int SumCount = 28; // the digit sums 0-27

// The counters of one pass over the sums, in plain ints.
class SumCounter {
public:
    SumCounter();
    // One draw whose digit sum is `currentSum`: its total grows, its games since goes back to 0
    // and every other sum's games since grows by 1.
    void CountSums(int currentSum)
    {
        // The games since are kept as the draw each sum last came, so only the drawn sum's changes.
        ++totals_[currentSum];
        longestWait_ = std::max(longestWait_, draws_ - 1 - lastDraw_[currentSum]);
        lastDraw_[currentSum] = draws_;
        ++draws_;
    }

    int total(int sum) const { return totals_[sum]; }
    int gamesSince(int sum) const { return draws_ - 1 - lastDraw_[sum]; }
    // The largest games since any sum has reached during the pass.
    int longestWait() const;

private:
    int draws_ = 0;
    std::array<int, SumCount> totals_{};
    std::array<int, SumCount> lastDraw_; // the draw that last had the sum, -1 before any
    int longestWait_ = 0;
};

// The value a ball adds to the sum: a digit its value, any other character or none 0.
inline int sumValue(char ball) { return history::LinePieces::isDigit(ball) ? ball - '0' : 0; }

// The pass over the history: every draw up to the first line without one goes to CountSums;
// the figures go to SumTotals and SumGamesSince only when the whole pass succeeded. A count
// past 32,767 is the "Overflow" error, and then Module1 keeps what it held.
void Sums201017(const QByteArray& historyBytes);
