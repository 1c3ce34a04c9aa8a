/*
 * Holds the bet lists of the five wheels and turns picked digits into bets. Each list is a
 * sequence of 1-based position triples. Wheels and WheelBetList build their arrays once, as
 * function statics, and index them by the WheelKind's value, so the two arrays must keep the
 * enum's order.
 */
#include "wheels/wheel_bets.h"

namespace {

using BetList = std::vector<BetEntry>;

// U(n): every i < j < k, the entry ijk.
BetList unmatched(int n)
{
    BetList list;
    // For n = 5 this gives 10 entries, from 123 to 345.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            for (int k = j + 1; k <= n; ++k)
                list.push_back({i, j, k});
    return list;
}

// A(n): every i < j, the higher position doubled (ijj); B(n): the same pairs, the lower doubled (jii).
enum class Doubled { Higher, Lower };
BetList doubledPairs(int n, Doubled doubled)
{
    BetList list;
    // For n = 5 each of A and B has 10 entries, so the five-number wheel lists 10 + 10 + 10 = 30
    // bets.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            list.push_back(doubled == Doubled::Higher ? BetEntry{i, j, j} : BetEntry{j, i, i});
    return list;
}

// D7: for each i, every other j, the entry ijj.
BetList allDoubles7()
{
    BetList list;
    // Each of the 7 positions is paired with the 6 others, giving 42 entries.
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j)
            if (j != i)
                list.push_back({i, j, j});
    return list;
}

BetList joined(std::initializer_list<BetList> blocks)
{
    BetList list;
    for (const BetList& block : blocks)
        list.insert(list.end(), block.begin(), block.end());
    return list;
}

// The four-number wheel has its own order for the pairs without position 1.
const BetList FourNumbersList = {{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}, {1, 2, 2}, {1, 3, 3},
                                 {1, 4, 4}, {2, 2, 3}, {2, 2, 4}, {3, 3, 4}, {2, 1, 1}, {3, 1, 1},
                                 {4, 1, 1}, {3, 3, 2}, {4, 4, 2}, {4, 4, 3}};

} // namespace

const std::array<Wheel, 5>& Wheels()
{
    static const std::array<Wheel, 5> wheels = {{
        {WheelKind::FourNumbers, 4, "WheelFour", "PriFour"},
        {WheelKind::FiveNumbers, 5, "WheelFive", "PriFive"},
        {WheelKind::SixNumbers, 6, "WheelSix", "PriSix"},
        {WheelKind::SevenUnmatched, 7, "WheelSeven", "PriSeven"},
        {WheelKind::SevenDoubles, 7, "Doub7", "PriDou7"},
    }};
    return wheels;
}

const Wheel& wheelOf(WheelKind kind) { return Wheels()[std::size_t(kind)]; }

const std::vector<BetEntry>& WheelBetList(WheelKind kind)
{
    static const std::array<BetList, 5> lists = {
        FourNumbersList,
        joined({unmatched(5), doubledPairs(5, Doubled::Higher), doubledPairs(5, Doubled::Lower)}),
        joined({unmatched(6), doubledPairs(6, Doubled::Higher), doubledPairs(6, Doubled::Lower)}),
        unmatched(7),
        allDoubles7(),
    };
    return lists[std::size_t(kind)];
}

QStringList buildWheel(WheelKind kind, const PickedDigits& digits)
{
    QStringList bets;
    for (const BetEntry& e : WheelBetList(kind))
        bets << digits[std::size_t(e.i - 1)] + digits[std::size_t(e.j - 1)] + digits[std::size_t(e.k - 1)];
    return bets;
}
