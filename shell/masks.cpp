// Picture masks, plain number text and the number reader.
#include "shell/masks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Significant digits that survive when a value of a kind becomes text. Integer values are
// rounded to whole numbers first, and 17 digits keep every whole double up to 10^17 exact.
int precisionOf(NumKind kind) {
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

char exponentLetter(NumKind kind) {
    return kind == NumKind::Double ? 'D' : 'E';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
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
Digits digitsOf(double value, int precision) {
    Digits d;
    d.negative = value < 0;
    std::array<char, 40> text{};
    auto res = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                             std::chars_format::scientific, precision - 1);
    // The text is "d.ddd...e+xx" (or "de+xx" when only one digit is asked for).
    const char* p = text.data();
    for (; p != res.ptr && *p != 'e'; ++p) {
        if (isDigit(*p)) d.buf[d.start + d.count++] = *p;
    }
    int exponent = 0;
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, res.ptr, exponent);
    d.point = exponent + 1;
    d.trimLeadingZeros();
    return d;
}

// "00" to "99", so a count is written two digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

Digits digitsOf(Currency value) {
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

Digits digitsOf(double value, NumKind kind) {
    if (kind == NumKind::Currency) return digitsOf(Currency::fromDouble(value));
    if (kind == NumKind::Integer) value = std::nearbyint(value);
    return digitsOf(value, precisionOf(kind));
}

// The text shown for a value the arithmetic trap should have stopped.
std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

// ---- Masks ----

enum class Tok { Digit, Zero, Point, Comma, Percent, Section, Literal, End };

struct Token {
    Tok kind;
    std::string_view text;  // for Literal
};

// The kind of each mask character; a table rather than a switch, as the dispatch on the
// character was most of the cost of formatting a number.
constexpr std::array<Tok, 256> kCharKinds = [] {
    std::array<Tok, 256> kinds{};
    kinds.fill(Tok::Literal);
    kinds['#'] = Tok::Digit;
    kinds['0'] = Tok::Zero;
    kinds['.'] = Tok::Point;
    kinds[','] = Tok::Comma;
    kinds['%'] = Tok::Percent;
    kinds[';'] = Tok::Section;
    return kinds;
}();

[[gnu::always_inline]] inline Token nextToken(std::string_view mask, std::size_t& i) {
    const std::size_t size = mask.size();
    if (i >= size) return {Tok::End, {}};
    const char* at = mask.data() + i++;
    Tok kind = kCharKinds[static_cast<unsigned char>(*at)];
    if (kind != Tok::Literal) return {kind, {}};
    if (*at == '"') {
        std::size_t close = i;
        while (close < size && mask[close] != '"') ++close;
        std::string_view run(at + 1, close - i);
        i = close < size ? close + 1 : size;
        return {Tok::Literal, run};
    }
    if (*at == '\\') {
        std::size_t length = i < size ? 1 : 0;
        i += length;
        return {Tok::Literal, std::string_view(at + 1, length)};
    }
    return {Tok::Literal, std::string_view(at, 1)};
}

bool isPlaceholder(Tok kind) {
    return kind == Tok::Digit || kind == Tok::Zero;
}

// What a mask section asks of the number, gathered before anything is printed.
struct Layout {
    int intCount = 0;   // placeholders before the point
    int minInt = 0;     // integer places always printed (from the first "0" on)
    int fracCount = 0;  // placeholders after the point
    int minFrac = 0;    // decimals always printed (up to the last "0")
    int percent = 0;
    int thousands = 0;  // commas that divide by 1,000
    bool grouping = false;
};

Layout analyse(std::string_view section) {
    Layout lay;
    bool pointSeen = false;
    int firstZero = -1;
    int pendingCommas = 0;
    std::size_t i = 0;
    for (Token t = nextToken(section, i); t.kind != Tok::End; t = nextToken(section, i)) {
        if (pendingCommas > 0 && t.kind != Tok::Comma) {
            if (isPlaceholder(t.kind)) {
                lay.grouping = true;
            } else {
                lay.thousands += pendingCommas;
            }
            pendingCommas = 0;
        }
        switch (t.kind) {
            case Tok::Digit:
            case Tok::Zero:
                if (!pointSeen) {
                    if (t.kind == Tok::Zero && firstZero < 0) firstZero = lay.intCount;
                    ++lay.intCount;
                } else {
                    ++lay.fracCount;
                    if (t.kind == Tok::Zero) lay.minFrac = lay.fracCount;
                }
                break;
            case Tok::Point:
                pointSeen = true;
                break;
            case Tok::Comma:
                // Only a comma after an integer placeholder is special; others print as they are.
                if (!pointSeen && lay.intCount > 0) ++pendingCommas;
                break;
            case Tok::Percent:
                ++lay.percent;
                break;
            default:
                break;
        }
    }
    lay.thousands += pendingCommas;
    lay.minInt = firstZero < 0 ? 0 : lay.intCount - firstZero;
    return lay;
}

// Prints one section; `d` is already scaled and rounded for it. It writes into a buffer sized
// once up front, as appending character by character was most of the cost.
class SectionPrinter {
  public:
    SectionPrinter(const Layout& lay, const Digits& d) : lay_(lay), d_(d) {
        int intDigits = d.count > 0 ? std::max(d.point, 0) : 0;
        printedInt_ = std::max(intDigits, lay.minInt);
        int fracDigits = std::max(0, d.count - d.point);
        printedFrac_ = std::max(lay.minFrac, std::min(lay.fracCount, fracDigits));
    }

    // No mask character prints more than once, so this bounds the text.
    std::size_t maxLength(std::string_view section) const {
        auto digits = static_cast<std::size_t>(printedInt_);
        return section.size() + digits + digits / 3;
    }

    char* print(std::string_view section, char* out) {
        out_ = out;
        std::size_t i = 0;
        for (Token t = nextToken(section, i); t.kind != Tok::End; t = nextToken(section, i)) {
            switch (t.kind) {
                case Tok::Digit:
                case Tok::Zero:
                    pointSeen_ ? fracPlace() : intPlace();
                    break;
                case Tok::Point:
                    if (!pointSeen_ && lay_.intCount == 0) intDigitsDownTo(0);
                    *out_++ = '.';
                    pointSeen_ = true;
                    break;
                case Tok::Comma:
                    if (pointSeen_ || intSeen_ == 0) *out_++ = ',';
                    break;
                case Tok::Percent:
                    *out_++ = '%';
                    break;
                case Tok::Literal:
                    out_ = std::copy(t.text.begin(), t.text.end(), out_);
                    break;
                default:
                    break;
            }
        }
        return out_;
    }

  private:
    // An integer placeholder; the first one also takes every digit the mask has no room for.
    void intPlace() {
        int place = lay_.intCount - 1 - intSeen_;
        if (intSeen_ == 0) intDigitsDownTo(place + 1);
        if (place < printedInt_) intDigit(place);
        ++intSeen_;
    }
    void intDigitsDownTo(int lowest) {
        for (int place = printedInt_ - 1; place >= lowest; --place) intDigit(place);
    }
    void intDigit(int place) {
        *out_++ = d_.at(d_.point - 1 - place);
        if (lay_.grouping && place > 0 && place % 3 == 0) *out_++ = ',';
    }
    void fracPlace() {
        if (fracSeen_ < printedFrac_) *out_++ = d_.at(d_.point + fracSeen_);
        ++fracSeen_;
    }

    const Layout& lay_;
    const Digits& d_;
    char* out_ = nullptr;
    int printedInt_ = 0;
    int printedFrac_ = 0;
    int intSeen_ = 0;
    int fracSeen_ = 0;
    bool pointSeen_ = false;
};

void appendSection(Digits d, std::string_view section, bool withSign, std::string& out) {
    Layout lay = analyse(section);
    // However many "%" a mask holds, the value is taken times 100 once.
    d.point += (lay.percent > 0 ? 2 : 0) - 3 * lay.thousands;
    d.roundToDecimals(lay.fracCount);
    SectionPrinter printer(lay, d);
    const std::size_t begin = out.size();
    out.resize(begin + printer.maxLength(section) + 1);
    char* next = out.data() + begin;
    // No "-" in front of a number that shows nothing but zeros.
    if (withSign && d.count > 0) *next++ = '-';
    next = printer.print(section, next);
    out.resize(static_cast<std::size_t>(next - out.data()));
}

// A one-section mask of the usual shape: literals, the integer placeholders with their grouping
// commas, the point and the decimals, literals again ("$#,###,###.00", "#,###.0000%"). It is
// read in one pass and printed straight into a text of the right length; every other mask
// (sections, quoted or escaped literals, dividing commas, literals among the placeholders) goes
// through the token printer, which prints these the same way.
struct PlainMask {
    Layout lay;
    std::string_view prefix;
    std::string_view suffix;
    bool point = false;
};

bool isPlainLiteral(char c, Tok kind) {
    return (kind == Tok::Literal && c != '"' && c != '\\') || kind == Tok::Percent;
}

bool readPlainMask(std::string_view mask, PlainMask& m) {
    const std::size_t size = mask.size();
    auto kindAt = [&mask](std::size_t i) {
        return kCharKinds[static_cast<unsigned char>(mask[i])];
    };
    std::size_t i = 0;
    for (; i < size && isPlainLiteral(mask[i], kindAt(i)); ++i)
        m.lay.percent += kindAt(i) == Tok::Percent;
    m.prefix = mask.substr(0, i);
    int firstZero = -1;
    bool commaPending = false;
    for (; i < size; ++i) {
        const Tok kind = kindAt(i);
        if (kind == Tok::Comma) {
            if (m.lay.intCount == 0) return false;
            commaPending = true;
            continue;
        }
        if (!isPlaceholder(kind)) break;
        if (kind == Tok::Zero && firstZero < 0) firstZero = m.lay.intCount;
        ++m.lay.intCount;
        m.lay.grouping = m.lay.grouping || commaPending;
        commaPending = false;
    }
    if (commaPending) return false;
    if (i < size && kindAt(i) == Tok::Point) {
        m.point = true;
        for (++i; i < size && isPlaceholder(kindAt(i)); ++i) {
            ++m.lay.fracCount;
            if (kindAt(i) == Tok::Zero) m.lay.minFrac = m.lay.fracCount;
        }
    }
    const std::size_t suffixBegin = i;
    for (; i < size; ++i) {
        if (!isPlainLiteral(mask[i], kindAt(i))) return false;
        m.lay.percent += kindAt(i) == Tok::Percent;
    }
    m.suffix = mask.substr(suffixBegin);
    m.lay.minInt = firstZero < 0 ? 0 : m.lay.intCount - firstZero;
    return m.lay.intCount > 0 || m.point;
}

// Blanks go in front up to `width` as the text is written, so a cell needs no second pass.
void appendPlainMask(Digits d, const PlainMask& m, std::size_t width, std::string& out) {
    const Layout& lay = m.lay;
    if (lay.percent > 0) d.point += 2;
    d.roundToDecimals(lay.fracCount);
    const bool sign = d.negative && d.count > 0;
    const int intDigits = std::max(d.count > 0 ? std::max(d.point, 0) : 0, lay.minInt);
    const int commas = lay.grouping && intDigits > 0 ? (intDigits - 1) / 3 : 0;
    const int fracDigits =
        std::max(lay.minFrac, std::min(lay.fracCount, std::max(0, d.count - d.point)));
    const std::size_t length =
        static_cast<std::size_t>(sign + intDigits + commas) + m.prefix.size() +
        (m.point ? 1 + static_cast<std::size_t>(fracDigits) : 0) + m.suffix.size();
    const std::size_t blanks = width > length ? width - length : 0;
    const std::size_t begin = out.size();
    out.resize(begin + blanks + length);
    char* p = std::fill_n(out.data() + begin, blanks, ' ');
    if (sign) *p++ = '-';
    p = std::copy(m.prefix.begin(), m.prefix.end(), p);
    for (int place = intDigits - 1; place >= 0; --place) {
        *p++ = d.at(d.point - 1 - place);
        if (place % 3 == 0 && place > 0 && lay.grouping) *p++ = ',';
    }
    if (m.point) {
        *p++ = '.';
        for (int i = 0; i < fracDigits; ++i) *p++ = d.at(d.point + i);
    }
    std::copy(m.suffix.begin(), m.suffix.end(), p);
}

// The plain path pads to `width` itself; the others leave that to the caller.
void appendDigits(const Digits& d, std::string_view mask, std::size_t width, std::string& out) {
    if (PlainMask plain; readPlainMask(mask, plain)) return appendPlainMask(d, plain, width, out);
    if (mask.find(';') == std::string_view::npos) return appendSection(d, mask, d.negative, out);
    // Up to three sections: positive; negative; zero. Further ones are ignored.
    std::array<std::string_view, 3> sections{};
    std::size_t sectionCount = 0;
    std::size_t begin = 0;
    std::size_t i = 0;
    while (sectionCount < sections.size()) {
        std::size_t at = i;
        Token t = nextToken(mask, i);
        if (t.kind != Tok::Section && t.kind != Tok::End) continue;
        sections[sectionCount++] = mask.substr(begin, at - begin);
        if (t.kind == Tok::End) break;
        begin = i;
    }

    if (d.count == 0 && sectionCount >= 3 && !sections[2].empty()) {
        return appendSection(d, sections[2], false, out);
    }
    if (d.negative && sectionCount >= 2 && !sections[1].empty()) {
        return appendSection(d, sections[1], false, out);
    }
    appendSection(d, sections[0], d.negative, out);
}

// ---- Plain text ----

void appendPlain(Digits d, int precision, char letter, std::string& out) {
    d.trimTrailingZeros();
    if (d.count == 0) {
        out += '0';
        return;
    }
    if (d.negative) out += '-';
    std::string_view digits(d.buf.data() + d.start, static_cast<std::size_t>(d.count));
    int intDigits = std::max(d.point, 0);
    int fracDigits = std::max(0, d.count - d.point);
    if (intDigits <= precision && fracDigits <= precision) {
        if (d.point <= 0) {
            out += '.';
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
    int exponent = d.point - 1;
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::array<char, 8> text{};
    auto res = std::to_chars(text.data(), text.data() + text.size(), std::abs(exponent));
    out.append(text.data(), res.ptr);
}

std::string plainText(double value, NumKind kind, bool message) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    Digits d = digitsOf(value, kind);
    std::string out;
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

// ---- Reading ----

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

// The text from `begin` on made exactly `width` characters: blanks in front, or cut.
void justify(std::string& out, std::size_t begin, std::size_t width) {
    const std::size_t length = out.size() - begin;
    if (length >= width) {
        out.resize(begin + width);
    } else {
        out.insert(begin, width - length, ' ');
    }
}

void appendMasked(std::string& out, double value, NumKind kind, std::string_view mask,
                  std::size_t width) {
    if (!std::isfinite(value)) {
        out += nonFiniteText(value);
    } else if (mask.empty()) {
        out += fileText(value, kind);
    } else {
        appendDigits(digitsOf(value, kind), mask, width, out);
    }
}

void appendMasked(std::string& out, Currency value, std::string_view mask, std::size_t width) {
    if (mask.empty()) {
        out += fileText(value);
    } else {
        appendDigits(digitsOf(value), mask, width, out);
    }
}

}  // namespace

std::string formatMask(double value, NumKind kind, std::string_view mask) {
    std::string out;
    appendMasked(out, value, kind, mask, 0);
    return out;
}

std::string formatMask(Currency value, std::string_view mask) {
    std::string out;
    appendMasked(out, value, mask, 0);
    return out;
}

void appendMask(std::string& out, double value, NumKind kind, std::string_view mask, int width) {
    if (width <= 0) return;
    const std::size_t begin = out.size();
    const auto w = static_cast<std::size_t>(width);
    appendMasked(out, value, kind, mask, w);
    justify(out, begin, w);
}

void appendMask(std::string& out, Currency value, std::string_view mask, int width) {
    if (width <= 0) return;
    const std::size_t begin = out.size();
    const auto w = static_cast<std::size_t>(width);
    appendMasked(out, value, mask, w);
    justify(out, begin, w);
}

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
