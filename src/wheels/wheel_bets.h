#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The five wheels of the wheel window.
enum class WheelKind { FourNumbers, FiveNumbers, SixNumbers, SevenUnmatched, SevenDoubles };

// One bet of a wheel: the drop-down positions (1-7) whose digits it joins, in that order.
struct BetEntry {
    int i, j, k;
    bool operator==(const BetEntry&) const = default;
};

// A wheel: the drop-downs it uses, its bets, and the window's builder and printer of it.
struct Wheel {
    WheelKind kind;
    int digits;          // uses Combo1..Combo<digits>
    const char* builder; // WheelFour, WheelFive, WheelSix, WheelSeven, Doub7
    const char* printer; // PriFour, PriFive, PriSix, PriSeven, PriDou7
};

// The wheels in the order of the window's options.
const std::array<Wheel, 5>& Wheels();
const Wheel& wheelOf(WheelKind kind);

// The wheel's bets: entry n goes to bet box Text<n>.
const std::vector<BetEntry>& WheelBetList(WheelKind kind);
inline int betCount(WheelKind kind) { return int(WheelBetList(kind).size()); }

// The picked digits d1..d7: the drop-downs' texts, empty where nothing is chosen.
using PickedDigits = std::array<QString, 7>;

// The texts of Text1..TextN: each entry's three picked digits joined as they stand,
// empty and repeated ones included.
QStringList buildWheel(WheelKind kind, const PickedDigits& digits);
