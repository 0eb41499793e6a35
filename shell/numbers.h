// Number kinds of the system (Integer, Single, Double, Currency); Failure comes with them.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/failure.h"

// Integer: 16-bit signed. Conversion from floating point rounds half to even;
// a result outside -32768..32767 is an Overflow failure.
using Integer = std::int16_t;
Integer toInteger(double value);
Integer checkedInteger(long long value);

// Single precision: a stored float. A finite double outside float range is an Overflow failure.
float toSingle(double value);

// Checked floating point steps of the arithmetic trap.
double checkedDivide(double numerator, double denominator);  // /0 -> DivisionByZero
double checkedFinite(double value);                          // inf / nan -> Overflow
double checkedLog(double value);                             // <= 0 -> InvalidCall
double checkedPow(double base, double exponent);             // non-finite -> Overflow

// The kind decides how many significant digits survive: Single 7, Double 15, Currency 19.
enum class NumKind { Integer, Single, Double, Currency };

// Currency: a 64-bit count of ten-thousandths (exactly four decimals).
class Currency {
  public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t raw) { return Currency(raw); }
    // Rounds to four decimals, a half to the even neighbour; out of range or not finite ->
    // Overflow.
    static Currency fromDouble(double value);
    static Currency fromInt(long long whole);  // Overflow when out of range

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const;

    // Checked arithmetic: out-of-range results are an Overflow failure.
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency operator*(
        Currency other) const;  // exact product rounded to four decimals, ties to even
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

    friend constexpr bool operator==(Currency a, Currency b) { return a.raw_ == b.raw_; }
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.raw_ <=> b.raw_; }

    static constexpr std::int64_t kScale = 10000;

  private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

// Shorthand for tests and literals: money(12.5) == Currency 12.5000.
inline Currency money(double value) {
    return Currency::fromDouble(value);
}
