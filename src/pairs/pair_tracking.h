#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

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
    PairCounter() : elementOfPair_(labelElements()) {} // every counter 0

    // Totals: the counter whose label equals the line's pair grows by 1.
    void FBpair(QByteArrayView currentPair)
    {
        if (const int p = pairNumber(currentPair); p >= 0)
            ++base_[elementOfPair_[p]];
    }
    // Games since: a pair that is not numeric text is no game; otherwise the counter whose
    // label equals it becomes 0 and every other grows by 1.
    void FBpgames(QByteArrayView currentPair)
    {
        const int p = pairNumber(currentPair);
        if (p < 0 && !isNumericText(currentPair))
            return;
        ++games_;
        base_[p < 0 ? NoLabel : elementOfPair_[p]] = -games_;
    }

    std::array<int, 100> counts() const
    {
        std::array<int, 100> counts;
        for (int k = 0; k < 100; ++k)
            counts[k] = base_[k] + games_;
        return counts;
    }

private:
    // The number of a text of two digits, -1 for any other text.
    static int pairNumber(QByteArrayView text)
    {
        if (text.size() != 2)
            return -1;
        const unsigned tens = unsigned(text[0] - '0'), units = unsigned(text[1] - '0');
        return (tens <= 9) & (units <= 9) ? int(10 * tens + units) : -1;
    }

    static bool isNumericText(QByteArrayView text);
    // Matching a pair against the labels as text, once per pass instead of 100 comparisons a line.
    static std::array<uint8_t, 100> labelElements();

    // A line adds to every counter at once by counting games, so a game costs one store, not
    // 100 additions: counter k is base_[k] + games_. Slot NoLabel takes the pairs no label equals.
    static constexpr int NoLabel = 100;
    int games_ = 0; // before base_, where no store into base_ can reach it: it stays in a register
    std::array<int, 101> base_{};
    std::array<uint8_t, 100> elementOfPair_; // pair number -> element of its label, or NoLabel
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
