#include "stats/kind_games.h"

#include <algorithm>
#include <charconv>
#include <vector>
#include <string>

void FillKindRecord(AllKindStats& r, const int* hits, int hitCount, int draws)
{
    // The pass's steps, draw by draw, change the figures only at the draws of the kind: there a
    // gap ends (the draws since the previous one, or since the start), and a draw that directly
    // follows another of the kind is a repeat that lengthens the run. The first draw is never one.
    r = AllKindStats{};
    r.TotalGames = draws; // first: every other figure is at most this
    std::string gapList;
    gapList.reserve(std::size_t(hitCount) * 4);
    int previous = -1, lastGap = 0, longestGap = 0, repeats = 0, run = 1, longestRun = draws > 0 ? 1 : 0;
    for (int i = 0; i < hitCount; ++i) {
        const int gap = hits[i] - previous - 1;
        char digits[16];
        gapList.append(digits, std::size_t(std::to_chars(digits, digits + sizeof digits, gap).ptr - digits)).append("\r\n");
        const bool repeat = gap == 0 && previous >= 0;
        repeats += repeat;
        run = repeat ? run + 1 : 1;
        longestRun = std::max(longestRun, run);
        lastGap = gap;
        longestGap = std::max(longestGap, gap);
        previous = hits[i];
    }
    const bool newestOfKind = hitCount > 0 && previous == draws - 1;
    r.Miss = newestOfKind ? 0 : 1;
    r.GapList = QString::fromLatin1(gapList.data(), qsizetype(gapList.size()));
    r.Gap = draws - 1 - previous;
    r.Hits = hitCount;
    r.LastGap = lastGap;
    r.LongestGap = longestGap;
    r.Repeats = repeats;
    r.Run = newestOfKind ? run : 1;
    r.LongestRun = longestRun;
}

void RunKindPasses(const QByteArray& historyBytes)
{
    // The kinds whose digit test each character passes: bit k for GameKinds[k]. Only digits pass,
    // so a draw with a missing ball is of no kind.
    std::array<unsigned, 256> passes{};
    for (int d = 0; d < 10; ++d)
        for (std::size_t k = 0; k < GameKinds.size(); ++k)
            if (GameKinds[k].digitTest(d))
                passes[std::size_t('0' + d)] |= 1u << k;
    // Each kind notes the numbers of its draws. Every draw is written in place and kept only
    // when it is of the kind: no branch on random digits.
    constexpr std::size_t kinds = GameKinds.size();
    std::array<std::vector<int>, kinds> hits;
    for (auto& h : hits)
        h.resize(1024);
    std::array<std::size_t, kinds> hitCount{};
    int draws = 0;
    history::forEachLinePieces(historyBytes, [&](int, const history::LinePieces& line) {
        if (!line.holdsDraw())
            return line.ball[0] != '"'; // the closing quote ends the history; other lines are skipped
        const unsigned ofKinds =
            passes[uint8_t(line.ball[0])] & passes[uint8_t(line.ball[1])] & passes[uint8_t(line.ball[2])];
        for (std::size_t k = 0; k < kinds; ++k) {
            hits[k][hitCount[k]] = draws;
            hitCount[k] += ofKinds >> k & 1u;
            if (hitCount[k] == hits[k].size())
                hits[k].resize(2 * hits[k].size());
        }
        ++draws;
        return true;
    });
    for (std::size_t k = 0; k < kinds; ++k)
        FillKindRecord(Module1.*GameKinds[k].record, hits[k].data(), int(hitCount[k]), draws);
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
