// Savings growth year by year, as a table or as one line of a comparison list: the
// calculations, help texts and printed reports behind the CalcInpt screen.
#pragma once

#include <string>
#include <string_view>

#include "calculators/growth.h"

inline constexpr std::string_view kSavingsCaption = "Savings Growth Calculation";
inline constexpr std::string_view kSavingsCompareCaption = "Savings Growth Comparisons";

// The screen's slots 1 to 5 of InputValues.
struct SavingsInputs {
    Currency firstYear;         // slot 1: starting amount or lump sum, first year
    Currency yearly;            // slot 2: amount saved every later year
    Currency ratePercent;       // slot 3
    Currency years;             // slot 4
    Currency inflationPercent;  // slot 5 (may be negative)
};
SavingsInputs SavingsSlots(const Table<Currency>& inputValues);

// Mode 1: fills rows 1..N and the totals row of `table` (NumTable, rows 0..101, columns 0..5)
// and returns the year table for the result box. A negative term or amounts beyond Currency
// raise a Failure.
CalcOutcome SavingsCalculation(const SavingsInputs& in, Table<Currency>& table);

// Mode 2: the same table, summed up in one line appended to `reportText` (ReportText element
// 1, the result box) and in its printed form to `printText` (PrintText element 1). The header
// returned also belongs in HeaderText element 1. Both texts stay as they were on a refusal or
// a Failure.
CalcOutcome SavingsComparison(const SavingsInputs& in, Table<Currency>& table,
                              std::string& reportText, std::string& printText);

// The row of NumTable that holds the totals for a term of `years` (row 2 for 0 or 1 year).
int SavingsTotalsRow(int years);

// Header-box note while help is shown, and the help text, of mode 1 or 2.
std::string SavingsHelpNote(int mode);
std::string SavingsHelp(int mode);

// Report bodies; the print job around them is the screen's.
void PrintSavingsCalculation(tk::Printer& printer, const SavingsInputs& in,
                             const Table<Currency>& table);
void PrintSavingsComparisons(tk::Printer& printer, std::string_view printText);
