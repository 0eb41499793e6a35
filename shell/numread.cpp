// Reading numbers as fields and files do.
#include "shell/numread.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The number found at the start of a text by the reading rules.
struct NumberText {
    bool negative = false;
    std::string_view intDigits;
    std::string_view fracDigits;
    int exponent = 0;
    bool exponentD = false;  // written with "D", which the library parser does not know
    std::string_view span;   // from the sign to the last character taken
    bool hasDigits() const { return !intDigits.empty() || !fracDigits.empty(); }
};

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

NumberText scanNumber(std::string_view text) {
    NumberText n;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    std::size_t begin = i;
    if (i < text.size() && text[i] == '-') {
        n.negative = true;
        ++i;
    }
    std::size_t end = skipDigits(text, i);
    n.intDigits = text.substr(i, end - i);
    i = end;
    if (i < text.size() && text[i] == '.') {
        end = skipDigits(text, i + 1);
        n.fracDigits = text.substr(i + 1, end - i - 1);
        i = end;
    }
    if (n.hasDigits() && i < text.size()) {
        char letter = text[i];
        bool isExponent = letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd';
        std::size_t j = i + 1;
        bool minus = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (isExponent && j < text.size() && isDigit(text[j])) {
            end = skipDigits(text, j);
            // Far past any range; the cap only keeps the count from overflowing.
            for (std::size_t k = j; k < end && n.exponent < 100000; ++k) {
                n.exponent = n.exponent * 10 + (text[k] - '0');
            }
            if (minus) n.exponent = -n.exponent;
            n.exponentD = letter == 'D' || letter == 'd';
            i = end;
        }
    }
    n.span = text.substr(begin, i - begin);
    return n;
}

// Decimal places of the number's leading digit: positive means it stands left of the point.
int magnitude(const NumberText& n) {
    std::size_t lead = n.intDigits.find_first_not_of('0');
    if (lead != std::string_view::npos) {
        return static_cast<int>(n.intDigits.size() - lead) + n.exponent;
    }
    std::size_t fracLead = n.fracDigits.find_first_not_of('0');
    if (fracLead == std::string_view::npos) return std::numeric_limits<int>::min();
    return n.exponent - static_cast<int>(fracLead);
}

// Up to 15 digits without an exponent make an integer below 2^53, and a power of ten up to
// 10^22 is exact in a double, so one division gives the correctly rounded value: the same as the
// library parser, without it.
bool exactlyRead(const NumberText& n, double& value) {
    if (n.exponent != 0 || n.intDigits.size() + n.fracDigits.size() > 15) return false;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    for (char c : n.intDigits) digits = digits * 10 + static_cast<unsigned>(c - '0');
    for (char c : n.fracDigits) digits = digits * 10 + static_cast<unsigned>(c - '0');
    value = static_cast<double>(digits) / kPowers[n.fracDigits.size()];
    if (n.negative) value = -value;
    return true;
}

// A number without an exponent and with at most 14 integer digits fits the count in 64 bits
// whatever its decimals, so it is read without the wide arithmetic of the general reader.
bool plainCurrency(const NumberText& n, Currency& value) {
    if (n.exponent != 0 || n.intDigits.size() > 14) return false;
    std::uint64_t raw = 0;
    for (char c : n.intDigits) raw = raw * 10 + static_cast<unsigned>(c - '0');
    const std::size_t kept = std::min<std::size_t>(n.fracDigits.size(), 4);
    for (std::size_t i = 0; i < 4; ++i) {
        raw = raw * 10 + (i < kept ? static_cast<unsigned>(n.fracDigits[i] - '0') : 0);
    }
    if (n.fracDigits.size() > 4) {
        // The first dropped digit decides; a lone 5 goes to the even neighbour.
        const char first = n.fracDigits[4];
        const bool beyond = n.fracDigits.find_first_not_of('0', 5) != std::string_view::npos;
        if (first > '5' || (first == '5' && (beyond || raw % 2 != 0))) ++raw;
    }
    const auto count = static_cast<std::int64_t>(raw);
    value = Currency::fromRaw(n.negative ? -count : count);
    return true;
}

}  // namespace

double readNumber(std::string_view text) {
    NumberText n = scanNumber(text);
    if (!n.hasDigits()) return 0.0;
    if (double exact = 0; exactlyRead(n, exact)) return exact;
    std::string copy;
    std::string_view span = n.span;
    if (n.exponentD) {
        copy.assign(span);
        copy[copy.find_first_of("Dd")] = 'e';
        span = copy;
    }
    double value = 0.0;
    auto res = std::from_chars(span.data(), span.data() + span.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        if (magnitude(n) > 0) throw Failure(FailureKind::Overflow);
        return 0.0;
    }
    return value;
}

Currency readCurrency(std::string_view text) {
    NumberText n = scanNumber(text);
    if (Currency plain; plainCurrency(n, plain)) return plain;
    const int total = static_cast<int>(n.intDigits.size() + n.fracDigits.size());
    auto digit = [&n](int i) {
        auto at = static_cast<std::size_t>(i);
        char c = at < n.intDigits.size() ? n.intDigits[at] : n.fracDigits[at - n.intDigits.size()];
        return c - '0';
    };
    // Digits down to the ten-thousandths are kept, the next one and those after it round.
    const int keep = static_cast<int>(n.intDigits.size()) + n.exponent + 4;
    constexpr __int128 kLimit = static_cast<__int128>(1) << 63;
    __int128 raw = 0;
    for (int i = 0; i < keep; ++i) {
        if (i >= total && raw == 0) break;
        raw = raw * 10 + (i < total ? digit(i) : 0);
        if (raw > kLimit) throw Failure(FailureKind::Overflow);
    }
    if (keep >= 0 && keep < total) {
        int first = digit(keep);
        bool beyond = false;
        for (int i = keep + 1; i < total && !beyond; ++i) beyond = digit(i) != 0;
        if (first > 5 || (first == 5 && (beyond || raw % 2 != 0))) ++raw;
    }
    if (n.negative) raw = -raw;
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < -kLimit) {
        throw Failure(FailureKind::Overflow);
    }
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}
