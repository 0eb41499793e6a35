// CSV files: writing tables for other programs and reading their rows back.
#include "shell/csv.h"

#include <algorithm>
#include <cstdint>

#include "shell/masks.h"
#include "shell/numread.h"
#include "toolkit/screen.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool needsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

std::string codePointName(char32_t cp) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (int shift = 20; shift >= 0; shift -= 4) {
        const auto nibble = (cp >> shift) & 0xF;
        if (nibble != 0 || !hex.empty() || shift < 16) hex += kHex[nibble];
    }
    return "U+" + hex;
}

// The next code point of a UTF-8 text at `pos` (moved past it); no value for bytes that are
// not UTF-8: a stray or missing continuation byte, an overlong form, a surrogate, or a code
// point beyond U+10FFFF.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[pos]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

// A field's UTF-8 text in the code page; the error names what could not be taken. Only the
// code page's upper half stands for characters beyond ASCII: its lower glyphs are control
// codes in a file.
std::string toCodePage(std::string_view utf8, std::string& error) {
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(utf8);
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> cp = nextCodePoint(utf8, pos);
        if (!cp) {
            error = "the text is not UTF-8";
            return out;
        }
        if (*cp < 0x80) {
            out += static_cast<char>(*cp);
            continue;
        }
        const int byte = tk::unicodeToCp437(*cp);
        if (byte < 0x80) {
            error = "character " + codePointName(*cp) + " is not in the character set";
            return out;
        }
        out += static_cast<char>(byte);
    }
    return out;
}

// Splits the bytes into rows and fields; the raw field bytes are converted once a row ends.
class CsvScanner {
  public:
    explicit CsvScanner(std::string_view bytes) : data_(bytes) {
        if (data_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
    }

    std::vector<CsvRow> rows() {
        std::vector<CsvRow> out;
        bool stopped = false;
        while (pos_ < data_.size() && !stopped) {
            CsvRow row;
            row.line = line_;
            stopped = !scanRow(row);
            out.push_back(std::move(row));
        }
        return out;
    }

  private:
    // CR LF, LF or a lone CR, as the fund file's lines may end.
    bool lineEndAt(std::size_t i) const { return data_[i] == '\n' || data_[i] == '\r'; }
    void skipLineEnd() {
        const bool crLf = data_[pos_] == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n';
        pos_ += crLf ? 2 : 1;
        ++line_;
    }
    // Line ends inside a quoted field, counted as the rows count them.
    static int lineEndsIn(std::string_view text) {
        int ends = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' ||
                (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
                ++ends;
        }
        return ends;
    }
    void skipRestOfLine() {
        while (pos_ < data_.size() && !lineEndAt(pos_)) ++pos_;
        if (pos_ < data_.size()) skipLineEnd();
    }

    // One row up to and past its line end. False when the file cannot be read on from here.
    bool scanRow(CsvRow& row) {
        for (;;) {
            std::string raw;
            if (data_[pos_] == '"') {
                if (!scanQuoted(raw, row)) return false;
            } else if (!scanPlain(raw, row)) {
                skipRestOfLine();
                return true;
            }
            if (row.error.empty()) row.fields.push_back(toCodePage(raw, row.error));
            if (pos_ >= data_.size()) return true;
            if (lineEndAt(pos_)) {
                skipLineEnd();
                return true;
            }
            ++pos_;  // the comma
            if (pos_ >= data_.size()) {
                row.fields.emplace_back();  // "a," at the very end: an empty last field
                return true;
            }
        }
    }

    bool scanQuoted(std::string& raw, CsvRow& row) {
        ++pos_;
        for (;;) {
            const std::size_t quote = data_.find('"', pos_);
            if (quote == std::string_view::npos) {
                row.error = "a quoted field is not closed";
                pos_ = data_.size();
                return false;
            }
            const std::string_view part = data_.substr(pos_, quote - pos_);
            line_ += lineEndsIn(part);
            raw += part;
            pos_ = quote + 1;
            if (pos_ < data_.size() && data_[pos_] == '"') {
                raw += '"';
                ++pos_;
                continue;
            }
            if (pos_ < data_.size() && data_[pos_] != ',' && !lineEndAt(pos_)) {
                row.error = "text follows a closing quote";
                return false;
            }
            return true;
        }
    }

    // False, with the error set, when a quote stands inside the field.
    bool scanPlain(std::string& raw, CsvRow& row) {
        const std::size_t start = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && !lineEndAt(pos_)) {
            if (data_[pos_] == '"') {
                row.error = "a quote stands inside a field without quotes";
                return false;
            }
            ++pos_;
        }
        raw.assign(data_.substr(start, pos_ - start));
        return true;
    }

