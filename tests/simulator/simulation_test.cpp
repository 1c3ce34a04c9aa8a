#include "scripted_balls.h"
#include "simulator/simulation.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// A run on a fresh block: row 1 picks `first`, the mode and rows 2 and 3 as given.
class Engine : public ::testing::Test {
protected:
    RunResult run(std::map<int, ScriptedBalls::Game> games, SimMode mode = SimMode::FrontPair, int first = 9,
                  std::optional<int> second = 8, std::optional<int> third = std::nullopt)
    {
        balls.restart(std::move(games));
        RunSettings s;
        s.mode = mode;
        s.rows[0][std::size_t(first)] = true;
        if (second)
            s.rows[1][std::size_t(*second)] = true;
        if (third)
            s.rows[2][std::size_t(*third)] = true;
        StartSimulation(sim, doublesInRow);
        return SimallDigs10(sim, doublesInRow, s, balls);
    }
    // The last text written into `control`.
    static QString shown(const RunResult& r, const QString& control)
    {
        QString text = QStringLiteral("<unwritten>");
        for (const ControlWrites* writes : {&r.atStart, &r.afterRun})
            for (const ControlWrite& w : *writes)
                if (w.control == control)
                    text = w.text;
        return text;
    }
    // Games hitting ball 1 with the digit 9 (no double, nothing of the filler).
    static std::map<int, ScriptedBalls::Game> ball1Hits(std::initializer_list<int> games)
    {
        std::map<int, ScriptedBalls::Game> m;
        for (int g : games)
            m[g] = {9, 7, 8};
        return m;
    }

    SimulatorBlock sim;
    Int16 doublesInRow;
    ScriptedBalls balls;
};

TEST_F(Engine, BallOneAndAnyPositionGapsDifferByOne)
{
    RunResult r = run(ball1Hits({3, 7}));
    EXPECT_TRUE(r.refusal.isEmpty());
    EXPECT_EQ(sim.SimGames, 7300);
    EXPECT_EQ(r.figures.MostBall1Gap, 4);
    EXPECT_EQ(r.figures.MostAnyPosGap, 3);
    EXPECT_EQ(shown(r, "Text4"), "2");
    // No gap of 45 or more: a plain word, not the quotient 0 / 0.
    EXPECT_EQ(shown(r, "Text18"), NoAverageText);
    EXPECT_EQ(shown(r, "Label10"), "<unwritten>");

    r = run(ball1Hits({50}));
    EXPECT_EQ(r.figures.MostBall1Gap, 50);
    EXPECT_EQ(r.figures.MostAnyPosGap, 49);
    EXPECT_EQ(shown(r, "Text6"), "50");
    EXPECT_EQ(shown(r, "Text18"), "50");
    EXPECT_EQ(shown(r, "Label10"), "happened 1 times");
}

TEST_F(Engine, HitsInConsecutiveGamesCountAsSameBallRepeats)
{
    const RunResult r = run(ball1Hits({1, 2, 3}));
    EXPECT_EQ(shown(r, "Text1"), "2");
    EXPECT_EQ(shown(r, "Text5"), "2");
    EXPECT_EQ(r.figures.MostBall1Gap, 1);
}

TEST_F(Engine, GapsOfFortyFiveOrMore)
{
    // Gaps 45 (counted) then 44 (not).
    RunResult r = run(ball1Hits({45, 89}));
    EXPECT_EQ(sim.Gaps45Count, 1);
    EXPECT_EQ(r.figures.Gaps45List, std::vector<int>{45});
    EXPECT_EQ(shown(r, "Text7"), "");

    // Thirteen long gaps: 45..56, then 100. The thirteenth is only counted and averaged.
    int game = 0;
    std::map<int, ScriptedBalls::Game> games;
    for (int i = 0; i < 13; ++i) {
        game += i < 12 ? 45 + i : 100;
        games[game] = {9, 7, 8};
    }
    r = run(games);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(shown(r, QStringLiteral("Text%1").arg(6 + i)), QString::number(45 + i));
    EXPECT_EQ(shown(r, "Label6"), "average calculated 12 times + 1");
    EXPECT_EQ(shown(r, "Label10"), "happened 13 times");
    EXPECT_EQ(shown(r, "Text18"), "54.3076923076923");
}

