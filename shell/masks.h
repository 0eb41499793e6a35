// Picture masks ("$#,###,###.00", "#,###.0000%", ...): a value as a text or a table cell.
#pragma once

#include <string>
#include <string_view>

#include "shell/numbers.h"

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
