// Number kinds, their checked conversions and the arithmetic trap's checked steps.
#include "shell/numbers.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Currency::toDouble relies on a long double that holds every 64-bit count exactly.
static_assert(LDBL_MANT_DIG >= 64, "long double must carry a 64-bit mantissa");

constexpr std::int64_t kRawMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kRawMin = std::numeric_limits<std::int64_t>::min();

[[noreturn]] void overflow() {
    throw Failure(FailureKind::Overflow);
}

// Rounds an exact quotient n / d (d > 0) to the nearest integer, a half to the even one.
__int128 divideHalfEven(__int128 n, __int128 d) {
    __int128 q = n / d;
    __int128 r = n % d;  // same sign as n
    __int128 twice = (r < 0 ? -r : r) * 2;
    if (twice > d || (twice == d && (q % 2 != 0))) q += (n < 0) ? -1 : 1;
    return q;
}

}  // namespace

Integer toInteger(double value) {
    if (!std::isfinite(value)) overflow();
    // The default rounding mode sends a half to the even neighbour.
    double rounded = std::nearbyint(value);
    if (rounded < -32768.0 || rounded > 32767.0) overflow();
    return static_cast<Integer>(rounded);
}

Integer checkedInteger(long long value) {
    if (value < -32768 || value > 32767) overflow();
    return static_cast<Integer>(value);
}

float toSingle(double value) {
    // Below FLT_MAX plus half its last unit the value still rounds to FLT_MAX; at it, to infinity.
    constexpr double kLimit = static_cast<double>(FLT_MAX) + 0x1p103;
    if (std::isfinite(value) && std::fabs(value) >= kLimit) overflow();
    return static_cast<float>(value);
}

double checkedDivide(double numerator, double denominator) {
    if (denominator == 0.0) throw Failure(FailureKind::DivisionByZero);
    return checkedFinite(numerator / denominator);
}

double checkedFinite(double value) {
    if (!std::isfinite(value)) overflow();
    return value;
}

double checkedLog(double value) {
    if (!(value > 0.0)) throw Failure(FailureKind::InvalidCall);
    return checkedFinite(std::log(value));
}

double checkedPow(double base, double exponent) {
    return checkedFinite(std::pow(base, exponent));
}

Currency Currency::fromDouble(double value) {
    // The double is exactly mantissa * 2^exponent, so ten thousand times it is
    // mantissa * 625 * 2^(exponent + 4): a product of at most 63 bits, shifted. Rounding that in
    // integers decides every tie on the true value, without a trip through the FPU's modes.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0x7ff) overflow();  // infinity or NaN
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // subnormal
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    const std::uint64_t scaled = mantissa * 625;
    const int shift = exponent + 4;
    constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
    std::uint64_t magnitude = 0;
    if (shift >= 0) {
        if (scaled != 0 && (shift > 63 || scaled > (kTwoTo63 >> shift))) overflow();
        magnitude = scaled << shift;
    } else if (shift > -64) {
        const int dropped = -shift;
        magnitude = scaled >> dropped;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        if (rest > half || (rest == half && (magnitude & 1) != 0)) ++magnitude;
    }
    // Below 2^63 / 2^64 the value is under half a ten-thousandth and the magnitude stays 0.
    if (magnitude > (negative ? kTwoTo63 : kTwoTo63 - 1)) overflow();
    return Currency(static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude));
}

Currency Currency::fromInt(long long whole) {
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(static_cast<std::int64_t>(whole), kScale, &raw)) overflow();
    return Currency(raw);
}

double Currency::toDouble() const {
    // Up to 2^53 the count is exact in a double and one division rounds correctly.
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    if (raw_ >= -kExact && raw_ <= kExact) return static_cast<double>(raw_) / 10000.0;
    return static_cast<double>(static_cast<long double>(raw_) / 10000.0L);
}

Currency Currency::operator+(Currency other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(raw_, other.raw_, &sum)) overflow();
    return Currency(sum);
}

Currency Currency::operator-(Currency other) const {
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(raw_, other.raw_, &diff)) overflow();
    return Currency(diff);
}

Currency Currency::operator-() const {
    if (raw_ == kRawMin) overflow();
    return Currency(-raw_);
}

Currency Currency::operator*(Currency other) const {
    __int128 product = static_cast<__int128>(raw_) * other.raw_;
    __int128 raw = divideHalfEven(product, kScale);
    if (raw > kRawMax || raw < kRawMin) overflow();
    return Currency(static_cast<std::int64_t>(raw));
}
