#pragma once
#include "app/module1.h"

#include <array>

class PictureBox;

// DrawBallOne..DrawBallThree: one chart routine, each on its own picture with its ball's counts.
struct BallChart {
    const char* name;
    int ball; // 0-2
};
inline constexpr std::array<BallChart, 3> BallCharts{{{"DrawBallOne", 0}, {"DrawBallTwo", 1}, {"DrawBallThree", 2}}};

// Chart coordinates: x from -12 (left) to 12 (right), y from -26 (bottom) to 26 (top).
inline constexpr double ChartLeft = -12, ChartRight = 12, ChartTop = 26, ChartBottom = -26;
// The height of a count (0-25): two units per count above the bottom edge.
constexpr double countLevel(int count) { return ChartBottom + 2 * count; }
// Where digit d's bar stands.
constexpr double digitColumn(int digit) { return -10 + 2 * digit; }

// Draws the chart of one ball's ten digit counts over what the picture holds: the grid of
// the counts 1-25 (10 and 20 green and wider), then a black bar per digit. Never clears.
void DrawBallChart(PictureBox& picture, const Int16Array<10>& counts);
