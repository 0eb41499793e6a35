// The retirement income planner's arithmetic: withdrawal choices and the year table, and the
// table text and printed report rendered from it. The screen (form Income) calls these and
// shows what they return.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculation.h"

class PrintComposer;

// How the income is drawn: a percentage of the value each year, or a fixed amount each month.
enum class Withdrawal { Percent, Fixed };
inline constexpr std::string_view kIncomeCaption = "Retirement Income Calculation";

// What the controls show after a withdrawal choice.
struct WithdrawalSetup {
    bool termShown = true;               // InTerm and Label3
    std::string drawnPrompt;             // Label4 caption
    std::string drawnText;               // InRateDrawn text
    std::vector<std::string> drawnList;  // InRateDrawn list, replacing the old one
    std::string termText;                // InTerm text
    std::vector<std::string> termList;   // InTerm list, replacing the old one
    std::string investText;              // InInvest text; empty means left as it is
};

// Sets the chosen withdrawal's defaults in the screen's committed values (slots 1 to 4 of
// `inputValues`, the others kept as typed), and returns what the controls are to show.
WithdrawalSetup ApplyWithdrawalChoice(Withdrawal choice, Table<Currency>& inputValues);

// The committed field values a calculation reads.
struct IncomeInputs {
    Currency capital;      // InputValues(1)
    Currency ratePercent;  // InputValues(2)
    Currency drawn;        // InputValues(3): percentage drawn, or the monthly amount
    Currency term;         // InputValues(4): years (still checked under Fixed $)
    Withdrawal withdrawal = Withdrawal::Percent;
};
IncomeInputs IncomeInputsFrom(const Table<Currency>& inputValues, Withdrawal withdrawal);

// Percent withdrawal: the income of a year, cut to the cent plus 0.0005.
Currency PercentIncome(Currency value, float drawn);
// Percent withdrawal: the value at the end of the year, cut to the cent (single precision).
float PercentNextValue(Currency value, float rate, float drawn);

// One year of the table, NumTable columns 1 to 4 (on the totals row: the row count).
struct IncomeRow {
    Currency year;
    Currency growth;
    Currency income;
    Currency value;  // at the end of the year
};

// Rows 1..n and the totals. After a refusal or a Failure, `termAccepted` still tells whether
// the term check had passed (Header2 then shows the column titles), and `completed` is false.
struct IncomeResult : Calculation<IncomeRow> {
    bool termAccepted = false;
    bool completed = false;
};

// Fills rows 1..n and the totals row of `numTable` (rows 0..101) and `out`. Arithmetic faults
// raise Failure; `out` then keeps what had been set before the fault.
void CalculateIncome(const IncomeInputs& in, Table<Currency>& numTable, IncomeResult& out);

// Header2's column titles and the result box's table.
std::string IncomeHeader();
std::string IncomeTableText(const IncomeResult& result);

// The report body, after the screen has recalculated with `recalculation` as the outcome:
// heading and values always, rows and totals only from a completed table.
void PrintIncomeReport(PrintComposer& out, const IncomeInputs& in,
                       const IncomeResult& recalculation);
