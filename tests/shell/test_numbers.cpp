// Number kinds: failure texts, checked conversions, the arithmetic trap's steps and Currency.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "shell/numbers.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Currency counts ten-thousandths in a signed 64-bit integer, so these two counts are the ends of
// its range, about 922,337,203,685,477.58 either way.
constexpr std::int64_t kRawMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kRawMin = std::numeric_limits<std::int64_t>::min();

// Runs `step` and returns the kind of the Failure it raised; fails the test if none was raised.
FailureKind failureOf(const std::function<void()>& step) {
    // Only Failure is caught; another exception type passes through and fails the test by itself.
    try {
        step();
    } catch (const Failure& f) {
        return f.kind();
    }
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned. No caller here expects Other, so its comparison fails as well.
    ADD_FAILURE() << "no Failure raised";
    return FailureKind::Other;
}

TEST(NumbersFailure, EachKindCarriesItsUserText) {
    const struct {
        FailureKind kind;
        const char* text;
    } cases[] = {
        {FailureKind::DivisionByZero, "Division by zero"},
        {FailureKind::Overflow, "Overflow"},
        {FailureKind::InvalidCall, "Invalid procedure call"},
        {FailureKind::SubscriptRange, "Subscript out of range"},
        {FailureKind::TypeMismatch, "Type mismatch"},
        {FailureKind::FileNotFound, "File not found"},
        {FailureKind::FileIO, "Device I/O error"},
        {FailureKind::BadFileFormat, "Bad file format"},
        {FailureKind::PrinterError, "Printer not ready"},
    };
    for (const auto& c : cases) {
        // Compares characters, since EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(failureText(c.kind), c.text);
        Failure f(c.kind);
        EXPECT_EQ(f.kind(), c.kind);
        EXPECT_EQ(f.text(), c.text);
    }
    // Text given by the caller replaces the standard wording, while the kind stays as passed.
    Failure own(FailureKind::FileIO, "Input past end of file");
    EXPECT_EQ(own.text(), "Input past end of file");
    EXPECT_EQ(own.kind(), FailureKind::FileIO);
}

