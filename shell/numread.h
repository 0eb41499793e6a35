// Reading numbers from the text of a field or a file.
#pragma once

#include <string_view>

#include "shell/numbers.h"

// Reads a number as fields and files do: blanks skipped, a leading "-", the leading digits
// with at most one point (a second point ends the number), anything else ends it; "" is 0.
// An exponent as plain text writes it ("1E+20", "1.5D-10") is read too, so that every number
// written to a file reads back. Too large for a double -> Overflow.
double readNumber(std::string_view text);
// The same text read straight into Currency, exactly from its decimal digits (no trip through a
// double), rounded to four decimals with a half to the even neighbour; too large -> Overflow.
Currency readCurrency(std::string_view text);
