#pragma once
#include "app/int16.h"
#include <QString>
#include <array>
#include <variant>

// A field that holds either an integer or a text. Resetting puts the integer 0 in it, not "".
using Variant = std::variant<int, QString>;
QString variantText(const Variant& v);

template <std::size_t N>
using Int16Array = std::array<Int16, N>;

// Statistics of one kind of game (all even, all odd, all high, all low).
struct AllKindStats {
    Int16 Miss;
    QString GapList;
    Int16 Gap;
    Int16 Hits;
    Int16 TotalGames;
    Int16 Average;
    Int16 LastGap;
    Int16 LongestGap;
    Int16 Repeats;
    Int16 Run;
    Int16 LongestRun;
};

// The simulator's own block. It carries its values from run to run and across closings of the
// simulator window; the shared reset never touches it.
struct SimulatorBlock {
    Int16 SimGames;
    Int16 GamesSinceDouble;
    Int16Array<3> SimDraw{};             // [ball 0-2]
    Int16Array<3> RowDigits{};           // [row 0-2]
    Int16Array<10> DoublesInRowCounts{}; // [run length 1-10 at 0-9], 10 = ten or more
    Int16 IsDouble;
    Int16 RunNumber;
    QString NumbersPickedList;
    QString Over400List;
    QString GamesBetweenList;
    Int16 SelectedDigit;
    Int16 AnyPosSince;
    Int16 AnyPosGap;
    Int16 Ball1Since;
    Int16 Ball1Gap;
    Int16 Gaps45Count;
    Int16 Gaps45Sum;
    Int16 SameBall1Count;
    Int16 Ball1Streak;
    Int16 AnyPosStreak;
    Int16 SameAnyPosCount;
    Int16Array<3> PrevSimDraw{}; // [ball 0-2]
    Int16 RepeatFlag;
    Int16 RepeatGames;
    Int16 AllEvenGames;
    Int16 ModeGap;
    Int16 ModeSince;
};

// The shared state of every window, one block per owner, in declaration order.
struct Module1Record {
    // Draw entry and its board
    Variant HistoryText = 0;
    std::array<Int16Array<10>, 3> BallDigitCounts{}; // [ball 0-2][digit]
    Int16Array<3> CurrentDraw{};                     // [ball 0-2]
    Int16 HighLightDigit;
    // Boxed trackers
    Variant BoxedGamesScanned = 0;
    Variant DoubGamesScanned = 0;
    Variant CurrentBoxedDraw = 0;
    // Odd, even, high and low
    AllKindStats AllEvenStats, AllOddStats, AllHighStats, AllLowStats;
    // Simulator, declared apart from its block
    Int16 DoublesInRow;
    // Main window's overdue board
    std::array<Int16Array<3>, 10> BallDigitGaps{}; // [digit][ball 0-2]
    // Pairs
    Variant CurrentPair = 0;
    std::array<Variant, 100> PairCounts{};
    std::array<Variant, 100> PairLabels{}; // filled by the pairs window, never reset
    // Sums
    Int16Array<3> SumDigits{};
    Int16 CurrentSum;
    Int16Array<28> SumTotals{};
    Int16Array<28> SumGamesSince{};
    // Boxed trackers
    Int16Array<120> BoxedGamesSince{};
    Variant CurrentDoubDraw = 0;
    Int16Array<90> DoubGamesSince{};
    // Number frequency
    Int16Array<10> YearSince{};
    Int16Array<10> YearLongest{};
    Int16Array<10> GameRunsSince{};
    Int16Array<10> GameRunsLongest{};
    Int16 GameRunsTotal;
    // Simulator
    SimulatorBlock Simulator;

    // Every field back to 0 / "" / integer 0, except PairLabels and the simulator's block.
    void reset();
};

extern Module1Record Module1;
