// The floor the calculators are measured against: the savings table of the benchmarks worked
// by a plain hand-written loop (no masks, no controls, no checks).
#pragma once

#include <string_view>

struct ReferenceTable {
    // 100 rows of 78 characters and CR LF.
    char text[100 * 80 + 1];
    int length;
};

// $1,000 first and then each year, 8% growth, 3% inflation over 100 years: single-precision
// arithmetic, every amount rounded to ten-thousandths, and four amounts a row with thousands
// separators, laid out as the savings screen lays out its rows.
std::string_view WorkReferenceTable(ReferenceTable& table);
