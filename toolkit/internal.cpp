// Text and geometry helpers of the runtime.
#include "toolkit/detail/internal.h"

#include <algorithm>

namespace tk::detail {

// The length test comes first, so the loop can index both texts by the size of one.
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Names are ASCII: a plain fold spares a library call per character of every look-up.
    auto fold = [](char ch) {
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// Gives each line as a start and a length into the text, line ends left out. CR LF counts as one
// end, and so does a CR or LF alone: "ab", CR LF, "c" gives (0,2) and (4,1).
std::vector<std::pair<int, int>> textLines(std::string_view text) {
    std::vector<std::pair<int, int>> lines;
    int start = 0;
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(start, i - start);
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Runs even when nothing is left, so an empty text has one line (0,0) and a text ending in a
    // line end has an empty last line. Callers can rely on at least one entry.
    lines.emplace_back(start, n - start);
    return lines;
}

// A line of up to `width` characters stays whole; a longer one is cut into pieces of at most
// `wrap`. `broke` is only ever set to true, so the caller has to clear it first.
std::vector<std::pair<int, int>> wrappedLines(std::string_view text, int width, int wrap,
                                              bool* broke) {
    width = std::max(1, width);
    wrap = std::clamp(wrap, 1, width);
    std::vector<std::pair<int, int>> out;
    for (auto [start, len] : textLines(text)) {
        if (len > width && broke) *broke = true;
        // A long line breaks after its last blank that fits, or where it must if it has none.
        const int limit = len > width ? wrap : width;
        while (len > limit) {
            // The search starts one past the last character that fits, so a word that exactly
            // fills the limit is kept whole: "hello world" at limit 5 gives (0,5) and (6,5). The
            // index stays inside the line because len is greater than limit here.
            int cut = limit;
            while (cut > 0 && text[start + cut] != ' ') --cut;
            // Also reached when the only blank found is the line's first character; cutting there
            // would give an empty piece.
            if (cut == 0) {
                out.emplace_back(start, limit);
                start += limit;
                len -= limit;
                continue;
            }
            out.emplace_back(start, cut);
            // The blank at the cut belongs to neither piece, so pieces do not join up to the full
            // text. If it was the last character, an empty piece follows.
            start += cut + 1;
            len -= cut + 1;
        }
        out.emplace_back(start, len);
    }
    return out;
}

// One column is kept free for the scroll bar. A box 40 wide wraps at 39 first; if a line broke and
// the result is taller than the box, broken lines are redone at 38 while lines of 39 still stay
// whole.
std::vector<std::pair<int, int>> boxLines(const Control& box) {
    const int fit = box.width - 1;
    bool broke = false;
    auto lines = wrappedLines(box.text(), fit, fit, &broke);
    // Text that runs on from one line to the next would run into the bar.
    if (broke && static_cast<int>(lines.size()) > box.height)
        lines = wrappedLines(box.text(), fit, fit - 1);
    return lines;
}

// Takes the last line that starts at or before `pos`, so a position on a line end or a dropped
// blank counts to the line before it. A position past the text gives the last line, a negative one
// gives 0.
int lineOfPosition(const Control& box, int pos) {
    const auto lines = boxLines(box);
    int line = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].first <= pos) line = static_cast<int>(i);
    return line;
}

bool focusKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::Frame:
        case ControlKind::PictureBox:
            return false;
        default:
            return true;
    }
}

bool listKind(ControlKind kind) {
    return kind == ControlKind::ListBox || kind == ControlKind::DirList ||
           kind == ControlKind::FileList;
}

bool droppingKind(ControlKind kind) {
    return kind == ControlKind::ComboBox || kind == ControlKind::DriveList;
}

int screenRow(const Control& c) {
    return c.form().top + 1 + c.row;
}
int screenCol(const Control& c) {
    return c.form().left + 1 + c.col;
}

int droppedRows(const Control& c) {
    return std::min(c.listCount(), 8);
}

namespace {
// Clips the form to the screen; one wholly outside gets a height or width of 0 instead of a
// negative size.
Rect onScreen(const Form& f) {
    const int top = std::max(0, f.top), left = std::max(0, f.left);
    const int bottom = std::min(kScreenRows, f.top + f.height);
    const int right = std::min(kScreenCols, f.left + f.width);
    return {top, left, std::max(0, bottom - top), std::max(0, right - left)};
}
}  // namespace

bool covers(const Form& over, const Form& under) {
    const Rect o = onScreen(over), u = onScreen(under);
    // A form with no cell on the screen counts as covered, wherever the other one stands.
    if (u.height == 0 || u.width == 0) return true;
    return u.row >= o.row && u.col >= o.col && u.row + u.height <= o.row + o.height &&
           u.col + u.width <= o.col + o.width;
}

// Can be 0 for a combo or drive list without items; other kinds give at least 1.
int visibleLines(const Control& c) {
    return droppingKind(c.kind()) ? droppedRows(c) : std::max(1, c.height);
}

// A text box is wrapped anew on each call, so the count follows its current text and width.
int lineCount(const Control& c) {
    if (c.kind() == ControlKind::TextBox) return static_cast<int>(boxLines(c).size());
    return c.listCount();
}

std::string plainCaption(std::string_view caption, int* accessPos) {
    std::string out;
    out.reserve(caption.size());
    if (accessPos) *accessPos = -1;
    forCaption(caption, [&](char ch, bool access) {
        // Taken before the character is appended, so it is the letter's index in the returned
        // text, not in the caption with its marks.
        if (access && accessPos) *accessPos = static_cast<int>(out.size());
        out += ch;
    });
    return out;
}

int plainLength(std::string_view caption) {
    int n = 0;
    forCaption(caption, [&](char, bool) { ++n; });
    return n;
}

}  // namespace tk::detail
