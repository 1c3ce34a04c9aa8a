/*
 * Runs the simulator engine without touching any window. SimallDigs10 zeroes the run counters,
 * reads each picker row's digit, validates mode and rows, then plays 7300 games of three balls
 * from a BallSource. playGame updates the block's counters and the run's SimFigures, and calls
 * MixedDigs10, which tests each game against the tracker for the mode from a fixed table. Every
 * text for the window is returned as control-name and text pairs, in writing order;
 * StartSimulation and CountRun are the click's steps before a run.
 */
#include "simulator/simulation.h"

#include <algorithm>

namespace {

// A front pair hit means balls 1 and 2 equal the row 1 and row 2 digits in place, and row 3 is not
// used; the back pair test below uses balls 2 and 3 against rows 2 and 3.
bool FrPairRun(const Int16Array<3>& d, const Int16Array<3>& r) { return d[0] == r[0] && d[1] == r[1]; }
bool BkPairRun(const Int16Array<3>& d, const Int16Array<3>& r) { return d[1] == r[1] && d[2] == r[2]; }

// One of the six orderings of the three row digits.
bool BoxedMix(const Int16Array<3>& d, const Int16Array<3>& r)
{
    // Sorting both triples compares them as multisets: draw 3, 1, 2 against rows 1, 2, 3 sorts to
    // 1, 2, 3 on both sides and hits.
    std::array<int, 3> a{d[0], d[1], d[2]}, b{r[0], r[1], r[2]};
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Row 1's digit twice and row 2's once, in any order.
bool BoxedDoubles(const Int16Array<3>& d, const Int16Array<3>& r)
{
    // Only rows 1 and 2 count: with x = 4, y = 7 the hits are 447, 474 and 744; when x equals y,
    // only x three times hits.
    const int x = r[0], y = r[1];
    return (d[0] == x && d[1] == x && d[2] == y) || (d[0] == x && d[1] == y && d[2] == x)
        || (d[0] == y && d[1] == x && d[2] == x);
}

const ModeTracker Trackers[] = {
    {"FrPairRun", SimMode::FrontPair, &FrPairRun, false},
    {"BkPairRun", SimMode::BackPair, &BkPairRun, false},
    {"BoxedMix", SimMode::MixedBox, &BoxedMix, true},
    {"BoxedDoubles", SimMode::BoxedDoubles, &BoxedDoubles, true},
};

QString line(int n) { return QString::number(n) + QStringLiteral("\r\n"); }

QString drawText(const Int16Array<3>& d)
{
    return QString::number(d[0]) + QString::number(d[1]) + QString::number(d[2]) + QStringLiteral("\r\n");
}

QString number(int n) { return QString::number(n); }
QString name(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

bool isDouble(int a, int b, int c) { return a == b || a == c || b == c; }
bool holds(const Int16Array<3>& d, int digit) { return d[0] == digit || d[1] == digit || d[2] == digit; }

const QString MixedRefusal = QStringLiteral("Pick 3 different numbers no doubles");

// Checks in this order and returns the first message: no mode, then equal row digits for the mixed
// mode, then no digit in row 1 (the 20 readRows leaves). The RowDigits of a row without a tick
// keep their earlier value, and the mixed check reads them as they are.
QString validate(const SimulatorBlock& sim, SimMode mode)
{
    if (mode == SimMode::None)
        return QStringLiteral("Select Front Or Back Pair Mixed Or Doubles");
    const auto& r = sim.RowDigits;
    if (mode == SimMode::MixedBox && (r[0] == r[1] || r[0] == r[2] || r[1] == r[2]))
        return MixedRefusal;
    if (sim.SelectedDigit == 20)
        return QStringLiteral("Select a 1st Digit 0-9 to simulate.");
    return {};
}

// Every counter of the run back to 0; what carries over between runs stays.
void startRun(SimulatorBlock& sim, Int16& doublesInRow)
{
    // GamesSinceDouble, ModeSince, PrevSimDraw, the lists and the doubles-run counts are not reset
    // here, so they go on from the run before.
    for (Int16* field : {&sim.SimGames, &sim.Gaps45Count, &sim.AnyPosSince, &sim.AnyPosGap, &sim.Ball1Since,
                         &sim.Ball1Gap, &sim.Gaps45Sum, &sim.Ball1Streak, &sim.SameBall1Count, &sim.SameAnyPosCount,
                         &sim.AnyPosStreak, &sim.RepeatGames, &sim.RepeatFlag, &sim.AllEvenGames, &sim.IsDouble,
                         &sim.ModeGap})
        *field = 0;
    doublesInRow = 0;
}

ControlWrites runStartTexts()
{
    ControlWrites w;
    for (const char* box : {"Text2", "Text3", "Text4", "Text5"})
        w.push_back({QString::fromLatin1(box), QStringLiteral("0")});
    // Text6 to Text17 are the twelve boxes that resultTexts fills from Gaps45List.
    for (int n = 6; n <= 17; ++n)
        w.push_back({name("Text", n), QString()});
    w.push_back({QStringLiteral("Label6"), QStringLiteral("Count displayed here if more then 12 times")});
    for (const char* box : {"Text20", "Text21", "Text23"})
        w.push_back({QString::fromLatin1(box), QStringLiteral("0")});
    for (const char* box : {"Text25", "Text26", "Text27"})
        w.push_back({QString::fromLatin1(box), QString()});
    return w;
}

void readRows(SimulatorBlock& sim, const RunSettings& settings)
{
    sim.SelectedDigit = 20;
    if (const auto d = rowDigit(settings.rows[0]))
        sim.SelectedDigit = *d;
    for (int row = 0; row < 3; ++row)
        if (const auto d = rowDigit(settings.rows[row]))
            sim.RowDigits[row] = *d;
}

// The figures that a game-by-game display would have written during the run, then the
// after-the-last-game texts in their order.
ControlWrites resultTexts(const SimulatorBlock& sim, const SimFigures& f, SimMode mode)
{
    ControlWrites w;
    w.push_back({QStringLiteral("Text2"), number(f.MostAnyPosGap)});
    w.push_back({QStringLiteral("Text3"), number(f.MostBall1Gap)});
    w.push_back({QStringLiteral("Text4"), number(f.Ball1Hits)});
    for (std::size_t i = 0; i < f.Gaps45List.size(); ++i)
        w.push_back({name("Text", 6 + int(i)), number(f.Gaps45List[i])});
    if (sim.Gaps45Count > 0)
        w.push_back({QStringLiteral("Label10"),
                     QStringLiteral("happened ") + number(sim.Gaps45Count) + QStringLiteral(" times")});
    if (sim.Gaps45Count > 12)
        w.push_back({QStringLiteral("Label6"), QStringLiteral("average calculated 12 times + ") + number(sim.Gaps45Count - 12)});
    w.push_back({QStringLiteral("Text20"), number(f.MostGamesBetweenPicks)});
    w.push_back({QStringLiteral("Text21"), number(sim.AllEvenGames)});
    w.push_back({QStringLiteral("Text23"), number(f.MostGamesBetweenDoubles)});
    w.push_back({QStringLiteral("Text25"), sim.NumbersPickedList});
    w.push_back({QStringLiteral("Text26"), sim.GamesBetweenList});
    if (const ModeTracker* t = trackerOf(mode); t && t->listsOver400)
        w.push_back({QStringLiteral("Text27"), sim.Over400List});

    // Shown with fifteen significant digits; the average divides the sum of every long gap, not
    // only the twelve listed.
    w.push_back({QStringLiteral("Text18"),
                 sim.Gaps45Count > 0 ? QString::number(f.Gaps45Average, 'g', 15) : NoAverageText});
    w.push_back({QStringLiteral("Label1"), QStringLiteral("10 years simulated 7300 games.")});
    w.push_back({QStringLiteral("Label2"), QStringLiteral("Most games before 1st Digit selected picked in any ball postion")});
    w.push_back({QStringLiteral("Label3"), QStringLiteral("Most games before 1st Digit selected picked in 1st ball postion")});
    w.push_back({QStringLiteral("Label4"), QStringLiteral("Total times 1st Digit selected picked in 1st ball postion")});
    w.push_back({QStringLiteral("Label5"), QStringLiteral("45 or more games before 1st Digit selected picked in 1st ball postion")});
    // k from 10 down to 2 writes Label26 down to Label18, from count index k - 1: three in a row
    // reads DoublesInRowCounts[2] into Label19.
    for (int k = 10; k >= 2; --k) {
        const QString head = k == 10 ? QStringLiteral("10 or more") : number(k);
        w.push_back({name("Label", 16 + k), head + QStringLiteral(" doubles in a row drawn ")
                                                 + number(sim.DoublesInRowCounts[std::size_t(k - 1)]) + QStringLiteral(" times")});
    }
    w.push_back({QStringLiteral("Text1"), number(sim.SameBall1Count)});
    w.push_back({QStringLiteral("Text5"), number(sim.SameAnyPosCount)});
    w.push_back({QStringLiteral("Text19"), number(sim.RepeatGames)});
    return w;
}

// One game of the run, after its balls are in SimDraw.
void playGame(SimulatorBlock& sim, Int16& doublesInRow, SimMode mode, SimFigures& f)
{
    ++sim.SimGames;
    // The mode tracker runs first, on this game's balls, before the doubles and digit counters.
    MixedDigs10(sim, mode, f.MostGamesBetweenPicks);

    const int b1 = sim.SimDraw[0], b2 = sim.SimDraw[1], b3 = sim.SimDraw[2];
    const bool dbl = isDouble(b1, b2, b3);
    if (dbl) {
        sim.IsDouble = 1;
        ++doublesInRow;
    } else {
        sim.IsDouble = 0;
        ++sim.GamesSinceDouble;
    }
    // The largest gap is taken before a double resets the count, so the gap that ends in this
    // double still counts.
    if (sim.GamesSinceDouble > f.MostGamesBetweenDoubles)
        f.MostGamesBetweenDoubles = sim.GamesSinceDouble;
    if (dbl)
        sim.GamesSinceDouble = 0;
    // A run of doubles is recorded when a non-double ends it: three doubles then a plain game add
    // 1 to DoublesInRowCounts[2]. Runs of ten or more share index 9, and a single double is not
    // recorded.
    if (!dbl) {
        const int run = doublesInRow;
        if (run >= 2)
            ++sim.DoublesInRowCounts[std::size_t(std::min(run, 10) - 1)];
        doublesInRow = 0;
    }

    const int selected = sim.SelectedDigit;
    const bool anyHit = holds(sim.SimDraw, selected);
    const bool ball1Hit = b1 == selected;
    // The any-position gap is the number of games between hits: hits on games 1 and 5 leave
    // AnyPosSince at 3 on game 5, so the gap is 3.
    if (anyHit)
        sim.AnyPosGap = sim.AnyPosSince;
    if (sim.AnyPosGap > f.MostAnyPosGap)
        f.MostAnyPosGap = sim.AnyPosGap;
    ++sim.AnyPosSince;
    if (b1 % 2 == 0 && b2 % 2 == 0 && b3 % 2 == 0)
        ++sim.AllEvenGames;

    // Ball-1 counting increments before taking the gap, so the gap includes the hitting game: hits
    // on games 1 and 5 give a gap of 4.
    ++sim.Ball1Since;
    if (ball1Hit)
        sim.Ball1Gap = sim.Ball1Since;
    if (sim.Ball1Gap > f.MostBall1Gap)
        f.MostBall1Gap = sim.Ball1Gap;
    const bool longGap = ball1Hit && sim.Ball1Since > 44;
    if (ball1Hit)
        ++f.Ball1Hits;
    if (longGap)
        ++sim.Gaps45Count;

    // A streak counts every game at 2 or more, so three ball-1 hits in a row add 2 to
    // SameBall1Count.
    sim.Ball1Streak = ball1Hit ? sim.Ball1Streak + 1 : 0;
    if (sim.Ball1Streak >= 2)
        ++sim.SameBall1Count;
    sim.AnyPosStreak = anyHit ? sim.AnyPosStreak + 1 : 0;
    if (sim.AnyPosStreak >= 2)
        ++sim.SameAnyPosCount;

    // A repeat is any ball also drawn in the game before; PrevSimDraw then takes this game for the
    // next test.
    const bool repeat = holds(sim.PrevSimDraw, b1) || holds(sim.PrevSimDraw, b2) || holds(sim.PrevSimDraw, b3);
    sim.PrevSimDraw = sim.SimDraw;
    if (repeat)
        ++sim.RepeatGames;
    sim.RepeatFlag = 0;

    if (longGap) {
        if (sim.Gaps45Count <= 12)
            f.Gaps45List.push_back(sim.Ball1Gap);
        sim.Gaps45Sum += sim.Ball1Since;
    }
    // The gaps reset only after every comparison and list above has read them.
    if (ball1Hit) {
        sim.Ball1Gap = 0;
        sim.Ball1Since = 0;
    }
    if (anyHit) {
        sim.AnyPosGap = 0;
        sim.AnyPosSince = 0;
    }
}

} // namespace

std::optional<int> rowDigit(const RowTicks& ticked)
{
    // The 0 box wins over all others, then the highest digit: ticks on 3 and 7 give 7, ticks on 0
    // and 9 give 0.
    if (ticked[0])
        return 0;
    for (int d = 9; d >= 1; --d)
        if (ticked[std::size_t(d)])
            return d;
    return std::nullopt;
}

const ModeTracker* trackerOf(SimMode mode)
{
    for (const ModeTracker& t : Trackers)
        if (t.mode == mode)
            return &t;
    return nullptr;
}

void MixedDigs10(SimulatorBlock& sim, SimMode mode, Int16& mostGap)
{
    const ModeTracker* tracker = trackerOf(mode);
    if (!tracker)
        return;
    const bool hit = tracker->isHit(sim.SimDraw, sim.RowDigits);
    // ModeGap keeps the gap of the latest hit until the next one, so mostGap compares it again on
    // every game in between.
    if (hit)
        sim.ModeGap = sim.ModeSince;
    if (mostGap < sim.ModeGap)
        mostGap = sim.ModeGap;
    if (hit) {
        sim.GamesBetweenList += line(sim.ModeSince);
        sim.NumbersPickedList += drawText(sim.SimDraw);
        // Only the boxed modes list gaps over 400; ModeSince is read here before the reset below.
        if (tracker->listsOver400 && sim.ModeSince > 400)
            sim.Over400List += line(sim.ModeSince);
    }
    // A hit starts the count again; only a game without one can take it past its limit.
    sim.ModeSince = hit ? 0 : sim.ModeSince + 1;
}

ControlWrites StartSimulation(SimulatorBlock& sim, Int16& doublesInRow)
{
    // Empties what startRun keeps, so the lists and doubles-run counts cover the runs from this
    // click on.
    sim.NumbersPickedList.clear();
    sim.Over400List.clear();
    sim.GamesBetweenList.clear();
    sim.DoublesInRowCounts = {};
    ControlWrites w;
    w.push_back({QStringLiteral("Label27"), QStringLiteral("Most games between doubles")});
    for (int k = 2; k <= 9; ++k)
        w.push_back({name("Label", 16 + k), number(k) + QStringLiteral(" in a row never happen")});
    w.push_back({QStringLiteral("Label26"), QStringLiteral("10 or more in a row never happen")});
    w.push_back({QStringLiteral("Text23"), QStringLiteral("0")});
    sim.IsDouble = 0;
    doublesInRow = 0;
    return w;
}

ControlWrite CountRun(SimulatorBlock& sim)
{
    ++sim.RunNumber;
    return {QStringLiteral("Label7"), QStringLiteral("Run # ") + number(sim.RunNumber)};
}

RunResult SimallDigs10(SimulatorBlock& sim, Int16& doublesInRow, const RunSettings& settings, BallSource& balls)
{
    RunResult result;
    // The counters are zeroed and the start texts made before validation, so a refused run still
    // returns them.
    startRun(sim, doublesInRow);
    result.atStart = runStartTexts();
    readRows(sim, settings);
    result.refusal = validate(sim, settings.mode);
    if (!result.refusal.isEmpty())
        return result;

    SimFigures& f = result.figures;
    // SimGames rises in playGame, so the loop plays exactly 7300 games from zero; each game takes
    // balls 1, 2 and 3 in order from the source.
    while (sim.SimGames < GamesPerRun) {
        for (Int16& ball : sim.SimDraw)
            ball = balls.nextBall();
        playGame(sim, doublesInRow, settings.mode, f);
    }
    // With no long gap the average stays 0, and resultTexts shows NoAverageText instead.
    if (sim.Gaps45Count > 0)
        f.Gaps45Average = double(sim.Gaps45Sum) / double(sim.Gaps45Count);
    result.afterRun = resultTexts(sim, f, settings.mode);
    return result;
}
