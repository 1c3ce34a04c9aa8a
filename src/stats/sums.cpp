#include "stats/sums.h"

#include "app/app_error.h"
#include "app/module1.h"

#include <algorithm>

SumCounter::SumCounter() { lastDraw_.fill(-1); }

int SumCounter::longestWait() const
{
    int longest = longestWait_;
    for (int s = 0; s < SumCount; ++s)
        longest = std::max(longest, gamesSince(s));
    return longest;
}

void Sums201017(const QByteArray& historyBytes)
{
    SumCounter counter;
    int digits[3] = {};
    int currentSum = 0;
    history::forEachLinePieces(historyBytes, [&](int, const history::LinePieces& line) {
        for (int ball = 0; ball < 3; ++ball)
            digits[ball] = sumValue(line.ball[ball]);
        if (!line.holdsDraw())
            return false;
        currentSum = digits[0] + digits[1] + digits[2];
        counter.CountSums(currentSum);
        return true;
    });
    // A games since that passed 32,767 on the way fails the pass, even if it came back to 0
    // later; a total past it fails as it is stored.
    if (counter.longestWait() > Int16::Max)
        throw AppError(QStringLiteral("Overflow"));
    Int16Array<SumCount> totals, since;
    for (int s = 0; s < SumCount; ++s) {
        totals[s] = counter.total(s);
        since[s] = counter.gamesSince(s);
    }
    Module1.SumTotals = totals;
    Module1.SumGamesSince = since;
    for (int ball = 0; ball < 3; ++ball)
        Module1.SumDigits[ball] = digits[ball];
    Module1.CurrentSum = currentSum;
}
