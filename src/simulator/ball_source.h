#pragma once
#include <cstdint>

// Where the simulator's balls come from. Each ball is a digit 0-9.
class BallSource {
public:
    virtual ~BallSource() = default;
    virtual int nextBall() = 0;
};

// The clock the generator is re-seeded from: nanoseconds of the system clock.
uint64_t systemClockTicks();

// A SplitMix64 generator (a 64-bit state advanced by a fixed odd step and put through a
// 64-bit mixing function). Re-seeding folds the clock into the state, state = mix(state ^ clock),
// rather than replacing it: however often the clock repeats a value, the state moves on, so
// the digits stay uniform and independent. Every ball is drawn right after a re-seed.
class ClockMixedGenerator : public BallSource {
public:
    using Clock = uint64_t (*)();
    explicit ClockMixedGenerator(uint64_t start = 0, Clock clock = systemClockTicks) : state_(start), clock_(clock) {}

    void reseed() { state_ = mix(state_ ^ clock_()); }
    // A uniform value in [0, 1).
    double uniform()
    {
        state_ += Step;
        return double(mix(state_) >> 11) * 0x1.0p-53;
    }
    // Re-seeds, then takes the integer part of ten times a uniform value.
    int nextBall() override
    {
        reseed();
        return int(uniform() * 10.0);
    }

private:
    static constexpr uint64_t Step = 0x9E3779B97F4A7C15ull;
    static uint64_t mix(uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t state_;
    Clock clock_;
};

// The simulator's source for the whole program. Tests put a scripted source in its place
// (nullptr restores the generator).
BallSource& simulatorBalls();
ClockMixedGenerator& simulatorGenerator();
void setSimulatorBallsForTests(BallSource* source);
