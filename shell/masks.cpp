// Picture masks: a value under a mask such as "$#,###,###.00", as a text or a table cell.
#include "shell/masks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/decimal.h"
#include "shell/numtext.h"

namespace {

using decimal::Digits;
using decimal::digitsOf;
using decimal::nonFiniteText;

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
