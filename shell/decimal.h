// A value as its decimal digits, the step shared by the masks and the plain number text;
// included by shell/masks.cpp and shell/numtext.cpp only.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "shell/numbers.h"

namespace decimal {
// Significant digits that survive when a value of a kind becomes text. Integer values are
// rounded to whole numbers first, and 17 digits keep every whole double up to 10^17 exact.
inline int precisionOf(NumKind kind) {
    switch (kind) {
        case NumKind::Integer:
            return 17;
        case NumKind::Single:
            return 7;
        case NumKind::Double:
            return 15;
        case NumKind::Currency:
            return 19;
    }
    return 15;
}

inline char exponentLetter(NumKind kind) {
    return kind == NumKind::Double ? 'D' : 'E';
}

// A value as decimal digits: the digits [0, count) with the decimal point after `point` of them
// (point may be negative or beyond count). No digits at all is zero.
struct Digits {
    std::array<char, 32> buf{};
    int start = 1;  // one free slot in front takes a carry out of the first digit
    int count = 0;
    int point = 0;
    bool negative = false;

    char at(int i) const { return (i >= 0 && i < count) ? buf[start + i] : '0'; }

    void trimLeadingZeros() {
        while (count > 0 && buf[start] == '0') {
            ++start;
            --count;
            --point;
        }
    }
    void trimTrailingZeros() {
        while (count > 0 && buf[start + count - 1] == '0') --count;
    }

    // Keeps `decimals` places; the first dropped digit decides, 5 to 9 carrying upwards.
    void roundToDecimals(int decimals) {
        int keep = point + decimals;
        if (keep >= count) return;
        if (keep < 0) {
            count = 0;
            return;
        }
        bool up = buf[start + keep] >= '5';
        count = keep;
        if (up) {
            int i = count - 1;
            while (i >= 0 && buf[start + i] == '9') buf[start + i--] = '0';
            if (i >= 0) {
                ++buf[start + i];
            } else {
                buf[--start] = '1';
                ++count;
                ++point;
            }
        }
        trimLeadingZeros();
        trimTrailingZeros();
    }
};

// Digits of a finite double at the given number of significant digits.
inline Digits digitsOf(double value, int precision) {
    Digits d;
    d.negative = value < 0;
    std::array<char, 40> text{};
    auto res = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                             std::chars_format::scientific, precision - 1);
    // The text is "d.ddd...e+xx" (or "de+xx" when only one digit is asked for).
    const char* p = text.data();
    for (; p != res.ptr && *p != 'e'; ++p) {
        if (*p != '.') d.buf[d.start + d.count++] = *p;
    }
    int exponent = 0;
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, res.ptr, exponent);
    d.point = exponent + 1;
    d.trimLeadingZeros();
    return d;
}

// "00" to "99", so a count is written two digits at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

inline Digits digitsOf(Currency value) {
    Digits d;
    d.negative = value.raw() < 0;
    auto magnitude = static_cast<std::uint64_t>(value.raw());
    if (d.negative) magnitude = ~magnitude + 1;
    // Written from the end of the buffer leftwards; a zero count leaves no digits at all.
    char* const end = d.buf.data() + d.buf.size();
    char* first = end;
    for (; magnitude >= 100; magnitude /= 100) {
        first -= 2;
        std::copy_n(kDigitPairs.data() + 2 * (magnitude % 100), 2, first);
    }
    if (magnitude >= 10) {
        first -= 2;
        std::copy_n(kDigitPairs.data() + 2 * magnitude, 2, first);
    } else if (magnitude > 0) {
        *--first = static_cast<char>('0' + magnitude);
    }
    d.start = static_cast<int>(first - d.buf.data());
    d.count = static_cast<int>(end - first);
    d.point = d.count - 4;
    return d;
}

inline Digits digitsOf(double value, NumKind kind) {
    if (kind == NumKind::Currency) return digitsOf(Currency::fromDouble(value));
    if (kind == NumKind::Integer) value = std::nearbyint(value);
    return digitsOf(value, precisionOf(kind));
}

// The text shown for a value the arithmetic trap should have stopped.
inline std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

}  // namespace decimal