TEST_F(Engine, RunsOfDoubles)
{
    // Games 10-12 doubles (a triple among them), then a plain game; a lone double at 20; a run
    // still going at the end is not counted.
    const RunResult r = run({{10, {1, 1, 2}}, {11, {7, 7, 7}}, {12, {3, 4, 3}}, {20, {5, 6, 5}},
                             {7299, {0, 0, 1}}, {7300, {0, 1, 1}}});
    EXPECT_EQ(sim.DoublesInRowCounts, (Int16Array<10>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(shown(r, "Label19"), "3 doubles in a row drawn 1 times");
    EXPECT_EQ(shown(r, "Label18"), "2 doubles in a row drawn 0 times");
    EXPECT_EQ(shown(r, "Label26"), "10 or more doubles in a row drawn 0 times");
    EXPECT_EQ(shown(r, "Text23"), "7278"); // games 21..7298
}

TEST_F(Engine, RepeatsCompareWithTheGameBefore)
{
    // At program start the game before is 0 0 0.
    RunResult r = run({{1, {1, 0, 2}}});
    EXPECT_EQ(shown(r, "Text19"), "1");
    r = run({{1, {7, 8, 0}}});
    EXPECT_EQ(shown(r, "Text19"), "0");
    // Across runs: the last game of the run before was 456.
    r = run({{1, {7, 0, 6}}, {2, {8, 9, 8}}});
    EXPECT_EQ(shown(r, "Text19"), "1");
}

TEST_F(Engine, AllEvenGames)
{
    const RunResult r = run({{5, {0, 2, 4}}, {6, {0, 0, 0}}, {7, {0, 2, 5}}});
    EXPECT_EQ(shown(r, "Text21"), "2");
}

TEST_F(Engine, ValidationComesInItsOrderAndUsesTheRowsEarlierDigits)
{
    struct Step {
        SimMode mode;
        std::array<int, 3> rows; // -1: nothing ticked in the row
        const char* message;     // "" when the run takes place
    };
    const Step steps[] = {
        {SimMode::None, {-1, -1, -1}, "Select Front Or Back Pair Mixed Or Doubles"},
        // Row 3 untouched keeps 0 from program start, the digit of row 1.
        {SimMode::MixedBox, {0, 2, -1}, "Pick 3 different numbers no doubles"},
        // Row 1 empty: the distinct test passes on its earlier 0, then the first digit is missing.
        {SimMode::MixedBox, {-1, 2, 3}, "Select a 1st Digit 0-9 to simulate."},
        {SimMode::None, {4, 4, 4}, "Select Front Or Back Pair Mixed Or Doubles"},
        {SimMode::MixedBox, {-1, 5, 5}, "Pick 3 different numbers no doubles"},
        {SimMode::MixedBox, {4, 5, 4}, "Pick 3 different numbers no doubles"},
        {SimMode::MixedBox, {1, 2, 3}, ""},
        {SimMode::BackPair, {1, 7, 7}, ""},
        {SimMode::BoxedDoubles, {3, 3, -1}, ""},
    };
    for (const Step& step : steps) {
        balls.restart({});
        RunSettings s;
        s.mode = step.mode;
        for (int row = 0; row < 3; ++row)
            if (step.rows[std::size_t(row)] >= 0)
                s.rows[std::size_t(row)][std::size_t(step.rows[std::size_t(row)])] = true;
        const int modeSince = sim.ModeSince;
        const RunResult r = SimallDigs10(sim, doublesInRow, s, balls);
        SCOPED_TRACE(step.message);
        EXPECT_EQ(r.refusal, QString::fromLatin1(step.message));
        if (r.refusal.isEmpty())
            continue;
        EXPECT_EQ(sim.SimGames, 0);
        EXPECT_EQ(sim.ModeSince, modeSince);
        EXPECT_TRUE(r.afterRun.empty());
        EXPECT_EQ(shown(r, "Text2"), "0");
        EXPECT_EQ(shown(r, "Text17"), "");
        EXPECT_EQ(shown(r, "Label6"), "Count displayed here if more then 12 times");
    }
}

TEST(PickerRow, ZeroWinsElseTheHighestTickedDigit)
{
    RowTicks row{};
    EXPECT_EQ(rowDigit(row), std::nullopt);
    row[3] = row[7] = true;
    EXPECT_EQ(rowDigit(row), 7);
    row[0] = true;
    EXPECT_EQ(rowDigit(row), 0);
}

// One game of a mode tracker on a block whose ModeSince is `since`: whether it was a hit.
bool trackerHits(SimMode mode, std::array<int, 3> rows, std::array<int, 3> draw, SimulatorBlock& sim, int since = 5)
{
    sim.RowDigits = {rows[0], rows[1], rows[2]};
    sim.SimDraw = {draw[0], draw[1], draw[2]};
    sim.ModeSince = since;
    Int16 most;
    MixedDigs10(sim, mode, most);
    return sim.ModeSince == 0;
}

TEST(ModeTrackers, HitTests)
{
    struct Case {
        SimMode mode;
        std::array<int, 3> rows;
        std::vector<std::array<int, 3>> hits, misses;
    };
    const Case cases[] = {
        {SimMode::FrontPair, {4, 7, 1}, {{4, 7, 0}, {4, 7, 9}}, {{7, 4, 0}, {0, 4, 7}}},
        {SimMode::BackPair, {1, 7, 2}, {{0, 7, 2}, {9, 7, 2}}, {{7, 2, 7}}},
        {SimMode::MixedBox, {1, 2, 3}, {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}}, {{1, 1, 2}}},
        {SimMode::BoxedDoubles, {5, 2, 9}, {{5, 5, 2}, {5, 2, 5}, {2, 5, 5}}, {{5, 2, 2}, {2, 2, 5}, {5, 5, 5}}},
        {SimMode::BoxedDoubles, {5, 5, 0}, {{5, 5, 5}}, {{5, 5, 0}}},
    };
    for (const Case& c : cases) {
        for (const auto& draw : c.hits) {
            SimulatorBlock sim;
            EXPECT_TRUE(trackerHits(c.mode, c.rows, draw, sim)) << draw[0] << draw[1] << draw[2];
            // One line in each list per winning game.
            EXPECT_EQ(sim.GamesBetweenList, "5\r\n");
            EXPECT_EQ(sim.NumbersPickedList.count(QStringLiteral("\r\n")), 1);
        }
        for (const auto& draw : c.misses) {
            SimulatorBlock sim;
            EXPECT_FALSE(trackerHits(c.mode, c.rows, draw, sim)) << draw[0] << draw[1] << draw[2];
            EXPECT_EQ(sim.ModeSince, 6);
            EXPECT_TRUE(sim.NumbersPickedList.isEmpty());
        }
    }
}

TEST(ModeTrackers, ListsAndGapsOverFourHundred)
{
    struct Case {
        SimMode mode;
        int since;
        const char* over400;
    };
    const Case cases[] = {
        {SimMode::MixedBox, 400, ""},
        {SimMode::MixedBox, 401, "401\r\n"},
        {SimMode::BoxedDoubles, 401, "401\r\n"},
        {SimMode::FrontPair, 401, ""},
    };
    for (const Case& c : cases) {
        SimulatorBlock sim;
        const std::array<int, 3> rows = c.mode == SimMode::BoxedDoubles ? std::array<int, 3>{0, 7, 0} : std::array<int, 3>{0, 0, 7};
        ASSERT_TRUE(trackerHits(c.mode, rows, {0, 0, 7}, sim, c.since));
        EXPECT_EQ(sim.NumbersPickedList, "007\r\n");
        EXPECT_EQ(sim.GamesBetweenList, QString::number(c.since) + "\r\n");
        EXPECT_EQ(sim.Over400List, QString::fromLatin1(c.over400));
    }
}

TEST_F(Engine, ModeSinceCarriesIntoTheNextRunAndOnlyAHitResetsIt)
{
    // Front pair 9 8: hits in games 5 and 6 of the first run, none in the second.
    RunResult r = run({{5, {9, 8, 1}}, {6, {9, 8, 2}}});
    EXPECT_EQ(sim.NumbersPickedList, "981\r\n982\r\n");
    EXPECT_EQ(sim.GamesBetweenList, "4\r\n0\r\n");
    EXPECT_EQ(shown(r, "Text25"), "981\r\n982\r\n");
    EXPECT_EQ(shown(r, "Text20"), "4");
    EXPECT_EQ(shown(r, "Text27"), "");
    EXPECT_EQ(sim.ModeSince, 7300 - 6);

    r = run({{3, {9, 8, 0}}});
    EXPECT_EQ(sim.GamesBetweenList, QString::number(7294 + 2) + "\r\n");
    EXPECT_EQ(shown(r, "Text20"), "7296");
    EXPECT_EQ(sim.ModeSince, 7297);
}

TEST(SharedReset, LeavesTheSimulatorsBlockAlone)
{
    Module1 = Module1Record{};
    Module1.Simulator.RunNumber = 7;
    Module1.Simulator.ModeSince = 300;
    Module1.Simulator.PrevSimDraw = {4, 5, 6};
    Module1.Simulator.NumbersPickedList = QStringLiteral("123\r\n");
    Module1.DoublesInRow = 2;
    Module1.reset();
    EXPECT_EQ(Module1.Simulator.RunNumber, 7);
    EXPECT_EQ(Module1.Simulator.ModeSince, 300);
    EXPECT_EQ(Module1.Simulator.PrevSimDraw, (Int16Array<3>{4, 5, 6}));
    EXPECT_EQ(Module1.Simulator.NumbersPickedList, QStringLiteral("123\r\n"));
    EXPECT_EQ(Module1.DoublesInRow, 0);
    Module1 = Module1Record{};
}

// A clock that stays on one value for many re-seeds, as a real clock does between ticks.
uint64_t coarseClock()
{
    static uint64_t calls = 0;
    return 1'700'000'000'000'000'000ull + (calls++ / 5000) * 1000;
}
uint64_t stoppedClock() { return 1'700'000'000'000'000'000ull; }

double chiSquare(const std::vector<long>& counts, double expected)
{
    double x = 0;
    for (long c : counts)
        x += (c - expected) * (c - expected) / expected;
    return x;
}

// Each ball uniform over 0-9, and the three balls of a game independent (all 1000 games equally
// likely), with re-seeding before every ball from a clock that hardly moves. The bound lies
// about five standard deviations above the mean of the chi-square.
TEST(Generator, BallsAreUniformAndIndependentDespiteReseeding)
{
    for (ClockMixedGenerator::Clock clock : {&coarseClock, &stoppedClock}) {
        ClockMixedGenerator generator(12345, clock);
        const int games = 30 * GamesPerRun;
        std::array<std::vector<long>, 3> perBall{std::vector<long>(10), std::vector<long>(10), std::vector<long>(10)};
        std::vector<long> perGame(1000);
        for (int g = 0; g < games; ++g) {
            int number = 0;
            for (int b = 0; b < 3; ++b) {
                const int d = generator.nextBall();
                ASSERT_TRUE(d >= 0 && d <= 9);
                ++perBall[std::size_t(b)][std::size_t(d)];
                number = number * 10 + d;
            }
            ++perGame[std::size_t(number)];
        }
        for (const auto& counts : perBall)
            EXPECT_LT(chiSquare(counts, games / 10.0), 9 + 5 * std::sqrt(18.0));
        EXPECT_LT(chiSquare(perGame, games / 1000.0), 999 + 5 * std::sqrt(1998.0));
    }
}

} // namespace
