#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>

// Front pair: Ball 1 then Ball 2 of a draw; back pair: Ball 2 then Ball 3.
enum class PairSide { Front, Back };

// Element k of PairLabels and PairCounts belongs to the pair 99 - k.
constexpr int pairElement(int pairNumber) { return 99 - pairNumber; }

// Writes PairLabels: element k the two-digit text of 99 - k, "99" down to "00".
void MainFmReady();

// The running counters of one pass, element k for the pair of PairLabels element k. They are
// plain ints: a long history takes a total past 32,767.
class PairCounter {
public:
    PairCounter(); // every counter 0

    // Totals: the counter whose label equals the line's pair grows by 1.
    void FBpair(QByteArrayView currentPair);
    // Games since: a pair that is not numeric text is no game; otherwise the counter whose
    // label equals it becomes 0 and every other grows by 1.
    void FBpgames(QByteArrayView currentPair);

    const std::array<int, 100>& counts() const { return counts_; }

private:
    int elementOf(QByteArrayView pair) const; // -1 when no label equals it

    std::array<int, 100> counts_{};
    std::array<int, 100> elementOfPair_{}; // pair number -> element of its label
};

using CountingProcedure = void (PairCounter::*)(QByteArrayView currentPair);

// One pass over the history: every line's pair (by the draw rule, shorter or empty where the
// line ends first) goes to `counting`, from counters at 0; the figures end in PairCounts and
// the last line's pair in CurrentPair. CountPairs throws when the file can't be read, leaving
// PairCounts as they were.
void CountPairs(PairSide side, CountingProcedure counting);
void CountPairsOver(const QByteArray& historyBytes, PairSide side, CountingProcedure counting);

// Every PairCounts back to the integer 0, as it is between passes.
void ClearPairCounts();
