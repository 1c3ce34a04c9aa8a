#include "app/module1.h"
#include "pairs/pair_tracking.h"

#include <gtest/gtest.h>
#include <map>

namespace {

struct PassCase {
    const char* name;
    PairSide side;
    CountingProcedure counting;
    std::map<int, int> figures; // pair number -> figure
    int others;                 // every other pair
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

// Hand-edited lines: a blank line, lines of two and of one character (blanks around one),
// a double quote inside a line, and the closing quote.
const QByteArray HandEdited = "\"123\r\n\r\n 45 \r\n7\r\n1\"3\r\n\"\r\n";

class PairTracking : public ::testing::TestWithParam<PassCase> {
protected:
    void SetUp() override
    {
        Module1 = Module1Record{};
        MainFmReady();
    }
};

// Totals count only the pairs of two digits. For games since, every line whose pair reads as
// a number is a game: "12", "45" and "7" on the front, "23" and "5" on the back.
TEST_P(PairTracking, HandEditedLinesCountByTheirPairsOnly)
{
    const PassCase& c = GetParam();
    CountPairsOver(HandEdited, c.side, c.counting);
    for (int p = 0; p < 100; ++p) {
        const auto it = c.figures.find(p);
        EXPECT_EQ(Module1.PairCounts[pairElement(p)], Variant(it == c.figures.end() ? c.others : it->second))
            << "pair " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllOptions, PairTracking,
    ::testing::Values(PassCase{"FrontTotals", PairSide::Front, &PairCounter::FBpair, {{12, 1}, {45, 1}}, 0},
                      PassCase{"BackTotals", PairSide::Back, &PairCounter::FBpair, {{23, 1}}, 0},
                      PassCase{"FrontGamesSince", PairSide::Front, &PairCounter::FBpgames, {{12, 2}, {45, 1}}, 3},
                      PassCase{"BackGamesSince", PairSide::Back, &PairCounter::FBpgames, {{23, 1}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
