/*
 * Hands out the simulator's ball source: a test's source while one is set, otherwise one generator
 * made on first use and kept for the program.
 */
#include "simulator/ball_source.h"

#include <chrono>

uint64_t systemClockTicks()
{
    return uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

namespace {
BallSource* testSource = nullptr;
}

ClockMixedGenerator& simulatorGenerator()
{
    static ClockMixedGenerator generator;
    return generator;
}

BallSource& simulatorBalls() { return testSource ? *testSource : simulatorGenerator(); }

void setSimulatorBallsForTests(BallSource* source) { testSource = source; }
