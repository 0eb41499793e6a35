// Entry helpers shared by the screens: key filters, right-justified text and masked cells,
// and opening another screen by its form name.
#pragma once

#include <string>
#include <string_view>

#include "shell/masks.h"

// Keeps Backspace (8), Delete (127), "." and the digits; any other key becomes 0 with a beep.
int FilterAmountKey(int key);
// The same without ".".
int FilterWholeKey(int key);

// Exactly `width` characters: blanks in front up to the width, a longer text cut to its
// first `width` characters.
std::string RightJustify(std::string_view text, int width);

// Table text: lines end with CR LF; rules are runs of 196 on screen and of "-" in print.
inline constexpr std::string_view CrLf = "\r\n";
std::string ScreenRule(int blanks, int length);
std::string PrintRule(int blanks, int length);

// A run of `count` blanks, and `count` CR LF line ends, for building table texts.
std::string Blanks(int count);
std::string LineEnds(int count);

// One table cell: a value under a mask, right-justified to the column's width.
template <class T>
std::string MaskCell(T value, std::string_view mask, int width) {
    std::string cell;
    appendMask(cell, value, mask, width);
    return cell;
}

// A figure's text right-justified to `width`; a longer one whole, when it fits the `room` its
// line has free for it, or else a row of "*" `width` wide, since a cut amount would be a wrong
// one. Never longer than the larger of `width` and `room`.
std::string FitText(std::string_view text, int width, int room);

// A total's cell: the value under its mask right-justified to the width, or a row of "*" as
// wide when the whole text does not fit.
template <class T>
std::string WholeCell(T value, std::string_view mask, int width) {
    return FitText(formatMask(value, mask), width, width);
}
