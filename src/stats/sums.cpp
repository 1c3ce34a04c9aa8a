#include "stats/sums.h"

#include "app/app_error.h"
#include "app/module1.h"

#include <algorithm>

SumCounter::SumCounter() { lastDraw_.fill(-1); }

void SumCounter::CountSums(int currentSum)
{
    // Every other sum's games since grows by one a draw; only the drawn sum's changes here.
    ++totals_[currentSum];
    longestWait_ = std::max(longestWait_, draws_ - 1 - lastDraw_[currentSum]);
    lastDraw_[currentSum] = draws_;
    ++draws_;
}

int SumCounter::longestWait() const
{
    int longest = longestWait_;
    for (int s = 0; s < SumCount; ++s)
        longest = std::max(longest, gamesSince(s));
    return longest;
}

DrawDigits sumDigits(const history::LinePieces& line)
{
    DrawDigits values = drawDigits(line);
    for (int& v : values)
        v = std::max(v, 0);
    return values;
}

void Sums201017(const QByteArray& historyBytes)
{
    SumCounter counter;
    DrawDigits digits{};
    int currentSum = 0;
    history::forEachLinePieces(historyBytes, [&](int, const history::LinePieces& line) {
        digits = sumDigits(line);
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
