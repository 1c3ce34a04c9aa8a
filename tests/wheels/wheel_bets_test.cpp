/*
 * Checks the wheel tables and the text built from them: how many bets each wheel has, whether each
 * is unmatched or doubled, their order, the box texts that buildWheel makes from the picked
 * digits, and how betLines sets bets four to a line. Each bet entry holds three 1-based positions
 * into the picked digits, so entry 123 with picks 9, 1, 5, 0 reads "915".
 */
#include "wheels/bet_printout.h"
#include "wheels/wheel_bets.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Fills the slots in the order given, starting at index 0, so picks({"9", "1"}) puts "9" first;
// slots past the list keep what a default PickedDigits holds.
PickedDigits picks(std::initializer_list<const char*> digits)
{
    PickedDigits d;
    std::size_t i = 0;
    for (const char* digit : digits)
        d[i++] = QString::fromLatin1(digit);
    return d;
}

// Writes the three positions as one number, so i=1, j=2, k=2 gives "122"; positions here are
// single digits, so the text reads as the positions in order.
std::string entryText(const BetEntry& e) { return std::to_string(100 * e.i + 10 * e.j + e.k); }

} // namespace

// Size, kinds of bet and distinct boxed combinations of each wheel.
TEST(WheelBetList, EveryWheelHasItsCountsOfUnmatchedAndDoubledBetsAllDifferentAsBoxedBets)
{
    struct Counts {
        int bets, unmatched, doubled;
    };
    // Unmatched plus doubled always make up the size, e.g. 4 + 12 = 16 for four numbers and 35 + 0
    // for seven unmatched.
    const std::map<WheelKind, Counts> expected = {{WheelKind::FourNumbers, {16, 4, 12}},
                                                  {WheelKind::FiveNumbers, {30, 10, 20}},
                                                  {WheelKind::SixNumbers, {50, 20, 30}},
                                                  {WheelKind::SevenUnmatched, {35, 35, 0}},
                                                  {WheelKind::SevenDoubles, {42, 0, 42}}};
    for (const auto& [kind, counts] : expected) {
        const Wheel& wheel = wheelOf(kind);
        SCOPED_TRACE(wheel.builder);
        EXPECT_EQ(wheel.kind, kind);
        int unmatched = 0, doubled = 0;
        // Bets are compared as multisets, so 122 and 212 count as one box; a set as large as the
        // bet count means no two bets are the same box.
        std::set<std::multiset<int>> boxed;
        for (const BetEntry& e : WheelBetList(kind)) {
            for (int p : {e.i, e.j, e.k})
                EXPECT_TRUE(p >= 1 && p <= wheel.digits) << entryText(e);
            const std::set<int> positions = {e.i, e.j, e.k};
            // A bet with one position three times fails here; two distinct positions count as a
            // double, three as unmatched.
            ASSERT_GE(positions.size(), 2u) << entryText(e);
            (positions.size() == 3 ? unmatched : doubled)++;
            boxed.insert({e.i, e.j, e.k});
        }
        EXPECT_EQ(betCount(kind), counts.bets);
        EXPECT_EQ(unmatched, counts.unmatched);
        EXPECT_EQ(doubled, counts.doubled);
        EXPECT_EQ(int(boxed.size()), counts.bets);
    }
}

// Five numbers: the ten unmatched in rising order, then doubles written single first and pair
// after with the pair higher (122), then those whose single is higher than the pair (211).
TEST(WheelBetList, OrderOfTheFiveAndSixNumberBlocks)
{
    QStringList five;
    for (const BetEntry& e : WheelBetList(WheelKind::FiveNumbers))
        five << QString::fromStdString(entryText(e));
    EXPECT_EQ(five.join(' '), QStringLiteral("123 124 125 134 135 145 234 235 245 345 "
                                             "122 133 144 155 233 244 255 344 355 455 "
                                             "211 311 411 511 322 422 522 433 533 544"));
    const auto& six = WheelBetList(WheelKind::SixNumbers);
    // Six numbers has 20 unmatched bets, so index 20 opens the doubles; 15 of the 122 kind follow,
    // so index 35 opens the 211 kind and index 49, the last, is 655.
    EXPECT_EQ(entryText(six[20]), "122");
    EXPECT_EQ(entryText(six[35]), "211");
    EXPECT_EQ(entryText(six[49]), "655");
}

TEST(BuildWheel, BoxesFromTheDropDownsTexts)
{
    struct Case {
        const char* what;
        WheelKind kind;
        PickedDigits digits;
        std::map<int, const char*> boxes; // box number to text
    };
    // An empty drop-down gives an empty digit, so the box leaves it out: with Combo4 unset, 124
    // reads "12" and 443 reads "3". Repeated picks 5, 5, 7, 9 make both 122 and 211 read "555".
    const Case cases[] = {
        {"four numbers 1-4", WheelKind::FourNumbers, picks({"1", "2", "3", "4"}),
         {{1, "123"}, {2, "124"}, {3, "134"}, {4, "234"}, {5, "122"}, {6, "133"}, {7, "144"}, {8, "223"},
          {9, "224"}, {10, "334"}, {11, "211"}, {12, "311"}, {13, "411"}, {14, "332"}, {15, "442"}, {16, "443"}}},
        {"five numbers 1-5", WheelKind::FiveNumbers, picks({"1", "2", "3", "4", "5"}),
         {{10, "345"}, {11, "122"}, {21, "211"}, {30, "544"}}},
        {"seven unmatched 0-6", WheelKind::SevenUnmatched, picks({"0", "1", "2", "3", "4", "5", "6"}),
         {{1, "012"}, {15, "056"}, {35, "456"}}},
        {"seven doubles 0-6", WheelKind::SevenDoubles, picks({"0", "1", "2", "3", "4", "5", "6"}),
         {{1, "011"}, {7, "100"}, {42, "655"}}},
        {"drop-down order", WheelKind::FourNumbers, picks({"9", "1", "5", "0"}), {{1, "915"}}},
        {"Combo4 without a choice", WheelKind::FourNumbers, picks({"1", "2", "3", ""}),
         {{2, "12"}, {7, "1"}, {13, "11"}, {15, "2"}, {16, "3"}}},
        {"repeated digits", WheelKind::FourNumbers, picks({"5", "5", "7", "9"}), {{1, "557"}, {5, "555"}, {11, "555"}}},
        {"the sixth digit is used", WheelKind::SixNumbers, picks({"1", "2", "3", "4", "5", "6"}),
         {{20, "456"}, {50, "655"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList bets = buildWheel(c.kind, c.digits);
        ASSERT_EQ(bets.size(), betCount(c.kind));
        for (const auto& [box, text] : c.boxes)
            EXPECT_EQ(bets[box - 1].toStdString(), text) << "Text" << box;
    }
    // With no digits picked, every box of every wheel is empty.
    for (const Wheel& wheel : Wheels())
        for (const QString& bet : buildWheel(wheel.kind, PickedDigits{}))
            EXPECT_TRUE(bet.isEmpty()) << wheel.builder;
}

TEST(BetLines, FourToALineWithThreeBlanksAndAShorterLast)
{
    // Seven bets give a line of four and a shorter one of three. Five empty bets give three groups
    // of three blanks, nine in all, then an empty line for the fifth.
    EXPECT_EQ(betLines({"1", "2", "3", "4", "5", "6", "7"}), QStringList({"1   2   3   4", "5   6   7"}));
    EXPECT_EQ(betLines({"", "", "", "", ""}), QStringList({"         ", ""}));
}