    std::string_view data_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

std::string zeroMask(int decimals) {
    std::string mask = "0";
    if (decimals > 0) mask.append(".").append(static_cast<std::size_t>(decimals), '0');
    return mask;
}

std::string_view trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Integer digits with or without "," between groups of three; appends the digits.
bool takeIntegerDigits(std::string_view digits, std::string& out) {
    if (digits.find(',') == std::string_view::npos) {
        if (!std::all_of(digits.begin(), digits.end(), isDigit)) return false;
        out += digits;
        return true;
    }
    std::size_t group = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = digits.find(',', start);
        const std::string_view part = digits.substr(start, comma - start);
        const bool sized = group == 0 ? (part.size() >= 1 && part.size() <= 3) : part.size() == 3;
        if (!sized || !std::all_of(part.begin(), part.end(), isDigit)) return false;
        out += part;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
        ++group;
    }
}

}  // namespace

std::string csvField(std::string_view text) {
    std::string utf8 = tk::cp437TextToUtf8(text);
    if (!needsQuotes(utf8)) return utf8;
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string writeCsv(const CsvTable& table) {
    std::string out;
    const auto writeLine = [&out](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += ',';
            out += csvField(fields[i]);
        }
        out += "\r\n";
    };
    writeLine(table.header);
    for (const auto& row : table.rows) writeLine(row);
    return out;
}

// The masks already drop the sign of a value that rounds to nothing.
std::string csvNumber(Currency value, int decimals) {
    return formatMask(value, zeroMask(decimals));
}

std::string csvExactNumber(Currency value, int leastDecimals) {
    std::string text = csvNumber(value, 4);
    const std::size_t point = text.find('.');
    const std::size_t least =
        leastDecimals > 0 ? point + 1 + static_cast<std::size_t>(leastDecimals) : point;
    std::size_t end = text.find_last_not_of('0') + 1;
    if (end == point + 1) end = point;
    text.resize(std::max(end, least));
    return text;
}

std::string csvNumber(double value, NumKind kind, int decimals) {
    return formatMask(value, kind, zeroMask(decimals));
}

std::string csvPercent(double fraction, NumKind kind, int decimals) {
    // The mask's own percent shifts the digits, so they are the screen's to the last one.
    std::string text = formatMask(fraction, kind, zeroMask(decimals) + "%");
    text.pop_back();
    return text;
}

std::vector<CsvRow> readCsv(std::string_view bytes) {
    return CsvScanner(bytes).rows();
}

bool IsCsvFileName(std::string_view name) {
    constexpr std::string_view kSuffix = ".CSV";
    if (name.size() < kSuffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - kSuffix.size());
    return std::equal(tail.begin(), tail.end(), kSuffix.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == b;
    });
}

std::optional<Currency> readCsvNumber(std::string_view text) {
    std::string_view rest = trimmedBlanks(text);
    if (rest.empty()) return Currency{};
    bool negative = false;
    bool sign = false;
    for (int i = 0; i < 2 && !rest.empty(); ++i) {
        if (rest.front() == '-' && !negative) {
            negative = true;
        } else if (rest.front() == '$' && !sign) {
            sign = true;
        } else {
            break;
        }
        rest.remove_prefix(1);
    }
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : rest.substr(point + 1);
    std::string clean = negative ? "-" : "";
    if (!takeIntegerDigits(whole, clean)) return std::nullopt;
    if (!std::all_of(fraction.begin(), fraction.end(), isDigit)) return std::nullopt;
    if (whole.empty() && fraction.empty()) return std::nullopt;
    clean += '.';
    clean += fraction;
    try {
        return readCurrency(clean);
    } catch (const Failure&) {
        return std::nullopt;
    }
}
