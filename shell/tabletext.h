// Result-box table text written row by row into one string: each cell is masked straight into
// it, right-justified in its column, so a row builds no text of its own on the way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "shell/entry.h"  // CrLf
#include "shell/masks.h"

class TableText {
  public:
    // Room for `lines` lines of up to `lineLength` characters (CR LF included), so the text is
    // allocated once.
    TableText(std::size_t lines, std::size_t lineLength) { text_.reserve(lines * lineLength); }

    // A value under a mask in exactly `width` characters (as MaskCell makes it).
    template <class T>
    TableText& cell(T value, std::string_view mask, int width) {
        appendMask(text_, value, mask, width);
        return *this;
    }
    // `count` blanks and a value under a mask in `width` columns; a longer value takes all the
    // blanks but one before it becomes a row of "*" `width` wide (FitText), so the column's
    // right edge stays.
    template <class T>
    TableText& fitted(int count, T value, std::string_view mask, int width) {
        const std::size_t begin = text_.size();
        appendMask(text_, value, mask, count + width);
        if (count > 0 && text_[begin] != ' ') {
            text_.resize(begin);
            blanks(count).text_.append(static_cast<std::size_t>(width), '*');
        }
        return *this;
    }
    TableText& blanks(int count) {
        if (count > 0) text_.append(static_cast<std::size_t>(count), ' ');
        return *this;
    }
    TableText& text(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    TableText& lineEnd() { return text(CrLf); }

    std::string take() && { return std::move(text_); }

  private:
    std::string text_;
};