TEST(NumbersInteger, RoundsHalfToEvenWithinSixteenBits) {
    // The range applies to the rounded result, not the input: -32768.5 is below the lowest
    // Integer, yet it goes to the even -32768 and is accepted.
    const struct {
        double in;
        Integer out;
    } cases[] = {
        {2.5, 2},         {3.5, 4},           {-2.5, -2},       {-3.5, -4},
        {2.4999, 2},      {-0.5, 0},          {32767.4, 32767}, {-32768.5, -32768},
        {32766.5, 32766}, {-32767.5, -32768}, {1e-300, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(toInteger(c.in), c.out) << c.in;
}

TEST(NumbersInteger, OutOfRangeOrNotFiniteIsOverflow) {
    // At the upper end the tie goes the other way: 32767.5 rounds to the even 32768 and overflows.
    // -32768.51 is past the half, so it becomes -32769.
    for (double v : {32767.5, 32768.0, -32768.51, -40000.0, 1e10, kInf, -kInf, kNaN}) {
        EXPECT_EQ(failureOf([v] { toInteger(v); }), FailureKind::Overflow) << v;
    }
    EXPECT_EQ(checkedInteger(32767), 32767);
    EXPECT_EQ(checkedInteger(-32768), -32768);
    EXPECT_EQ(failureOf([] { checkedInteger(32768); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { checkedInteger(-32769); }), FailureKind::Overflow);
}

TEST(NumbersSingle, FiniteValueBeyondFloatRangeIsOverflow) {
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(-3.0e38), -3.0e38f);
    EXPECT_EQ(toSingle(static_cast<double>(FLT_MAX)), FLT_MAX);
    // Just above the largest float, but still rounding to it.
    EXPECT_EQ(toSingle(static_cast<double>(FLT_MAX) * (1 + 1e-9)), FLT_MAX);
    // Floats next to FLT_MAX are 2^104 apart, so adding 2^103 lands exactly halfway to 2^128. That
    // tie rounds up, out of range, which makes this sum the smallest positive double that must
    // fail.
    for (double v : {3.5e38, -3.5e38, 1e300, static_cast<double>(FLT_MAX) + 0x1p103}) {
        EXPECT_EQ(failureOf([v] { toSingle(v); }), FailureKind::Overflow) << v;
    }
}

TEST(NumbersTrap, CheckedStepsRaiseTheirKinds) {
    EXPECT_EQ(checkedDivide(6, 3), 2);
    EXPECT_EQ(failureOf([] { checkedDivide(1, 0); }), FailureKind::DivisionByZero);
    // Negative zero equals zero, so the divisor test must catch it first; the quotient itself
    // would be NaN, which counts as Overflow.
    EXPECT_EQ(failureOf([] { checkedDivide(0, -0.0); }), FailureKind::DivisionByZero);
    EXPECT_EQ(failureOf([] { checkedDivide(1e308, 1e-10); }), FailureKind::Overflow);

    EXPECT_EQ(checkedFinite(-1.5), -1.5);
    for (double v : {kInf, -kInf, kNaN}) {
        EXPECT_EQ(failureOf([v] { checkedFinite(v); }), FailureKind::Overflow);
    }

    EXPECT_DOUBLE_EQ(checkedLog(std::exp(2.0)), 2.0);
    for (double v : {0.0, -1.0, kNaN}) {
        // NaN is neither above nor below zero, so a plain "less than or equal to zero" test would
        // let it through.
        EXPECT_EQ(failureOf([v] { checkedLog(v); }), FailureKind::InvalidCall) << v;
    }

    EXPECT_EQ(checkedPow(1.2, 0), 1);
    EXPECT_NEAR(checkedPow(1.2, 25), 95.3962166, 1e-6);
    EXPECT_EQ(failureOf([] { checkedPow(10, 400); }), FailureKind::Overflow);
    // One third is not exact in binary, so the power of a negative base is NaN rather than the
    // cube root -2, and NaN is reported as Overflow.
    EXPECT_EQ(failureOf([] { checkedPow(-8, 1.0 / 3); }), FailureKind::Overflow);
    // Zero to a negative power is infinite, and it too counts as Overflow, not as DivisionByZero.
    EXPECT_EQ(failureOf([] { checkedPow(0, -1); }), FailureKind::Overflow);
}

TEST(NumbersCurrency, FromDoubleRoundsOnTheExactBinaryValue) {
    // Each input's exact binary value decides; scaling in double first gets the starred ones wrong.
    const struct {
        double in;
        // Count of ten-thousandths: 12.5 is 125000. For 0.00015 the decimal digits suggest a tie
        // at 1.5, which would go to 2, but the stored double is slightly less, so the count is 1.
        std::int64_t raw;
    } cases[] = {
        {12.5, 125000},
        {0.00005, 1},     // * just above a half
        {0.00025, 3},     // * just above a half
        {0.00035, 3},     // * just below a half
        {0.12345, 1235},  // * just above a half
        {0.00015, 1},     // just below a half
        {2.00005, 20000},
        {0.03125, 312},  // an exact half goes to the even neighbour
        {0.09375, 938},
        {-0.03125, -312},
        {-0.09375, -938},
        {-0.00005, -1},
        {1e-300, 0},
        {922337203685477.0, 9223372036854770000},
        {-922337203685477.5, -9223372036854775000},
    };
    for (const auto& c : cases) EXPECT_EQ(Currency::fromDouble(c.in).raw(), c.raw) << c.in;
    EXPECT_EQ(money(100000), Currency::fromInt(100000));
}

TEST(NumbersCurrency, OutOfRangeIsOverflow) {
    for (double v : {922337203685478.0, -922337203685478.0, 1e300, kInf, -kInf, kNaN}) {
        EXPECT_EQ(failureOf([v] { Currency::fromDouble(v); }), FailureKind::Overflow) << v;
    }
    // The largest whole amount that fits: one more would need the count 9223372036854780000, above
    // the limit of 9223372036854775807.
    EXPECT_EQ(Currency::fromInt(922337203685477).raw(), 9223372036854770000);
    EXPECT_EQ(failureOf([] { Currency::fromInt(922337203685478); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { Currency::fromInt(-922337203685478); }), FailureKind::Overflow);
}

TEST(NumbersCurrency, CheckedSumsDifferencesAndNegation) {
    Currency max = Currency::fromRaw(kRawMax);
    Currency min = Currency::fromRaw(kRawMin);
    Currency tick = Currency::fromRaw(1);
    EXPECT_EQ((money(1.25) + money(2.5)).raw(), 37500);
    EXPECT_EQ((money(1.25) - money(2.5)).raw(), -12500);
    EXPECT_EQ((-money(3)).raw(), -30000);
    EXPECT_EQ((max - max).raw(), 0);
    // The negative side reaches one count further than the positive, so the ends add up to -1, and
    // negating the minimum below has no representable result.
    EXPECT_EQ((min + max).raw(), -1);
    EXPECT_EQ(failureOf([&] { (void)(max + tick); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([&] { (void)(min - tick); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([&] { (void)(-min); }), FailureKind::Overflow);
    Currency sum = money(10);
    sum += money(0.5);
    sum -= money(0.25);
    EXPECT_EQ(sum.raw(), 102500);
    EXPECT_LT(money(-1), money(0.0001));
}

TEST(NumbersCurrency, ProductIsExactThenRoundedHalfToEven) {
    const struct {
        // Each factor is scaled by 10,000, so their product is scaled twice and must be divided by
        // 10,000 once: 15000 * 22500 = 337500000, giving 33750. Rounding happens only in that
        // division.
        std::int64_t a, b, raw;
    } cases[] = {
        {15000, 22500, 33750},  // 1.5 * 2.25 = 3.375
        {1, 5000, 0},           // .0001 * .5 = .00005, a half: to the even 0
        {3, 5000, 2},           // .00015 -> .0002
        {-3, 5000, -2},         // -.00015 -> -.0002
        {1, 5001, 1},           // just over a half
        {-1, 4999, 0},          // just under a half
        // 1,000,000,000 * 100,000: the count product is far beyond 64 bits, the result is not.
        {10000000000000, 1000000000, 1000000000000000000},
        {kRawMax, 10000, kRawMax},  // times one
        {kRawMin, 10000, kRawMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((Currency::fromRaw(c.a) * Currency::fromRaw(c.b)).raw(), c.raw)
            << c.a << " * " << c.b;
    }
    EXPECT_EQ(failureOf([] { (void)(money(1e8) * money(1e8)); }), FailureKind::Overflow);
    // The exact product is one count above the maximum, the same limit that negation meets.
    EXPECT_EQ(failureOf([] { (void)(Currency::fromRaw(kRawMin) * money(-1)); }),
              FailureKind::Overflow);
}

TEST(NumbersCurrency, ToDoubleReadsBackTheSameCount) {
    // The largest count here is about 123 billion units, where doubles lie some 0.000015 apart.
    // That is finer than one ten-thousandth, so rounding finds the same count again.
    for (std::int64_t raw : {0LL, 1LL, -1LL, 125000LL, -9999LL, 1234567890123456LL}) {
        Currency c = Currency::fromRaw(raw);
        EXPECT_EQ(Currency::fromDouble(c.toDouble()), c) << raw;
    }
    EXPECT_EQ(money(0.1).toDouble(), 0.1);
    // Doubles are 0.125 apart at this size, so both sides become 922337203685477.625. Converting
    // that back would overflow, so the round trip above does not hold for the maximum.
    EXPECT_EQ(Currency::fromRaw(kRawMax).toDouble(), 922337203685477.5807);
}

}  // namespace
