// The calculators' tables as CSV tables, built from the values their calculations returned:
// the column titles of the screen, one row per table row, the totals row, every number with
// the decimals the screen shows it with.
#pragma once

#include <vector>

#include "calculators/compound.h"
#include "calculators/income.h"
#include "calculators/loans.h"
#include "calculators/savings.h"
#include "shell/csv.h"

// The file names offered, after the screen.
inline constexpr const char* kCompoundCsvName = "COMPOUND.CSV";
inline constexpr const char* kCapitalCsvName = "CAPITAL.CSV";
inline constexpr const char* kSavingsCsvName = "SAVINGS.CSV";
inline constexpr const char* kSavingsCompareCsvName = "SAVECOMP.CSV";
inline constexpr const char* kIncomeCsvName = "INCOME.CSV";
inline constexpr const char* kMortgageCsvName = "MORTGAGE.CSV";
inline constexpr const char* kLoanCsvName = "LOAN.CSV";

// The compound growth comparison list, one row per calculation in the order made.
CsvTable CompoundComparisonTable(const std::vector<CompoundRow>& rows);

// The capital required year table with its totals.
CsvTable CapitalRequiredTable(const CapitalResult& result);

// The savings growth year table with its totals.
CsvTable SavingsGrowthTable(const SavingsResult& result);

// One line of the savings comparison list: the figures it shows of one calculation.
struct SavingsComparison {
    Currency years;
    float first = 0;
    Currency yearly;
    float rate = 0;       // as a fraction
    float inflation = 0;  // as a fraction
    Currency invested;
    Currency value;
};
SavingsComparison SavingsComparisonOf(const SavingsInputs& in, const SavingsResult& result);
CsvTable SavingsComparisonTable(const std::vector<SavingsComparison>& rows);

// The retirement income year table with its totals.
CsvTable IncomeTable(const IncomeResult& result);

// The whole mortgage or loan, every year or every month (to the payoff, with an extra each
// month): worked out again from the inputs as WholeLoanTable does, from the screen's
// calculation state, with the totals of the whole table.
CsvTable LoanTable(const LoanInputs& in, const LoanState& calculation);
