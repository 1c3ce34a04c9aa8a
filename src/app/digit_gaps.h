#pragma once
#include "app/history_file.h"
#include "app/recent_draws.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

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

// Every pass over the history file, or over its bytes.
void RunDigitPasses();
void RunDigitPassesOver(const QByteArray& historyBytes);

// The main window's figures from one reading of the history: the draws for a strip of `rows`
// rows and the ten digit passes, with the fault the passes met, if any.
struct MainFigures {
    NewestDraws newest;
    std::optional<QString> fault;
};
MainFigures ReadMainFigures(const QByteArray& historyBytes, int rows);

// The same, shown: Track10 fills the strip, then the passes report their fault.
void ReadStripAndDigitGaps(const QByteArray& historyBytes, RecentDrawsDisplay& strip);

// The overdue board: "4 - 23 games", green from 21 games on.
QString BoardCaption(int digit, int games);
inline constexpr int OverdueFrom = 21;
