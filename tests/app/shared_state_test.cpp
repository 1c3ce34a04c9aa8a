/*
 * Checks two shared pieces. Int16 throws AppError "Overflow" instead of wrapping when a value
 * leaves the 16-bit range, and it keeps its old value. Module1Record::reset zeroes every block of
 * the shared record except PairLabels and sets the Variant fields to the integer 0.
 */
#include "app/app_error.h"
#include "app/int16.h"
#include "app/module1.h"

#include <gtest/gtest.h>

TEST(Int16, OverflowIsAnErrorNotAWrap)
{
    Int16 n = 32766;
    ++n;
    EXPECT_EQ(n, 32767);
    EXPECT_THROW(++n, AppError);
    // The failed increment leaves the value at 32767 rather than wrapping it to -32768.
    EXPECT_EQ(n, 32767);
    Int16 m = -32768;
    EXPECT_THROW(--m, AppError);
    // Constructing from an out-of-range value throws in the same way as arithmetic does.
    EXPECT_THROW(Int16(40000), AppError);
    try {
        Int16 k = 32767;
        k += 1;
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Overflow"));
    }
}

TEST(Module1Reset, ClearsEveryBlockButThePairLabels)
{
    Module1Record& m = Module1;
    m = Module1Record{};
    m.HistoryText = QStringLiteral("123\r\n");
    m.BallDigitCounts[2][9] = 4;
    m.CurrentDraw[1] = 7;
    m.HighLightDigit = 5;
    m.BoxedGamesScanned = 12;
    m.CurrentBoxedDraw = QStringLiteral("123");
    m.AllLowStats.GapList = QStringLiteral("3\r\n");
    m.AllLowStats.LongestRun = 2;
    m.DoublesInRow = 3;
    m.BallDigitGaps[9][2] = 30;
    m.CurrentPair = QStringLiteral("12");
    m.PairCounts[99] = 8;
    m.PairLabels[0] = QStringLiteral("99");
    m.SumTotals[27] = 1;
    m.BoxedGamesSince[119] = 2;
    m.DoubGamesSince[89] = 2;
    m.GameRunsTotal = -1;

    m.reset();

    // After the reset, these Variant fields hold an int alternative rather than a string.
    for (const Variant* v : {&m.HistoryText, &m.BoxedGamesScanned, &m.CurrentBoxedDraw, &m.CurrentPair,
                             &m.PairCounts[99], &m.CurrentDoubDraw, &m.DoubGamesScanned}) {
        ASSERT_TRUE(std::holds_alternative<int>(*v));
        EXPECT_EQ(variantText(*v), QStringLiteral("0")); // the integer 0, never ""
    }
    EXPECT_EQ(m.BallDigitCounts[2][9], 0);
    EXPECT_EQ(m.CurrentDraw[1], 0);
    EXPECT_EQ(m.HighLightDigit, 0);
    EXPECT_TRUE(m.AllLowStats.GapList.isEmpty());
    EXPECT_EQ(m.AllLowStats.LongestRun, 0);
    EXPECT_EQ(m.DoublesInRow, 0);
    EXPECT_EQ(m.BallDigitGaps[9][2], 0);
    EXPECT_EQ(m.SumTotals[27], 0);
    EXPECT_EQ(m.BoxedGamesSince[119], 0);
    EXPECT_EQ(m.DoubGamesSince[89], 0);
    EXPECT_EQ(m.GameRunsTotal, 0);
    // PairLabels keeps "99" because the reset leaves the label block alone.
    EXPECT_EQ(variantText(m.PairLabels[0]), QStringLiteral("99"));
}
