// Comma-delimited text lines: writing items in file form and reading them back.
#include "shell/delimited.h"

#include "shell/numread.h"
#include "shell/numtext.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

[[noreturn]] void pastEnd() {
    throw Failure(FailureKind::FileIO, "Input past end of file");
}

// A quote or a line end inside a text would split the item when it is read back, so those
// characters are written as an apostrophe and a blank.
void appendQuoted(const std::string& text, std::string& out) {
    out += '"';
    // Each character yields exactly one, so a text keeps its length: 5"x3 becomes 5'x3, and a CR
    // LF pair becomes two blanks.
    for (char c : text) {
        if (c == '"') {
            out += '\'';
        } else if (c == '\r' || c == '\n') {
            out += ' ';
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

DelimitedItem DelimitedItem::ofText(std::string t) {
    DelimitedItem item;
    item.text = std::move(t);
    return item;
}

DelimitedItem DelimitedItem::ofCurrency(Currency c) {
    DelimitedItem item;
    item.kind = Kind::Currency;
    item.currency = c;
    return item;
}

DelimitedItem DelimitedItem::ofInteger(long long n) {
    DelimitedItem item;
    item.kind = Kind::Integer;
    item.number = static_cast<double>(n);
    return item;
}

DelimitedItem DelimitedItem::ofSingle(float f) {
    DelimitedItem item;
    item.kind = Kind::Single;
    item.number = f;
    return item;
}

DelimitedItem DelimitedItem::ofDouble(double d) {
    DelimitedItem item;
    item.kind = Kind::Double;
    item.number = d;
    return item;
}

// The kind decides which field of an item is read; an empty list gives just the line end.
std::string writeDelimitedLine(const std::vector<DelimitedItem>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        const DelimitedItem& item = items[i];
        switch (item.kind) {
            case DelimitedItem::Kind::Text:
                appendQuoted(item.text, out);
                break;
            case DelimitedItem::Kind::Currency:
                out += fileText(item.currency);
                break;
            case DelimitedItem::Kind::Integer:
                out += fileText(item.number, NumKind::Integer);
                break;
            case DelimitedItem::Kind::Single:
                out += fileText(item.number, NumKind::Single);
                break;
            case DelimitedItem::Kind::Double:
                out += fileText(item.number, NumKind::Double);
                break;
        }
    }
    out += "\r\n";
    return out;
}

// Only a view is kept, and nextItem hands out views into it, so the content must outlive the
// reader.
DelimitedReader::DelimitedReader(std::string_view content) : data_(content) {}

// A CR counts only with an LF right after it; a lone CR is ordinary item text. The index must lie
// inside the data, so callers test pos_ against the size first.
bool DelimitedReader::lineEndAt(std::size_t i) const {
    return data_[i] == '\n' || (data_[i] == '\r' && i + 1 < data_.size() && data_[i + 1] == '\n');
}

void DelimitedReader::skipLineEnd() {
    pos_ += data_[pos_] == '\r' ? 2 : 1;
}

// Takes the item and the separator behind it, leaving pos_ just past that separator and
// afterComma_ telling whether it was a comma. Traced on a,,b: "a" sets the flag, the second comma
// closes an empty item and sets it again, and "b" reaches the end and clears it.
std::string_view DelimitedReader::nextItem() {
    const std::size_t size = data_.size();
    // Blank lines between items are passed over; after a comma a line end closes an empty item.
    for (;;) {
        while (pos_ < size && isBlank(data_[pos_])) ++pos_;
        if (afterComma_ || pos_ >= size || !lineEndAt(pos_)) break;
        skipLineEnd();
    }
    // Input that stops right after a comma still owes one empty item; clearing the flag makes the
    // next call throw.
    if (pos_ >= size) {
        if (!afterComma_) pastEnd();
        afterComma_ = false;
        return {};
    }
    auto atSeparator = [&] {
        char c = data_[pos_];
        return c == ',' || c == '\n' || (c == '\r' && lineEndAt(pos_));
    };
    std::string_view item;
    if (data_[pos_] == '"') {
        std::size_t begin = ++pos_;
        // A line end also stops a quoted text, so a quote left open cannot swallow the following
        // lines. Anything between the closing quote and the separator is dropped.
        while (pos_ < size && data_[pos_] != '"' && data_[pos_] != '\n' &&
               !(data_[pos_] == '\r' && lineEndAt(pos_))) {
            ++pos_;
        }
        item = data_.substr(begin, pos_ - begin);
        if (pos_ < size && data_[pos_] == '"') ++pos_;
        while (pos_ < size && !atSeparator()) ++pos_;
    } else {
        std::size_t begin = pos_;
        while (pos_ < size && !atSeparator()) ++pos_;
        // Trailing blanks are dropped only in this branch; inside quotes they belong to the text.
        std::size_t end = pos_;
        while (end > begin && isBlank(data_[end - 1])) --end;
        item = data_.substr(begin, end - begin);
    }
    afterComma_ = pos_ < size && data_[pos_] == ',';
    if (afterComma_) {
        ++pos_;
    } else if (pos_ < size) {
        skipLineEnd();
    }
    return item;
}

std::string_view DelimitedReader::nextNumberItem() {
    std::string_view item = nextItem();
    // nextItem keeps the blanks inside quotes, so a quoted number such as " 12" still needs its
    // leading ones removed.
    std::size_t first = 0;
    while (first < item.size() && isBlank(item[first])) ++first;
    item.remove_prefix(first);
    if (item.empty()) return item;
    char c = item[0];
    if (c == '+') {
        // A plus sign is number text too; the reader proper only knows a leading "-".
        item.remove_prefix(1);
    } else if (!(c >= '0' && c <= '9') && c != '.' && c != '-') {
        throw Failure(FailureKind::TypeMismatch);
    }
    return item;
}

std::string DelimitedReader::readText() {
    return std::string(nextItem());
}

double DelimitedReader::readNumber() {
    return ::readNumber(nextNumberItem());
}

Currency DelimitedReader::readCurrency() {
    return ::readCurrency(nextNumberItem());
}

std::string DelimitedReader::readLine() {
    const std::size_t size = data_.size();
    if (pos_ >= size && !afterComma_) pastEnd();
    // Drops a pending comma: after "a" is read from a,b,c the call returns "b,c", and when the
    // line ends right after a comma it returns an empty text.
    afterComma_ = false;
    std::size_t begin = pos_;
    while (pos_ < size && !lineEndAt(pos_)) ++pos_;
    std::string line(data_.substr(begin, pos_ - begin));
    if (pos_ < size) skipLineEnd();
    return line;
}

bool DelimitedReader::atEnd() const {
    for (std::size_t i = pos_; i < data_.size(); ++i) {
        char c = data_[i];
        if (!isBlank(c) && c != '\r' && c != '\n') return false;
    }
    return true;
}

std::string checkedFileText(std::string_view text) {
    const auto refuse = [] { throw Failure(FailureKind::BadFileFormat); };
    std::string plain(text);
    bool quoted = false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        char& c = plain[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\r' || c == '\n') {
            // Texts never hold a quote, so one left open at a line end is a broken line.
            if (quoted) refuse();
            if (c == '\r' && (i + 1 == plain.size() || plain[i + 1] != '\n')) c = '\n';
        } else if (c == '\t' && quoted) {
            c = ' ';
        } else if (byte < 32 || byte == 127) {
            refuse();
        }
    }
    if (quoted) refuse();
    return plain;
}

std::vector<std::string> readFileLineItems(std::string_view line, std::size_t count) {
    const std::string plain = checkedFileText(line);
    DelimitedReader reader(plain);
    std::vector<std::string> items;
    for (std::size_t n = 0; n < count; ++n) items.push_back(reader.readText());
    if (!reader.atEnd()) throw Failure(FailureKind::BadFileFormat);
    return items;
}
