#include "app/module1.h"
#include "pairs/pair_tracking.h"

#include "app/history_file.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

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

// The passes word for word: each line's pair as text from the draw rule's pieces, compared
// with all 100 labels; for games since, a pair that reads as a number adds 1 to every counter
// and zeroes its own.
struct PlainPass {
    std::array<int, 100> counts{};
    QString lastPair;
};
PlainPass plainPass(const QByteArray& history, PairSide side, CountingProcedure counting)
{
    PlainPass pass;
    const int first = side == PairSide::Front ? 0 : 1;
    history::forEachLineOf(history, [&](int lineNumber, QByteArrayView line) {
        const history::DrawPieces pieces = history::drawPieces(lineNumber, line);
        pass.lastPair = QString::fromLatin1(pieces.ball[first]) + QString::fromLatin1(pieces.ball[first + 1]);
        bool numeric = false;
        pass.lastPair.toDouble(&numeric);
        if (counting == &PairCounter::FBpgames && !numeric)
            return true;
        for (int k = 0; k < 100; ++k) {
            const bool match = std::get<QString>(Module1.PairLabels[k]) == pass.lastPair;
            if (counting == &PairCounter::FBpair)
                pass.counts[k] += match;
            else
                pass.counts[k] = match ? 0 : pass.counts[k] + 1;
        }
        return true;
    });
    return pass;
}

// Mostly draw lines, now and then a hand-edited one of a few characters from digits, blanks,
// quotes and the signs of a number, with CR LF, LF or CR line ends.
QByteArray randomHistory(std::mt19937& random, int lines, int neverDrawnPair = -1)
{
    const QByteArray odd = "0123456789 \".+-ex";
    QByteArray text = "\"";
    for (int i = 0; i < lines; ++i) {
        QByteArray line;
        if (random() % 8 != 0) {
            int draw;
            do
                draw = int(random() % 1000);
            while (draw / 10 == neverDrawnPair || draw % 100 == neverDrawnPair);
            line = QByteArray::number(draw).rightJustified(3, '0');
        } else {
            do {
                line.clear();
                for (int n = int(random() % 7); n > 0; --n)
                    line += odd[random() % odd.size()];
            } while (neverDrawnPair >= 0 && line.contains(QByteArray::number(neverDrawnPair)));
        }
        const char* ends[] = {"\r\n", "\r\n", "\n", "\r"};
        text += line + ends[random() % 4];
    }
    return text + "\"\r\n";
}

TEST_P(PairTracking, RandomHistoriesCountAsThePassesWordForWord)
{
    const PassCase& c = GetParam();
    std::mt19937 random(2012);
    // The last one keeps the pair 37 away for longer than a 16-bit count holds.
    const QByteArray histories[] = {randomHistory(random, 1), randomHistory(random, 200), randomHistory(random, 3000),
                                    randomHistory(random, 40000, 37)};
    for (const QByteArray& history : histories) {
        SCOPED_TRACE(history.size());
        const PlainPass expected = plainPass(history, c.side, c.counting);
        CountPairsOver(history, c.side, c.counting);
        for (int k = 0; k < 100; ++k)
            ASSERT_EQ(Module1.PairCounts[k], Variant(expected.counts[k])) << "element " << k;
        if (&history == &histories[3] && c.counting == &PairCounter::FBpgames)
            EXPECT_GT(expected.counts[pairElement(37)], 32767);
        EXPECT_EQ(Module1.CurrentPair, Variant(expected.lastPair));
        ClearPairCounts();
    }
}

} // namespace
