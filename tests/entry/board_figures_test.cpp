#include "support.h"

#include "app/picture_box.h"
#include "app/ui.h"
#include "entry/ball_chart.h"
#include "entry/board_figures.h"

#include <cmath>

namespace {

// A board of these draws, newest first.
BoardTexts boardOf(const QStringList& draws)
{
    BoardTexts board;
    for (int row = 0; row < draws.size() && row < BoardRows; ++row)
        for (int ball = 0; ball < 3; ++ball)
            board[row][ball] = draws[row].mid(ball, 1);
    return board;
}

int countsSum(int ball)
{
    int sum = 0;
    for (int d = 0; d < 10; ++d)
        sum += Module1.BallDigitCounts[ball][d];
    return sum;
}

} // namespace

TEST(BoardCounts, CountEachColumnDownToItsFirstEmptyBox)
{
    Module1 = Module1Record{};
    RecountBoard(boardOf({"404"}));
    EXPECT_EQ(Module1.BallDigitCounts[0][4], 1);
    EXPECT_EQ(Module1.BallDigitCounts[1][0], 1);
    EXPECT_EQ(Module1.BallDigitCounts[2][4], 1);
    for (int ball = 0; ball < 3; ++ball)
        EXPECT_EQ(countsSum(ball), 1);

    RecountBoard(boardOf({"777"}));
    EXPECT_EQ(DigitTotal(7), 3);
    EXPECT_EQ(DigitTotal(4), 0);

    // 30 draws with the same Ball 2: only the 25 on the board count.
    RecountBoard(boardOf(QStringList(30, QStringLiteral("193"))));
    EXPECT_EQ(Module1.BallDigitCounts[1][9], 25);
    EXPECT_EQ(DigitTotal(1) + DigitTotal(9) + DigitTotal(3), 75);

    // Row 1 empty: nothing is counted, whatever stands below.
    BoardTexts gap = boardOf({"", "123"});
    RecountBoard(gap);
    EXPECT_EQ(countsSum(0) + countsSum(1) + countsSum(2), 0);

    // The counters only add: the recount is what zeroes them.
    TotBall(boardOf({"555"}), 5);
    TotBall(boardOf({"555"}), 5);
    EXPECT_EQ(DigitTotal(5), 6);
}

TEST(BoardHighlights, WalkTheFilledRowsWithEachTest)
{
    const BoardTexts board = boardOf({"505", "123"});
    struct Case {
        const char* walk;
        int digit;
        std::array<bool, 3> row1;
    };
    const Case cases[] = {
        {"HighLight", 5, {true, false, true}},  {"HighLightHigh", 0, {true, false, true}},
        {"HighLightOdd", 0, {true, false, true}}, {"HighLight", 0, {false, true, false}},
        {"HighLightLow", 0, {false, true, false}}, {"HighLightEven", 0, {false, true, false}},
        {"HighLight", 1, {false, false, false}},
    };
    for (const Case& c : cases) {
        Module1.HighLightDigit = c.digit;
        const auto walk = std::find_if(HighLightWalks.begin(), HighLightWalks.end(),
                                       [&](const HighLightWalk& w) { return QLatin1String(w.name) == c.walk; });
        ASSERT_NE(walk, HighLightWalks.end());
        const BoardMarks marks = HighLightMarks(board, *walk);
        EXPECT_EQ(marks[0], c.row1) << c.walk << " " << c.digit;
        EXPECT_EQ(marks[2], (std::array<bool, 3>{})) << "empty rows are never marked";
    }
}

// The chart's picture: its inner area and where a count and a digit's bar fall in it.
class BallChartPixels : public ::testing::Test {
protected:
    PictureBox picture{nullptr, QStringLiteral("Picture1"), twRect(1320, 480, 2415, 3135), colours::White};
    const QImage& image() const { return picture.image(); }
    // Count c stands at y = -26 + 2c of the scale 26 (top) to -26 (bottom).
    int rowOf(int count) const { return int(std::lround((26.0 - count) * image().height() / 26.0)); }
    // Digit d's bar at x = -10 + 2d of the scale -12 (left) to 12 (right).
    int columnOf(int digit) const { return int(std::lround((2.0 + 2 * digit) * image().width() / 24.0)); }
    uint32_t at(int x, int y) const { return bgrOf(image().pixelColor(x, y)); }
};

TEST_F(BallChartPixels, GridLinesAndBarsAtTheirCounts)
{
    ASSERT_EQ(image().size(), QSize(161 - 4, 209 - 4)); // inside the border
    const Int16Array<10> counts{0, 1, 10, 20, 25, 0, 0, 0, 0, 7};
    DrawBallChart(picture, counts);

    const int clearColumn = 3; // left of every bar
    for (int count = 1; count <= 25; ++count)
        EXPECT_EQ(at(clearColumn, rowOf(count)), count % 10 == 0 ? colours::Green : colours::Black) << "grid line " << count;
    EXPECT_EQ(at(clearColumn, 0), colours::White) << "no line on the top edge";
    EXPECT_EQ(at(clearColumn, image().height() - 1), colours::White) << "no line on the bottom edge";
    EXPECT_EQ(at(clearColumn, (rowOf(3) + rowOf(4)) / 2), colours::White) << "between two lines";

    for (int digit = 0; digit < 10; ++digit) {
        const int x = columnOf(digit), n = counts[digit];
        const int aboveTop = (rowOf(n) + rowOf(n + 1)) / 2;
        EXPECT_EQ(at(x, aboveTop), colours::White) << "above the bar of digit " << digit;
        EXPECT_EQ(at(x, image().height() - 1), n > 0 ? colours::Black : colours::White) << "foot of digit " << digit;
        if (n > 0)
            EXPECT_EQ(at(x, rowOf(n)), colours::Black) << "top of digit " << digit << ", over any green line";
    }

    // Drawn again without a clear, a fallen count still shows its old bar.
    Int16Array<10> fallen = counts;
    fallen[9] = 4;
    DrawBallChart(picture, fallen);
    EXPECT_EQ(at(columnOf(9), rowOf(6)), colours::Black);
    picture.clear();
    EXPECT_EQ(image().pixelColor(columnOf(9), rowOf(6)), Qt::white);
}
