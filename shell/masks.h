// Picture masks ("$#,###,###.00", "#,###.0000%", ...) and plain number text.
#pragma once

#include <string>
#include <string_view>

#include "shell/numbers.h"

// The kind decides how many significant digits survive: Single 7, Double 15, Currency 19.
enum class NumKind { Integer, Single, Double, Currency };

// Formats a value under a picture mask, every rule of the system's masks.
std::string formatMask(double value, NumKind kind, std::string_view mask);
std::string formatMask(Currency value, std::string_view mask);
inline std::string formatMask(float value, std::string_view mask) {
    return formatMask(static_cast<double>(value), NumKind::Single, mask);
}
inline std::string formatMask(double value, std::string_view mask) {
    return formatMask(value, NumKind::Double, mask);
}
inline std::string formatMask(int value, std::string_view mask) {
    return formatMask(static_cast<double>(value), NumKind::Integer, mask);
}

// The same text appended to `out` as a table cell: exactly `width` characters, blanks in front
// up to the width and a longer text cut to its first `width` characters.
void appendMask(std::string& out, double value, NumKind kind, std::string_view mask, int width);
void appendMask(std::string& out, Currency value, std::string_view mask, int width);
inline void appendMask(std::string& out, float value, std::string_view mask, int width) {
    appendMask(out, static_cast<double>(value), NumKind::Single, mask, width);
}
inline void appendMask(std::string& out, double value, std::string_view mask, int width) {
    appendMask(out, value, NumKind::Double, mask, width);
}
inline void appendMask(std::string& out, int value, std::string_view mask, int width) {
    appendMask(out, static_cast<double>(value), NumKind::Integer, mask, width);
}

// Plain number text. The message form carries one leading blank for a non-negative number
// (" 12.5", "-3"); the file form has none ("12.5", ".25", "-.5"). Single uses "E" in the
// exponent form, Double "D"; Currency never needs an exponent.
std::string messageText(double value, NumKind kind);
std::string messageText(Currency value);
std::string fileText(double value, NumKind kind);
std::string fileText(Currency value);

// Reads a number as fields and files do: blanks skipped, a leading "-", the leading digits
// with at most one point (a second point ends the number), anything else ends it; "" is 0.
// An exponent as plain text writes it ("1E+20", "1.5D-10") is read too, so that every number
// written to a file reads back. Too large for a double -> Overflow.
double readNumber(std::string_view text);
// The same text read straight into Currency, exactly from its decimal digits (no trip through a
// double), rounded to four decimals with a half to the even neighbour; too large -> Overflow.
Currency readCurrency(std::string_view text);
