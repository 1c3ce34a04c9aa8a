#include "stats/kind_games.h"

#include <algorithm>

bool isOfKind(const GameKind& kind, const DrawDigits& digits)
{
    return std::all_of(digits.begin(), digits.end(), [&](int d) { return d != NoDigit && kind.digitTest(d); });
}

void CountKindGame(AllKindStats& r, bool ofKind)
{
    r.TotalGames += 1;
    if (r.Miss == 0 && ofKind) {
        r.Repeats += 1;
        r.Run += 1;
    } else {
        r.Run = 1;
    }
    if (r.Run > r.LongestRun)
        r.LongestRun = r.Run;
    if (ofKind) {
        r.Miss = 0;
        r.GapList += QString::number(r.Gap) + QStringLiteral("\r\n");
        r.Hits += 1;
        r.LastGap = r.Gap;
        r.Gap = 0;
    } else {
        r.Miss = 1;
        r.Gap += 1;
    }
    if (r.LastGap > r.LongestGap)
        r.LongestGap = r.LastGap;
}

void RunKindPasses(const QByteArray& historyBytes)
{
    history::forEachLinePieces(historyBytes, [](int, const history::LinePieces& line) {
        if (!line.holdsDraw())
            return line.ball[0] != '"'; // the closing quote ends the history; other lines are skipped
        const DrawDigits digits = drawDigits(line);
        for (const GameKind& kind : GameKinds)
            CountKindGame(Module1.*kind.record, isOfKind(kind, digits));
        return true;
    });
}

int roundedQuotient(int numerator, int denominator)
{
    const int q = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    return twiceRest > denominator || (twiceRest == denominator && q % 2 != 0) ? q + 1 : q;
}

bool FinishKind(AllKindStats& r)
{
    if (r.TotalGames == 0 || r.Hits == 0)
        return false;
    r.Average = roundedQuotient(r.TotalGames, r.Hits);
    return true;
}
