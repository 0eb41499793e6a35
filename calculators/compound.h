// Compound growth rate of an investment and the annual investment that grows to a capital:
// the calculations, help texts and printed reports behind the FindComp screen.
#pragma once

#include <string>
#include <string_view>

#include "calculators/growth.h"

inline constexpr std::string_view kCompoundCaption = "Find Annual Compound Rate";
inline constexpr std::string_view kCapitalCaption = "Amount of Annual Investment Required";
inline constexpr std::string_view kMissingFiguresMessage = "All three boxes must contain figures";
inline constexpr std::string_view kMissingFiguresTitle = "Help";

// Compound rate (slots 1 cost, 2 present or future value, 3 years; `name` is the optional
// investment name). Appends the row to the comparison list kept by the screen: `reportText`
// (ReportText element 1, the result box) and `printText` (PrintText element 1). Both stay as
// they were when the entry is refused or the arithmetic fails (Failure).
CalcOutcome CompoundRate(Currency cost, Currency value, Currency years, std::string_view name,
                         std::string& reportText, std::string& printText);

// Capital required (slots 1 capital, 2 rate in percent, 3 years): fills rows 1..N and the
// totals row N + 1 of `table` (NumTable, rows 0..101 and columns 0..5). A zero rate or term,
// a negative term or figures beyond Currency raise a Failure.
CalcOutcome CapitalRequired(Currency capital, Currency ratePercent, Currency years,
                            Table<Currency>& table);

// The header-box note while help is shown (both modes), and the help text of each mode.
std::string CompoundHelpNote();
std::string CompoundRateHelp();
std::string CapitalRequiredHelp();

// Report bodies; the print job around them (question, EndPrintout, failure) is the screen's.
void PrintCompoundComparisons(tk::Printer& printer, std::string_view printText);
void PrintCapitalRequired(tk::Printer& printer, Currency capital, Currency ratePercent,
                          Currency years, const Table<Currency>& table);
