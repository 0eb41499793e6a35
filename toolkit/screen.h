// The 80 x 25 cell screen that forms and controls draw into; terminals only read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// The 16 colours of the text palette.
enum Colour : std::uint8_t {
    Black = 0,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGray,
    DarkGray,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};

// What a cell stands for beyond its colours: a terminal without colours draws it by these
// marks, and every terminal underlines an access letter.
enum CellMark : std::uint8_t {
    MarkNone = 0,
    MarkHot = 1,        // the access letter of a caption
    MarkFocus = 2,      // part of the focused control
    MarkButton = 4,     // part of a command button
    MarkHeading = 8,    // a form's or frame's caption
    MarkSelected = 16,  // selected text or the chosen item of a list: the reverse of around it
};

// One cell: a code page 437 character with its foreground and background colours.
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = LightGray;
    std::uint8_t bg = Black;
    std::uint8_t marks = MarkNone;
    friend bool operator==(const Cell&, const Cell&) = default;
};

class CellScreen {
  public:
    void clear(std::uint8_t fg, std::uint8_t bg, std::uint8_t ch = ' ');
    // Writes are clipped to the screen (and to the clip rectangle, if set).
    void put(int row, int col, std::uint8_t ch, std::uint8_t fg, std::uint8_t bg,
             std::uint8_t marks = MarkNone);
    void write(int row, int col, std::string_view text, std::uint8_t fg, std::uint8_t bg,
               std::uint8_t marks = MarkNone);
    void fill(int row, int col, int height, int width, std::uint8_t ch, std::uint8_t fg,
              std::uint8_t bg, std::uint8_t marks = MarkNone);
    const Cell& at(int row, int col) const { return cells_[row][col]; }
    // Limits later writes to a rectangle (a control's or a form's area) until clearClip().
    void setClip(int row, int col, int height, int width);
    void clearClip();

    // The terminal's cursor: on the focused control, where screen readers follow it (-1 none).
    // It is shown only as a caret, where typing goes.
    void setCursor(int row, int col, bool shown = true) {
        cursorRow_ = row, cursorCol_ = col, cursorShown_ = shown;
    }
    int cursorRow() const { return cursorRow_; }
    int cursorCol() const { return cursorCol_; }
    bool cursorShown() const { return cursorRow_ >= 0 && cursorShown_; }

    // Row as bytes (code page 437), and the whole screen as 25 lines joined by '\n'.
    std::string rowText(int row) const;
    std::string text() const;

  private:
    std::array<std::array<Cell, kScreenCols>, kScreenRows> cells_{};
    int cursorRow_ = -1;
    int cursorCol_ = -1;
    bool cursorShown_ = false;
    int clipTop_ = 0, clipLeft_ = 0, clipBottom_ = kScreenRows, clipRight_ = kScreenCols;
};

// The Unicode character shown for a code page 437 byte, as its code point and as UTF-8.
char32_t cp437CodePoint(std::uint8_t ch);
std::string_view cp437ToUtf8(std::uint8_t ch);
// A text in UTF-8 for the world outside (files, names): the lower half is ASCII in both and
// stays as it is, control bytes too; the upper half takes its Unicode look-alike.
std::string cp437TextToUtf8(std::string_view cp437);
// The code page 437 byte for a Unicode code point, or -1 when the code page has none.
int unicodeToCp437(char32_t codePoint);

}  // namespace tk
