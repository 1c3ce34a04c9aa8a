#pragma once
#include "app/app_error.h"
#include <cstdint>

// A 16-bit signed counter: arithmetic that leaves -32768..32767 throws "Overflow" instead of wrapping.
class Int16 {
public:
    constexpr Int16() = default;
    Int16(int v) : v_(checked(v)) {} // NOLINT: counters are assigned from plain ints everywhere

    int value() const { return v_; }
    operator int() const { return v_; } // NOLINT

    Int16& operator=(int v) { v_ = checked(v); return *this; }
    Int16& operator+=(int d) { v_ = checked(int(v_) + d); return *this; }
    Int16& operator-=(int d) { v_ = checked(int(v_) - d); return *this; }
    Int16& operator++() { return *this += 1; }
    Int16& operator--() { return *this -= 1; }

    static constexpr int Min = -32768;
    static constexpr int Max = 32767;

private:
    static int16_t checked(long long v)
    {
        if (v < Min || v > Max)
            throw AppError(QStringLiteral("Overflow"));
        return static_cast<int16_t>(v);
    }
    int16_t v_ = 0;
};
