/*
 * Reads the entry board's one-digit texts and keeps per-ball digit counts in Module1. RecountBoard
 * zeroes the counts and then calls TotBall once per entry of TotBallCounters; each call adds up
 * the board cells holding that entry's digit. DigitTotal adds one digit's counts over the three
 * balls. HighLightMarks tests every digit of each filled row against a walk.
 */
#include "entry/board_figures.h"

#include "app/app_error.h"

int boxDigit(const QString& text)
{
    // "7" gives 7, while "", "12" or "a" throw Type mismatch.
    if (text.size() != 1 || text[0] < QLatin1Char('0') || text[0] > QLatin1Char('9'))
        throw AppError(QStringLiteral("Type mismatch"));
    return text[0].unicode() - '0';
}

void TotBall(const BoardTexts& board, int digit)
{
    // An empty first cell leaves the counts untouched.
    if (board[0][0].isEmpty())
        return;
    for (int ball = 0; ball < 3; ++ball)
        for (int row = 0; row < BoardRows && !board[row][ball].isEmpty(); ++row)
            if (boxDigit(board[row][ball]) == digit)
                ++Module1.BallDigitCounts[ball][digit];
}

void RecountBoard(const BoardTexts& board)
{
    Module1.BallDigitCounts = {};
    for (const DigitCounter& counter : TotBallCounters)
        TotBall(board, counter.digit);
}

int DigitTotal(int digit)
{
    Int16 total = Module1.BallDigitCounts[0][digit];
    total += Module1.BallDigitCounts[1][digit];
    total += Module1.BallDigitCounts[2][digit];
    return total;
}

BoardMarks HighLightMarks(const BoardTexts& board, const HighLightWalk& walk)
{
    BoardMarks marks{};
    // Rows end at the first empty ball-one cell. Every cell in a row before that must hold a
    // digit, or Type mismatch is thrown. Marks for later rows stay false.
    for (int row = 0; row < BoardRows && !board[row][0].isEmpty(); ++row)
        for (int ball = 0; ball < 3; ++ball)
            marks[row][ball] = walk.test(boxDigit(board[row][ball]));
    return marks;
}
