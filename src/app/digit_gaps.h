#pragma once
#include "app/history_file.h"

#include <QByteArray>
#include <QString>
#include <array>

// The games since each digit last stood at each ball position, into Module1.BallDigitGaps.
// One pass per digit; the ten share one reading of the file. Lines without a draw are skipped.
struct DigitPass {
    const char* name;
    int digit;
};
inline constexpr std::array<DigitPass, 10> DigitPasses{{{"CheckZeros", 0}, {"CheckOnes", 1}, {"CheckTwos", 2},
                                                        {"CheckThrees", 3}, {"CheckFours", 4}, {"CheckFives", 5},
                                                        {"CheckSixs", 6}, {"CheckSevens", 7}, {"CheckEights", 8},
                                                        {"CheckNines", 9}}};

// Runs every pass over the history file. The counters must be 0 before (ClearAll).
void RunDigitPasses();
void RunDigitPassesOver(const QByteArray& historyBytes);
void RunDigitPassesOver(const std::vector<history::LinePieces>& lines);

// The overdue board: "4 - 23 games", green from 21 games on.
QString BoardCaption(int digit, int games);
inline constexpr int OverdueFrom = 21;
