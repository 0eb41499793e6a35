// Pieces shared by the growth calculators: what a Calculate hands its screen, and the year
// table (value, investment, growth per year) as result-box text and as printed lines.
#pragma once

#include <string>
#include <string_view>

#include "shell/entry.h"  // ScreenRule, PrintRule, CrLf
#include "shell/numbers.h"
#include "shell/shared_state.h"

namespace tk {
class Printer;
}

// What a calculation leaves for its screen. When `refusal` is set the screen shows it in a
// message box titled `refusalTitle` and nothing else changes.
struct CalcOutcome {
    std::string refusal;
    std::string refusalTitle;
    std::string header;  // the two lines of the header box
    std::string result;  // the whole text of the result box
    int graphKind = 0;
    int itemCount = 0;
    bool refused() const { return !refusal.empty(); }
};

inline constexpr std::string_view kCrLf = CrLf;

inline constexpr std::string_view kYearLimitMessage = "Wrong entry, 100 Years limit.";
inline constexpr int kYearLimit = 100;

// The header box of a year table.
std::string YearTableHeader();
// Result-box lines of rows 1..lastRow (year, investment, growth, value at year end).
std::string YearRowsText(const Table<Currency>& table, int lastRow);
// The rule under the rows and the total line, from already masked totals.
std::string YearTotalText(std::string_view invested, std::string_view growth,
                          std::string_view value);
// The total mask of the result box.
inline constexpr std::string_view kYearTotalMask = "$#,###,##0.00";

// Print building blocks (columns count from 1).
void PrintTitle(tk::Printer& printer, int column, std::string_view title);
void PrintBlankLines(tk::Printer& printer, int count);
// The label at column 3 and the value right-justified to 14 at `valueColumn`.
void PrintLabelled(tk::Printer& printer, std::string_view label, int valueColumn,
                   std::string_view value);
// Column titles, rows 1..years and the totals from `totalsRow`.
void PrintYearTable(tk::Printer& printer, const Table<Currency>& table, int years, int totalsRow);
