// Entry helpers shared by every numeric field: key filters and right-justified text.
#pragma once

#include <string>
#include <string_view>

// Keeps Backspace (8), Delete (127), "." and the digits; any other key becomes 0 with a beep.
int FilterAmountKey(int key);
// The same without ".".
int FilterWholeKey(int key);

// Exactly `width` characters: blanks in front up to the width, a longer text cut to its
// first `width` characters.
std::string RightJustify(std::string_view text, int width);
