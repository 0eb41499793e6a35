// The cell screen: a plain 80 x 25 array, clipped writes, text for tests and terminals.
#include "toolkit/screen.h"

#include <algorithm>

namespace tk {

// Covers the whole screen whatever the clip rectangle, and hides the text cursor.
void CellScreen::clear(std::uint8_t fg, std::uint8_t bg, std::uint8_t ch) {
    cells_[0].fill(Cell{ch, fg, bg});
    for (int r = 1; r < kScreenRows; ++r) cells_[r] = cells_[0];
    cursorRow_ = cursorCol_ = -1;
}

// Cuts the rectangle to the screen, so that the drawing methods can index cells_ after testing the
// clip alone. Bottom and right are exclusive: setClip(-2, 70, 5, 20) lets through rows 0 to 2 and
// columns 70 to 79. A rectangle wholly off the screen lets nothing through.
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

void CellScreen::put(int row, int col, std::uint8_t ch, std::uint8_t fg, std::uint8_t bg,
                     std::uint8_t marks) {
    if (row < clipTop_ || row >= clipBottom_ || col < clipLeft_ || col >= clipRight_) return;
    cells_[row][col] = Cell{ch, fg, bg, marks};
}

void CellScreen::write(int row, int col, std::string_view text, std::uint8_t fg, std::uint8_t bg,
                       std::uint8_t marks) {
    if (row < clipTop_ || row >= clipBottom_) return;
    auto& line = cells_[row];
    for (unsigned char ch : text) {
        if (col >= clipRight_) return;
        // The column moves on for characters left of the clip too: without a clip set, "abcd" at
        // column -2 shows "cd" in columns 0 and 1.
        if (col >= clipLeft_) line[col] = Cell{ch, fg, bg, marks};
        ++col;
    }
}

void CellScreen::fill(int row, int col, int height, int width, std::uint8_t ch, std::uint8_t fg,
                      std::uint8_t bg, std::uint8_t marks) {
    const int r0 = std::max(row, clipTop_), r1 = std::min(row + height, clipBottom_);
    const int c0 = std::max(col, clipLeft_), c1 = std::min(col + width, clipRight_);
    // An empty overlap must stop here, since the first cell taken below could lie outside the
    // array.
    if (r0 >= r1 || c0 >= c1) return;
    // One row cell by cell, the others copied from it.
    Cell* first = &cells_[r0][c0];
    const int n = c1 - c0;
    for (int c = 0; c < n; ++c) first[c] = Cell{ch, fg, bg, marks};
    for (int r = r0 + 1; r < r1; ++r) std::copy_n(first, n, &cells_[r][c0]);
}

// The row is not checked: the caller must pass 0 to 24.
std::string CellScreen::rowText(int row) const {
    std::string out(kScreenCols, ' ');
    for (int c = 0; c < kScreenCols; ++c) out[c] = static_cast<char>(cells_[row][c].ch);
    return out;
}

std::string CellScreen::text() const {
    std::string out;
    // Room for 25 rows of 80 bytes and their separators; no line end follows the last row.
    out.reserve(kScreenRows * (kScreenCols + 1));
    for (int r = 0; r < kScreenRows; ++r) {
        if (r) out += '\n';
        out += rowText(r);
    }
    return out;
}

}  // namespace tk
