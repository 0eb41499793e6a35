// Savings growth year by year, as a table or as one line of a comparison list: the
// calculation, and the texts, help and printed reports rendered from it, behind the CalcInpt
// screen.
#pragma once

#include <string>
#include <string_view>

#include "calculators/growth.h"

inline constexpr std::string_view kSavingsCaption = "Savings Growth Calculation";
inline constexpr std::string_view kSavingsCompareCaption = "Savings Growth Comparisons";

// What the screen works: one plan's growth year by year (asked by SavingsRequest::Growth) or
// a list comparing plans (SavingsRequest::Comparisons).
inline constexpr int kSavingsGrowthMode = 1;
inline constexpr int kSavingsComparisonMode = 2;

// The screen's slots 1 to 5 of InputValues.
struct SavingsInputs {
    Currency firstYear;         // slot 1: starting amount or lump sum, first year
    Currency yearly;            // slot 2: amount saved every later year
    Currency ratePercent;       // slot 3
    Currency years;             // slot 4
    Currency inflationPercent;  // slot 5 (may be negative)
};
SavingsInputs SavingsSlots(const Table<Currency>& inputValues);

// The year table of both modes, and what the comparison line shows of the inputs as used.
struct SavingsResult : Calculation<YearRow> {
    int years = 0;        // the term; a term of 0 or 1 still has the row of year 1
    float first = 0;      // the first year's amount
    float rate = 0;       // the growth rate used, the inflation rate when none was given
    float inflation = 0;  // as a fraction
};

// Fills rows 1..N and the totals row of `table` (NumTable, rows 0..101, columns 0..5) and
// `out`. Over 100 years is refused (with the mode's caption as title); a negative term or
// amounts beyond Currency raise a Failure.
void SavingsCalculation(const SavingsInputs& in, std::string_view caption, Table<Currency>& table,
                        SavingsResult& out);

// The row of NumTable that holds the totals for a term of `years` (row 2 for 0 or 1 year).
int SavingsTotalsRow(int years);

// kSavingsGrowthMode: the year table of the result box.
std::string SavingsTableText(const SavingsResult& result);
// kSavingsComparisonMode: the header of the comparison list, and the calculation as the line added
// to the list on screen and in print.
std::string SavingsComparisonHeader();
std::string SavingsScreenLine(const SavingsInputs& in, const SavingsResult& result);
std::string SavingsPrintLine(const SavingsInputs& in, const SavingsResult& result);

// Header-box note while help is shown, and the help text, of either mode.
std::string SavingsHelpNote(int mode);
std::string SavingsHelp(int mode);

// Report bodies; the print job around them is the screen's.
void PrintSavingsCalculation(PrintComposer& out, const SavingsInputs& in,
                             const SavingsResult& result);
void PrintSavingsComparisons(PrintComposer& out, std::string_view printText);
