// The tables the screens keep their rows in: inclusive bounds and checked access.
#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/failure.h"

// A table with inclusive bounds 0..rows x 0..cols, created (or made anew, emptied) by the
// screen that needs it. Reading a table that was not created, or outside its bounds, is a
// Failure ("Subscript out of range"), never undefined behaviour.
template <class T>
class Table {
  public:
    // Makes the table anew with bounds 0..rows and 0..cols, every element empty.
    void redim(int rows, int cols = 0) {
        if (rows < 0 || cols < 0) throw Failure(FailureKind::SubscriptRange);
        rows_ = rows;
        cols_ = cols;
        cells_.assign(static_cast<std::size_t>(rows + 1) * (cols + 1), T{});
        created_ = true;
    }
    void erase() {
        cells_.clear();
        cells_.shrink_to_fit();
        created_ = false;
        rows_ = cols_ = -1;
    }
    bool created() const { return created_; }
    int rows() const { return rows_; }  // upper bound of the first index (-1 when not created)
    int cols() const { return cols_; }  // upper bound of the second index

    T& operator()(int row, int col = 0) { return cells_[offset(row, col)]; }
    const T& operator()(int row, int col = 0) const { return cells_[offset(row, col)]; }

  private:
    std::size_t offset(int row, int col) const {
        if (!created_ || row < 0 || row > rows_ || col < 0 || col > cols_)
            throw Failure(FailureKind::SubscriptRange);
        return static_cast<std::size_t>(row) * (cols_ + 1) + col;
    }
    std::vector<T> cells_;
    int rows_ = -1;
    int cols_ = -1;
    bool created_ = false;
};
