// Plain number text, as messages and files write numbers.
#include "shell/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "shell/decimal.h"

namespace {

using decimal::Digits;
using decimal::digitsOf;
using decimal::exponentLetter;
using decimal::nonFiniteText;
using decimal::precisionOf;

// The digits stand for 0.DIGITS times ten to `point`: "125" with point 2 is 12.5, and "25" with
// point 0 is .25. Both plainText overloads come here after they have dealt with the leading blank.
void appendPlain(Digits d, int precision, char letter, std::string& out) {
    d.trimTrailingZeros();
    // Zero leaves before the sign is written, so a negative zero also prints as "0".
    if (d.count == 0) {
        out += '0';
        return;
    }
    if (d.negative) out += '-';
    std::string_view digits(d.buf.data() + d.start, static_cast<std::size_t>(d.count));
    int intDigits = std::max(d.point, 0);
    int fracDigits = std::max(0, d.count - d.point);
    // The exponent form is used once either side of the point needs more places than the kind's
    // precision, counting the zeros that would pad it.
    if (intDigits <= precision && fracDigits <= precision) {
        if (d.point <= 0) {
            out += '.';
            // Digits "25" with point -1 need one zero here and give ".025".
            out.append(static_cast<std::size_t>(-d.point), '0');
            out += digits;
        } else if (d.point >= d.count) {
            out += digits;
            out.append(static_cast<std::size_t>(d.point - d.count), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(d.point));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(d.point));
        }
        return;
    }
    out += digits[0];
    if (d.count > 1) {
        out += '.';
        out += digits.substr(1);
    }
    // One digit now stands before the point, so the exponent is one less: "15" with point -9 is
    // written 1.5 with exponent -10.
    int exponent = d.point - 1;
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::array<char, 8> text{};
    auto res = std::to_chars(text.data(), text.data() + text.size(), std::abs(exponent));
    // to_chars writes no terminator, so the text ends at res.ptr and not at the end of the array.
    out.append(text.data(), res.ptr);
}

std::string plainText(double value, NumKind kind, bool message) {
    // Infinities and NaN have no digits to lay out; their text is returned as it is, without the
    // message form's blank.
    if (!std::isfinite(value)) return nonFiniteText(value);
    Digits d = digitsOf(value, kind);
    std::string out;
    // The blank stands where a minus would. A negative value without digits prints as "0", so it
    // gets the blank too.
    if (message && !(d.negative && d.count > 0)) out += ' ';
    appendPlain(d, precisionOf(kind), exponentLetter(kind), out);
    return out;
}

std::string plainText(Currency value, bool message) {
    std::string out;
    if (message && value.raw() >= 0) out += ' ';
    appendPlain(digitsOf(value), precisionOf(NumKind::Currency), 'E', out);
    return out;
}

}  // namespace

std::string messageText(double value, NumKind kind) {
    return plainText(value, kind, true);
}
std::string messageText(Currency value) {
    return plainText(value, true);
}
std::string fileText(double value, NumKind kind) {
    return plainText(value, kind, false);
}
std::string fileText(Currency value) {
    return plainText(value, false);
}
