#pragma once
#include "app/module1.h"
#include "simulator/ball_source.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The play mode of a run, from the ticked mode box.
enum class SimMode { None, FrontPair, BackPair, MixedBox, BoxedDoubles };

// A new text for one control of the simulator window, by the control's name.
struct ControlWrite {
    QString control;
    QString text;
};
using ControlWrites = std::vector<ControlWrite>;

// One picker row: ticked[d] for the box of digit d.
using RowTicks = std::array<bool, 10>;

// The digit a row gives: its "0" box when ticked, else its highest ticked digit; none when
// nothing is ticked.
std::optional<int> rowDigit(const RowTicks& ticked);

// What the window's boxes say when a run starts.
struct RunSettings {
    SimMode mode = SimMode::None;
    std::array<RowTicks, 3> rows{};
};

// The figures of one run that have no field in the simulator's block.
struct SimFigures {
    Int16 MostGamesBetweenDoubles;
    Int16 MostAnyPosGap;
    Int16 MostBall1Gap;
    Int16 Ball1Hits;
    std::vector<int> Gaps45List; // the first twelve ball-1 gaps of 45 or more
    double Gaps45Average = 0;
    Int16 MostGamesBetweenPicks; // the mode tracker's largest gap of the run (Text20)
};

// One mode tracker: its hit test of a game against the row digits, and whether it lists the
// gaps over 400 (the boxed modes do).
struct ModeTracker {
    const char* name;
    SimMode mode;
    bool (*isHit)(const Int16Array<3>& draw, const Int16Array<3>& rows);
    bool listsOver400;
};
const ModeTracker* trackerOf(SimMode mode);

// One game's step of the mode tracker of `mode` (nothing for none): reads SimDraw and
// RowDigits, keeps ModeSince and ModeGap, appends to the three lists and keeps the run's
// largest gap in `mostGap`.
void MixedDigs10(SimulatorBlock& sim, SimMode mode, Int16& mostGap);

// The run start of a click on "Start Simulation", before the run is counted: the tracker's
// lists emptied, the doubles-run counts and captions reset. Returns the captions.
ControlWrites StartSimulation(SimulatorBlock& sim, Int16& doublesInRow);

// Counts the run that starts and returns its caption "Run # n". Past 32,767 runs it throws
// "Overflow", so the captions of StartSimulation must be shown before.
ControlWrite CountRun(SimulatorBlock& sim);

// One run of the engine.
struct RunResult {
    ControlWrites atStart;  // the run-start texts, written before the validation
    QString refusal;        // the validation message; empty when the run took place
    ControlWrites afterRun; // the results, in the order they are written
    SimFigures figures;
};
// Validates the settings and, unless it refuses, simulates 7300 games from `balls`, updating
// the block and `doublesInRow`.
RunResult SimallDigs10(SimulatorBlock& sim, Int16& doublesInRow, const RunSettings& settings, BallSource& balls);

constexpr int GamesPerRun = 7300;

// Text18 when the run had no ball-1 gap of 45 or more, so no average.
inline const QString NoAverageText = QStringLiteral("none");
