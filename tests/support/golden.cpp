// Golden screens: rendering a cell screen as reviewable text, comparing it with its file, and
// taking the screen while a box waits for an answer.
#include "support/golden.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <span>
#include <sstream>
#include <utility>

#include "support/text.h"
#include "toolkit/looks.h"

namespace golden {

namespace fs = std::filesystem;

namespace {

// Each heading takes one line of its own in render, and lineName counts on that. With 25 rows the
// headings fall at indices 25, 51 and 77, so a block added, dropped or moved in render needs the
// same change there.
constexpr std::string_view kForeground = "-- foreground";
constexpr std::string_view kBackground = "-- background";
constexpr std::string_view kMarks = "-- marks";
constexpr std::string_view kHexDigits = "0123456789abcdef";
// Five bits reach 31, past the hex digits, so the row of marks has 32 digits: a cell with marks 17
// prints as "h".
constexpr std::string_view kMarkDigits = "0123456789abcdefghijklmnopqrstuv";  // five mark bits

// Unset, empty and "0" count as off; any other value, even "false", counts as on. The null test
// must come first, because a string_view cannot be built from a null pointer.
bool setTo(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value && std::string_view(value) != "0";
}

std::string textRow(const tk::CellScreen& screen, int row) {
    std::string line;
    for (int col = 0; col < tk::kScreenCols; ++col) line += tk::cp437ToUtf8(screen.at(row, col).ch);
    // On a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased and the row becomes an empty line.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Gives one digit per column with nothing trimmed, so a digit's place in the line is the cell's
// column. The remainder keeps the index inside `digits`: with 16 digits, a value of 17 would print
// as "1".
template <typename Colour>
std::string colourRow(const tk::CellScreen& screen, int row, Colour colourOf,
                      std::string_view digits = kHexDigits) {
    std::string line;
    for (int col = 0; col < tk::kScreenCols; ++col)
        line += digits[colourOf(screen.at(row, col)) % digits.size()];
    return line;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline, and the one that ends the last row adds no empty line. A text
    // screen gives 25 lines, one with colours 4 * 25 + 3 = 103.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The characters of a UTF-8 line, one string each, so that a marker lines up with the cells.
std::vector<std::string_view> characters(std::string_view line) {
    // The pieces are views into `line`, so the string behind it has to outlive the result.
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t length = 1;
        // UTF-8 continuation bytes have 10 as their top bits. "─" is E2 94 80: the first byte
        // starts a piece and the next two join it, so three bytes count as one cell.
        while (at + length < line.size() &&
               (static_cast<unsigned char>(line[at + length]) & 0xC0) == 0x80)
            ++length;
        out.push_back(line.substr(at, length));
        at += length;
    }
    return out;
}

std::string differenceMarker(std::string_view expected, std::string_view actual) {
    const auto a = characters(expected), b = characters(actual);
    std::string marker;
    // Runs to the longer line, so characters that one side lacks are marked too. "abc" against
    // "axcd" gives " ^ ^".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const bool same = i < a.size() && i < b.size() && a[i] == b[i];
        marker += same ? ' ' : '^';
    }
    marker.erase(marker.find_last_not_of(' ') + 1);
    return marker;
}

// What line `index` of a golden file is, for a reader of the failure.
std::string lineName(std::size_t index) {
    // Undoes the layout of render. With 25 rows, index 50 is foreground row 24, 51 a heading, 52
    // background row 0, 76 background row 24 and 78 marks row 0.
    const std::size_t rows = tk::kScreenRows;
    if (index < rows) return "screen row " + std::to_string(index);
    if (index == rows) return "colour heading";
    if (index <= 2 * rows) return "foreground row " + std::to_string(index - rows - 1);
    if (index == 2 * rows + 1) return "colour heading";
    if (index <= 3 * rows + 1) return "background row " + std::to_string(index - 2 * rows - 2);
    if (index == 3 * rows + 2) return "marks heading";
    return "marks row " + std::to_string(index - 3 * rows - 3);
}

// A character whose shape is drawn in the text colour: blanks show only the background, so they
// cannot be unreadable. A full block shows only the text colour, which must differ from the
// background around it (a bar of a chart).
bool showsText(std::uint8_t ch) {
    return ch != ' ' && ch != 0 && ch != 255;
}

}  // namespace

fs::path goldenFolder() {
    // parent_path drops the last part of the path, so the tests folder is looked for beside the
    // data folder. A trailing slash in the macro would count as that last part and give the wrong
    // folder.
    return fs::path(THRIVANE_SOURCE_DATA_DIR).parent_path() / "tests" / "golden";
}

std::string render(const tk::CellScreen& screen, Check check) {
    std::string out;
    for (int row = 0; row < tk::kScreenRows; ++row) out += textRow(screen, row) + "\n";
    // A text check stops after the screen rows, so a change of colour or marks alone does not
    // alter its output.
    if (check == Check::TextAndColours) {
        out += std::string(kForeground) + "\n";
        for (int row = 0; row < tk::kScreenRows; ++row)
            out += colourRow(screen, row, [](const tk::Cell& c) { return c.fg; }) + "\n";
        out += std::string(kBackground) + "\n";
        for (int row = 0; row < tk::kScreenRows; ++row)
            out += colourRow(screen, row, [](const tk::Cell& c) { return c.bg; }) + "\n";
        out += std::string(kMarks) + "\n";
        for (int row = 0; row < tk::kScreenRows; ++row)
            out += colourRow(
                       screen, row, [](const tk::Cell& c) { return c.marks; }, kMarkDigits) +
                   "\n";
    }
    return out;
}

namespace {

struct NamedMode {
    tk::ColourMode mode;
    std::string_view name;
};
constexpr NamedMode kEveryMode[] = {
    {tk::ColourMode::Sixteen, "16 colours"},
    {tk::ColourMode::Eight, "8 colours"},
    {tk::ColourMode::Monochrome, "2 colours"},
    {tk::ColourMode::NoColour, "NO_COLOR"},
};

// Runs `fault` on every cell `checked` takes, in each of `modes`: what is wrong with it there, to
// add to the cell's line, or nothing. Succeeds when nothing was.
template <class Checked, class Fault>
::testing::AssertionResult everyCell(const tk::CellScreen& screen, std::span<const NamedMode> modes,
                                     std::string_view heading, Checked checked, Fault fault) {
    std::ostringstream faults;
    for (int row = 0; row < tk::kScreenRows; ++row)
        for (int col = 0; col < tk::kScreenCols; ++col) {
            const tk::Cell& cell = screen.at(row, col);
            if (!checked(cell.ch)) continue;
            for (const auto& [mode, name] : modes)
                if (const std::optional<std::string> what = fault(cell, mode))
                    faults << "  row " << row << ", column " << col << ": \""
                           << tk::cp437ToUtf8(cell.ch) << "\" in colour " << int{cell.fg} << " on "
                           << int{cell.bg} << " on " << name << *what << "\n";
        }
    if (faults.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << heading << ":\n" << faults.str();
}

}  // namespace

::testing::AssertionResult textShowsInEveryMode(const tk::CellScreen& screen) {
    return everyCell(screen, kEveryMode, "text drawn in its own background colour", showsText,
                     [](const tk::Cell& cell, tk::ColourMode mode) -> std::optional<std::string> {
                         if (tk::textShows(tk::lookFor(cell, mode))) return std::nullopt;
                         return "";
                     });
}

::testing::AssertionResult lettersReadInColour(const tk::CellScreen& screen) {
    const auto letter = [](std::uint8_t ch) { return ch < 128 && std::isalnum(ch); };
    return everyCell(screen, std::span(kEveryMode).first(2), "letters below 4.5:1", letter,
                     [](const tk::Cell& cell, tk::ColourMode mode) -> std::optional<std::string> {
                         const tk::Look look = tk::lookFor(cell, mode);
                         const double ratio =
                             tk::contrastRatio(tk::shownForeground(look, mode), look.bg);
                         if (ratio >= tk::kLeastContrast) return std::nullopt;
                         std::ostringstream said;
                         said << ", " << std::setprecision(2) << ratio << ":1";
                         return said.str();
                     });
}

::testing::AssertionResult matchesGolden(const tk::CellScreen& screen, const std::string& name,
                                         Check check) {
    const fs::path path = goldenFolder() / (name + ".txt");
    // Every golden screen is also a case of the colour rule.
    if (auto shows = textShowsInEveryMode(screen); !shows) return shows << "(in " << name << ")";
    if (auto reads = lettersReadInColour(screen); !reads) return reads << "(in " << name << ")";
    const std::string actual = render(screen, check);
    if (setTo("THRIVANE_UPDATE_GOLDEN")) {
        // A build machine only compares: a rewrite there would pass whatever it drew.
        if (setTo("CI"))
            return ::testing::AssertionFailure()
                   << "THRIVANE_UPDATE_GOLDEN is refused while CI is set; " << name
                   << " was not rewritten";
        if (!fs::exists(path) || testtext::fileBytes(path) != actual) {
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << actual;
        }
        return ::testing::AssertionSuccess() << "rewrote " << path.string();
    }
    const std::string regenerate =
        "\n(after a deliberate change: THRIVANE_UPDATE_GOLDEN=1 ./build/thrivane_tests "
        "--gtest_filter='Golden*', then review git diff tests/golden)";
    if (!fs::exists(path))
        return ::testing::AssertionFailure()
               << "no golden file " << path.string() << "; the screen is:\n"
               << actual << regenerate;
    const std::string expected = testtext::fileBytes(path);
    if (expected == actual) return ::testing::AssertionSuccess();

    const auto want = splitLines(expected), got = splitLines(actual);
    std::ostringstream report;
    report << "the screen differs from " << path.string() << ":\n";
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "(no line)";
        const std::string g = i < got.size() ? got[i] : "(no line)";
        if (w == g) continue;
        report << lineName(i) << ":\n  expected |" << w << "|\n  actual   |" << g << "|\n"
               << "            " << differenceMarker(w, g) << "\n";
    }
    return ::testing::AssertionFailure() << report.str() << regenerate;
}

tk::CellScreen currentScreen(tk::Session& session) {
    session.app().refresh();
    tk::CellScreen screen = session.app().screen();
    // The clip is cleared on the copy; the application's own screen keeps its state.
    screen.clearClip();
    return screen;
}

tk::InputEvent keyPress(int code, bool alt) {
    tk::InputEvent event;
    event.type = tk::EventType::Key;
    event.key = code;
    event.alt = alt;
    return event;
}

// `action` blocks in the program's input loop, which calls the feed for each event. If it returns
// without asking for input, nothing is taken and the form name stays empty.
Prompt screenAtPrompt(tk::Session& session, const std::function<void()>& action,
                      std::vector<tk::InputEvent> answer,
                      const std::function<void(tk::CellScreen&)>& steady) {
    Prompt prompt;
    bool taken = false;
    std::deque<tk::InputEvent> keys(answer.begin(), answer.end());
    tk::HeadlessTerminal& terminal = session.terminal();
    // The loops draw the screen before they ask for input, so what is drawn is what is seen.
    terminal.feed = [&]() -> tk::InputEvent {
        // The feed is called again for every answer key, and by then the box may have changed or
        // closed, so the screen is taken on the first call alone.
        if (!taken) {
            taken = true;
            prompt.screen = session.app().screen();
            prompt.screen.clearClip();
            if (const tk::Form* top = session.app().topForm()) prompt.form = top->name();
            if (steady) steady(prompt.screen);
        }
        // Once the answers run out, each further call gives a default event.
        if (keys.empty()) return {};
        tk::InputEvent event = keys.front();
        keys.pop_front();
        return event;
    };
    // The feed refers to locals of this function, so it must be gone before they are. The
    // destructor removes it even when `action` throws.
    struct FeedReset {
        tk::HeadlessTerminal& terminal;
        ~FeedReset() { terminal.feed = nullptr; }
    } reset{terminal};
    action();
    return prompt;
}

void replaceText(tk::CellScreen& screen, std::string_view text, std::string_view placeholder) {
    // An empty text would be found at the same place without end, and a placeholder of another
    // length would shift or leave cells of the row.
    if (text.empty() || text.size() != placeholder.size()) {
        ADD_FAILURE() << "a placeholder must be as long as the text it stands for: \"" << text
                      << "\", \"" << placeholder << "\"";
        return;
    }
    for (int row = 0; row < tk::kScreenRows; ++row) {
        const std::string bytes = screen.rowText(row);
        // A byte's offset in the row is used as its column. `bytes` was copied before the edits,
        // so a placeholder that contains the text is not replaced again.
        for (auto at = bytes.find(text); at != std::string::npos;
             at = bytes.find(text, at + text.size())) {
            for (std::size_t i = 0; i < placeholder.size(); ++i) {
                const int col = static_cast<int>(at + i);
                const tk::Cell cell = screen.at(row, col);
                screen.put(row, col, static_cast<std::uint8_t>(placeholder[i]), cell.fg, cell.bg);
            }
        }
    }
}

void blankCells(tk::CellScreen& screen, int row, int col, int width, char fill) {
    if (row < 0 || row >= tk::kScreenRows) return;
    // Clips the span to the screen: column 78 with width 5 fills 78 and 79, column -2 with width 5
    // fills 0 to 2.
    for (int c = std::max(col, 0); c < std::min(col + width, tk::kScreenCols); ++c) {
        const tk::Cell cell = screen.at(row, c);
        screen.put(row, c, static_cast<std::uint8_t>(fill), cell.fg, cell.bg);
    }
}

void blankControl(tk::CellScreen& screen, const tk::Control& control, char fill, int keep) {
    const tk::Form& form = control.form();
    // The 1s step over the form's border, as a control's position counts from inside it: control
    // row 8 on a form at top 0 is screen row 9.
    blankCells(screen, form.top + 1 + control.row, form.left + 1 + control.col,
               control.width - keep, fill);
}

}  // namespace golden
