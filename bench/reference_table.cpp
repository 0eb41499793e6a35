// The hand-written savings table the calculator benchmarks compare themselves with.
#include "bench/reference_table.h"

#include <cmath>
#include <cstring>

namespace {

// Ten-thousandths, to the nearest (the default rounding mode sends a half to the even one).
long long toCount(double value) {
    return std::llrint(value * 10000.0);
}

// The rounded product is added in double; only what it is stored in is single.
double roundedProduct(float a, float b) {
    // For 1000 and 0.03f the product is just under 30, since 0.03f lies slightly below 0.03; it
    // rounds to 300000 ten-thousandths and gives exactly 30.
    return static_cast<double>(toCount(static_cast<double>(a) * b)) / 10000.0;
}

// A count of ten-thousandths as "#,###,##0.00" right-justified in `width` characters.
char* putAmount(char* out, long long count, int width) {
    const bool negative = count < 0;
    unsigned long long cents = static_cast<unsigned long long>(negative ? -count : count);
    // Rounds to whole cents, a half going up in magnitude: 12349 becomes 123 (1.23) and 12350
    // becomes 124 (1.24).
    cents = (cents + 50) / 100;
    char digits[32];
    // Characters are written from the buffer's end backwards, because the division yields the
    // lowest digit first.
    char* p = digits + sizeof digits;
    *--p = static_cast<char>('0' + cents % 10);
    cents /= 10;
    *--p = static_cast<char>('0' + cents % 10);
    cents /= 10;
    *--p = '.';
    int grouped = 0;
    // Runs at least once, so 5 cents reads 0.05 with its leading zero.
    do {
        // The comma goes in only when another digit follows: 99900 cents gives 999.00, and 123456
        // gives 1,234.56.
        if (grouped == 3) {
            *--p = ',';
            grouped = 0;
        }
        *--p = static_cast<char>('0' + cents % 10);
        cents /= 10;
        ++grouped;
    } while (cents != 0);
    if (negative) *--p = '-';
    const int length = static_cast<int>(digits + sizeof digits - p);
    // An amount longer than the width is not cut; it would push the rest of the row to the right.
    for (int i = length; i < width; ++i) *out++ = ' ';
    std::memcpy(out, p, static_cast<std::size_t>(length));
    return out + length;
}

char* putBlanks(char* out, int count) {
    std::memset(out, ' ', static_cast<std::size_t>(count));
    return out + count;
}

// Writes one row and returns the position after it, where the next begins. With amounts of at most
// 13 characters a row takes 77, line ending included. The year must lie between 1 and 999.
char* putRow(char* out, int year, float invested, float growth, float value) {
    const int yearDigits = year >= 100 ? 3 : year >= 10 ? 2 : 1;
    out = putBlanks(out, 4 - yearDigits);
    for (int i = yearDigits - 1, rest = year; i >= 0; --i, rest /= 10) {
        out[i] = static_cast<char>('0' + rest % 10);
    }
    out = putBlanks(out + yearDigits, 10);
    out = putAmount(out, toCount(invested), 13);
    out = putBlanks(out, 11);
    out = putAmount(out, toCount(growth), 13);
    out = putBlanks(out, 11);
    out = putAmount(out, toCount(value), 13);
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

}  // namespace

std::string_view WorkReferenceTable(ReferenceTable& table) {
    const int years = 100;
    const float first = 1000;
    const float rate = 0.08f;
    const float inflation = 0.03f;
    float saved = 1000;
    // Year 1 invests the plain 1000, so the inflated 1030 is first used in year 2.
    saved = static_cast<float>(static_cast<double>(saved) + roundedProduct(saved, inflation));
    float growth = static_cast<float>(roundedProduct(first, rate));
    float value = static_cast<float>(static_cast<double>(growth) + first);
    char* out = putRow(table.text, 1, first, growth, value);
    // Year 1 ends at 1080, so year 2 earns on 1080 + 1030 = 2110: growth 168.80, value 2278.80.
    float working = static_cast<float>(static_cast<double>(value) + saved);
    for (int year = 2; year <= years; ++year) {
        growth = static_cast<float>(roundedProduct(working, rate));
        value = static_cast<float>(static_cast<double>(working) + growth);
        out = putRow(out, year, saved, growth, value);
        // Raised after the row is written, so the row shows this year's investment and the next
        // working sum takes the new one.
        saved = static_cast<float>(static_cast<double>(saved) + roundedProduct(saved, inflation));
        working = static_cast<float>(static_cast<double>(saved) + value);
    }
    table.length = static_cast<int>(out - table.text);
    // The view points into the caller's table, so it holds only while that table lives and is not
    // worked again.
    return {table.text, static_cast<std::size_t>(table.length)};
}
