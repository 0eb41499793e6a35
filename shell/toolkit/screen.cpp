// The cell screen: a plain 80 x 25 array, clipped writes, text for tests and terminals.
#include "shell/toolkit/screen.h"

#include <algorithm>

namespace tk {

// The clip is neither consulted nor changed here: the whole grid is refilled, and a clip set
// earlier still limits later drawing.
void CellScreen::clear(std::uint8_t fg, std::uint8_t bg, std::uint8_t ch) {
    for (auto& row : cells_) row.fill(Cell{ch, fg, bg});
    cursorRow_ = cursorCol_ = -1;
}

// Replaces the previous clip rather than narrowing it. Bottom and right are exclusive and come
// from the unclamped origin: row -2 with height 5 leaves rows 0 to 2. Clamping to the grid lets
// the clip test in put double as its bounds check.
void CellScreen::setClip(int row, int col, int height, int width) {
    clipTop_ = std::max(0, row);
    clipLeft_ = std::max(0, col);
    clipBottom_ = std::min(kScreenRows, row + height);
    clipRight_ = std::min(kScreenCols, col + width);
}

void CellScreen::clearClip() {
    clipTop_ = clipLeft_ = 0;
    clipBottom_ = kScreenRows;
    clipRight_ = kScreenCols;
}

void CellScreen::put(int row, int col, std::uint8_t ch, std::uint8_t fg, std::uint8_t bg) {
    if (row < clipTop_ || row >= clipBottom_ || col < clipLeft_ || col >= clipRight_) return;
    cells_[row][col] = Cell{ch, fg, bg};
}

void CellScreen::write(int row, int col, std::string_view text, std::uint8_t fg, std::uint8_t bg) {
    if (row < clipTop_ || row >= clipBottom_) return;
    auto& line = cells_[row];
    // Columns left of the clip are still counted, so the visible part keeps its place: "Hello" at
    // column 3 with the clip starting at 5 shows "llo" from column 5.
    for (unsigned char ch : text) {
        if (col >= clipRight_) return;
        if (col >= clipLeft_) line[col] = Cell{ch, fg, bg};
        ++col;
    }
}

void CellScreen::fill(int row, int col, int height, int width, std::uint8_t ch, std::uint8_t fg,
                      std::uint8_t bg) {
    const int r0 = std::max(row, clipTop_), r1 = std::min(row + height, clipBottom_);
    const int c0 = std::max(col, clipLeft_), c1 = std::min(col + width, clipRight_);
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) cells_[r][c] = Cell{ch, fg, bg};
}

// The row is not checked, so it must lie within the grid.
std::string CellScreen::rowText(int row) const {
    std::string out(kScreenCols, ' ');
    for (int c = 0; c < kScreenCols; ++c) out[c] = static_cast<char>(cells_[row][c].ch);
    return out;
}

std::string CellScreen::text() const {
    std::string out;
    out.reserve(kScreenRows * (kScreenCols + 1));
    for (int r = 0; r < kScreenRows; ++r) {
        // Separators go between rows only, with none after the last.
        if (r) out += '\n';
        out += rowText(r);
    }
    return out;
}

}  // namespace tk
