// Compound growth rate of an investment and the annual investment that grows to a capital:
// the calculations, and the texts, help and printed reports rendered from them, behind the
// FindComp screen.
#pragma once

#include <string>
#include <string_view>

#include "calculators/growth.h"

inline constexpr std::string_view kCompoundCaption = "Find Annual Compound Rate";
inline constexpr std::string_view kCapitalCaption = "Amount of Annual Investment Required";
inline constexpr std::string_view kMissingFiguresMessage = "All three boxes must contain figures";
inline constexpr std::string_view kMissingFiguresTitle = "Help";

// What the screen works: the compound rate of an investment (asked by
// CompoundRequest::CompoundRate) or the yearly investment a wanted capital needs
// (CompoundRequest::CapitalRequired).
inline constexpr int kCompoundRateMode = 1;
inline constexpr int kCapitalRequiredMode = 2;

// --- compound rate (kCompoundRateMode) ---

struct CompoundInputs {
    Currency cost;     // slot 1
    Currency value;    // slot 2: present or future value
    Currency years;    // slot 3
    std::string name;  // NamInv, optional
};

// One line of the comparison list, in the single precision it is shown in.
struct CompoundRow {
    float years = 0;
    float cost = 0;
    float value = 0;
    float rate = 0;  // the annual compound rate, as a fraction
    float gain = 0;  // the total gain or loss, as a fraction
    std::string name;
};
using CompoundResult = Calculation<CompoundRow>;

// One row, or the refusal of an empty or zero figure. A Failure for a ratio that has no
// logarithm, or beyond the single range.
void CompoundRate(const CompoundInputs& in, CompoundResult& out);

std::string CompoundListHeader();
// The row as the lines added to the comparison list on screen and in print.
std::string CompoundScreenLines(const CompoundRow& row);
std::string CompoundPrintLines(const CompoundRow& row);

// --- capital required (kCapitalRequiredMode) ---

struct CapitalInputs {
    Currency capital;      // slot 1
    Currency ratePercent;  // slot 2
    Currency years;        // slot 3
};

// The totals are shown from the single precision sums (the value is summed in double).
struct CapitalTotals {
    float invested = 0;
    float growth = 0;
    double value = 0;
};
using CapitalResult = Calculation<YearRow, CapitalTotals>;

// Fills rows 1..N and the totals row N + 1 of `table` (NumTable, rows 0..101 and columns
// 0..5) and `out`. Over 100 years is refused; a zero rate or term, a negative term or figures
// beyond Currency raise a Failure.
void CapitalRequired(const CapitalInputs& in, Table<Currency>& table, CapitalResult& out);

std::string CapitalTableText(const CapitalResult& result);

// The header-box note while help is shown (both modes), and the help text of each mode.
std::string CompoundHelpNote();
std::string CompoundRateHelp();
std::string CapitalRequiredHelp();

// Report bodies; the print job around them (question, EndPrintout, failure) is the screen's.
void PrintCompoundComparisons(PrintComposer& out, std::string_view printText);
void PrintCapitalRequired(PrintComposer& out, const CapitalInputs& in, const CapitalResult& result);
