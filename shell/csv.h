// CSV files for spreadsheets and other programs: RFC 4180 tables written and read, the
// program's code page 437 text carried in the file as UTF-8, numbers as plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/numbers.h"

// A table on its way out: the column titles and the rows, every cell code page 437 text.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// One field as the file holds it: UTF-8, and between double quotes (a quote doubled) when
// it holds a comma, a quote or a line end.
std::string csvField(std::string_view text);
// The header line and one line per row, fields joined by ",", every line ended by CR LF.
std::string writeCsv(const CsvTable& table);

// A number as plain text with `decimals` decimals, rounded as the screen's masks round:
// a point, no grouping, no currency sign, a leading "-" (never on a value shown as zero).
std::string csvNumber(Currency value, int decimals);
std::string csvNumber(double value, NumKind kind, int decimals);
// A stored amount with every decimal it holds: up to four, trailing zeros dropped down to
// leastDecimals ("1.2345", "0.004", "12.50" with 2; "10", "0.0001" with 0).
std::string csvExactNumber(Currency value, int leastDecimals);
// A fraction the screen shows as a percent ("#,###.0000%"), as the percent's own number with
// the digits the screen shows: 0.106186 with 4 decimals is "10.6186".
std::string csvPercent(double fraction, NumKind kind, int decimals);

// One row read from a file.
struct CsvRow {
    int line = 0;                     // the line of the file the row starts on (1 = first)
    std::vector<std::string> fields;  // code page 437 text
    std::string error;                // why the row cannot be read; empty when it can
};

// Reads a whole file: fields separated by commas, rows by CR LF, LF or CR, a field in double
// quotes may hold commas, doubled quotes and line ends; a UTF-8 byte-order mark at the start
// is skipped. Never throws. A row holding bytes that are not UTF-8 or a character the code
// page lacks carries the error and reading goes on; a quote left open, or text after a
// closing quote, ends the reading with the error on that row.
std::vector<CsvRow> readCsv(std::string_view bytes);

// A number as spreadsheets write it: blanks around it, an optional "-" and "$" (either
// first), digits with "," between groups of three before the point if at all, a point and
// the decimals. Rounded to four decimals, a half to the even neighbour; empty text is 0.
// No value for anything else or for a number beyond Currency.
std::optional<Currency> readCsvNumber(std::string_view text);

// A file name ending in ".CSV", in any case.
bool IsCsvFileName(std::string_view name);
