#pragma once
#include "app/history_file.h"

#include <array>

// The three balls of a draw line as numbers 0-9; a ball whose character is missing or not a
// digit (a hand-edited line) is NoDigit: it matches no digit and passes no digit test.
inline constexpr int NoDigit = -1;
using DrawDigits = std::array<int, 3>;

inline DrawDigits drawDigits(const history::LinePieces& line)
{
    DrawDigits d;
    for (int ball = 0; ball < 3; ++ball)
        d[ball] = history::LinePieces::isDigit(line.ball[ball]) ? line.ball[ball] - '0' : NoDigit;
    return d;
}
