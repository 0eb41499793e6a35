// Currency rounding of doubles compared with the long double rounding it replaced, on millions
// of random values and on every kind of boundary: exact halves, neighbours of the range limits,
// exponent steps, subnormals and values that are not finite.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "shell/numbers.h"

namespace {

// The former rounding: ten thousand times the value in a long double (exact: at most 63
// mantissa bits), rounded by the FPU to the nearest with ties to even. Empty for Overflow.
std::optional<std::int64_t> longDoubleRounding(double value) {
    static_assert(LDBL_MANT_DIG >= 64, "the reference needs a 64-bit long double mantissa");
    if (!std::isfinite(value)) return std::nullopt;
    long double scaled = static_cast<long double>(value) * 10000.0L;
    long double rounded = std::nearbyint(scaled);
    if (rounded < -0x1p63L || rounded >= 0x1p63L) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::optional<std::int64_t> currencyRounding(double value) {
    try {
        return Currency::fromDouble(value).raw();
    } catch (const Failure& failure) {
        if (failure.kind() != FailureKind::Overflow) ADD_FAILURE() << "not Overflow: " << value;
        return std::nullopt;
    }
}

// Compares both roundings over the values, reporting the first few that differ.
class RoundingComparison {
  public:
    void check(double value) {
        ++compared_;
        const auto expected = longDoubleRounding(value);
        const auto got = currencyRounding(value);
        if (expected == got) return;
        if (++differing_ <= 10) {
            ADD_FAILURE() << std::hexfloat << value << std::defaultfloat << " (" << value
                          << "): expected " << (expected ? std::to_string(*expected) : "Overflow")
                          << ", got " << (got ? std::to_string(*got) : "Overflow");
        }
    }
    // Both signs, and the neighbours `steps` units in the last place either side.
    void around(double value, int steps) {
        double up = value;
        double down = value;
        for (int i = 0; i <= steps; ++i) {
            for (double v : {up, down}) {
                check(v);
                check(-v);
            }
            up = std::nextafter(up, std::numeric_limits<double>::infinity());
            down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        }
    }
    long long differing() const { return differing_; }
    long long compared() const { return compared_; }

  private:
    long long compared_ = 0;
    long long differing_ = 0;
};

TEST(CurrencyRounding, SameAsTheLongDoubleRoundingOnRandomValues) {
    RoundingComparison compare;
    std::mt19937_64 random(20261220);
    constexpr int kEach = 500'000;
    for (int i = 0; i < kEach; ++i) {
        // Any sign and mantissa, exponents from the subnormals to a little past the range.
        const std::uint64_t exponent = random() % (1023 + 56);
        const std::uint64_t bits = (random() & 0x800f'ffff'ffff'ffffULL) | (exponent << 52);
        compare.check(std::bit_cast<double>(bits));
    }
    for (int i = 0; i < kEach; ++i) {
        // What the calculators store: singles, and products of two singles (exact in a double).
        const auto a = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        const auto b = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        compare.check(a);
        compare.check(static_cast<double>(a) * b);
    }
    for (int i = 0; i < kEach; ++i) {
        // Near a count and near a half count, at every magnitude of the range: the double nearest
        // to raw / 10000 or to (raw + 1/2) / 10000 lies just off that value.
        const auto raw = static_cast<std::int64_t>(random()) >> (random() % 64);
        compare.check(static_cast<double>(raw) / 10000);
        compare.check((static_cast<double>(raw) + 0.5) / 10000);
    }
    EXPECT_EQ(compare.differing(), 0) << "of " << compare.compared();
}

TEST(CurrencyRounding, SameAsTheLongDoubleRoundingOnBoundaries) {
    RoundingComparison compare;
    // Exact halves: ten thousand times an odd multiple of 1/32 ends in .5, over every magnitude a
    // double holds them at; with their neighbours, just above and below the half.
    std::mt19937_64 random(1994);
    for (int i = 0; i < 100'000; ++i) {
        const std::uint64_t odd = (random() >> (11 + random() % 53)) | 1;
        compare.around(static_cast<double>(odd) / 32, 1);
    }
    // The range's ends: 2^63 ten-thousandths lies between two doubles 1/8 apart.
    constexpr double kLimit = 0x1p63 / 10000;
    compare.around(kLimit, 4000);
    compare.around(0x1p63, 4);
    compare.around(0x1p64, 4);
    // Every exponent step (where the shift of the scaled mantissa changes), both signs.
    for (int e = -1074; e <= 70; ++e) compare.around(std::ldexp(1.0, e), 3);
    for (int e = -1074; e <= 70; ++e) compare.around(std::ldexp(1.5, e), 1);
    // Around the smallest amounts that round away from zero: half a ten-thousandth.
    compare.around(0.00005, 2000);
    compare.around(0.00015, 2000);
    for (double v : {0.0, DBL_MIN, DBL_TRUE_MIN, DBL_MAX}) compare.around(v, 3);
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) compare.check(v);
    EXPECT_EQ(compare.differing(), 0) << "of " << compare.compared();
}

}  // namespace
