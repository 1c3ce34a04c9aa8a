#pragma once
#include "simulator/ball_source.h"

#include <array>
#include <map>

// Balls from a script: the listed games in their places, every other game a filler that holds
// no 9 and no double (123 in odd games, 456 in even ones, so no filler repeats a digit of the
// filler before it). Game numbers count from 1 and start again with restart().
class ScriptedBalls : public BallSource {
public:
    using Game = std::array<int, 3>;
    explicit ScriptedBalls(std::map<int, Game> games = {}) : games_(std::move(games)) {}

    int nextBall() override
    {
        const int game = drawn_ / 3 + 1;
        const int ball = drawn_ % 3;
        ++drawn_;
        const auto it = games_.find(game);
        if (it != games_.end())
            return it->second[std::size_t(ball)];
        return game % 2 == 1 ? 1 + ball : 4 + ball;
    }
    void restart(std::map<int, Game> games)
    {
        games_ = std::move(games);
        drawn_ = 0;
    }

private:
    std::map<int, Game> games_;
    int drawn_ = 0;
};
