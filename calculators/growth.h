// Pieces shared by the growth calculators: the year row, the year table (value, investment,
// growth per year) as result-box text and as printed lines, and the 100-year limit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculation.h"
#include "shell/entry.h"  // ScreenRule, PrintRule, CrLf

class PrintComposer;

// One year of a growth table, NumTable columns 1 to 4.
struct YearRow {
    Currency year;
    Currency investment;
    Currency growth;
    Currency value;  // at the end of the year
};

inline constexpr std::string_view kCrLf = CrLf;

inline constexpr std::string_view kYearLimitMessage = "Wrong entry, 100 Years limit.";
inline constexpr int kYearLimit = 100;

// The header box of a year table.
std::string YearTableHeader();
// Result-box lines of the rows (year, investment, growth, value at year end).
std::string YearRowsText(const std::vector<YearRow>& rows);
// The rule under the rows and the total line, from already masked totals.
std::string YearTotalText(std::string_view invested, std::string_view growth,
                          std::string_view value);
// The total mask of the result box.
inline constexpr std::string_view kYearTotalMask = "$#,###,##0.00";

// Column titles, the first `years` rows and the totals.
void PrintYearTable(PrintComposer& out, const std::vector<YearRow>& rows, int years,
                    const YearRow& totals);
