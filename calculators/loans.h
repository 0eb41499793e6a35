// The loan and mortgage tables' arithmetic: monthly payment from any compounding period, the
// table by years or in groups of twelve months; the table text and the printed report body
// with its pages rendered from it. The screen (form CdnMort) calls these and shows what they
// return.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calculators/calculation.h"

class PrintComposer;

// CallMode on this screen: 1 a mortgage by years, 2 a loan by months.
inline constexpr int kMortgageMode = 1;
inline constexpr int kLoanMode = 2;
inline constexpr int kLoanGroupMonths = 12;

struct CompoundingPeriod {
    std::string_view text;  // the Comperiod list text, blanks included
    Integer perYear;        // CompPeriods
    Integer monthsPer;      // MonthsPerPeriod
};
inline constexpr std::array<CompoundingPeriod, 5> kCompoundingPeriods{{
    {"      Monthly", 12, 1},
    {"    BiMonthly", 6, 2},
    {"    Quarterly", 4, 3},
    {" SemiAnnually", 2, 6},
    {"     Annually", 1, 12},
}};

// "Mortgage Tables" or "Monthly Payments on a Loan": the form caption, title of the refusals.
std::string_view LoanFormCaption(int callMode);

// The committed field values and choices a calculation reads.
struct LoanInputs {
    int callMode = kMortgageMode;
    Currency amount;        // InputValues(1)
    Currency ratePercent;   // InputValues(2)
    Currency term;          // InputValues(3): years, or months in the loan mode
    std::string comperiod;  // the Comperiod text
};
LoanInputs LoanInputsFrom(const Table<Currency>& inputValues, int callMode, std::string comperiod);

// The calculation state the screen keeps from a Calculate to the Next clicks that follow it.
// A period text matching no list item keeps CompPeriods and MonthsPerPeriod as they were.
struct LoanState {
    double amount = 0;
    float ratePercent = 0;
    float term = 0;  // years, or months in the loan mode
    Integer CompPeriods = 0;
    Integer MonthsPerPeriod = 0;
    float annualRate = 0;
    double monthlyRate = 0;
    double discount = 0;
    double payment = 0;
    double balance = 0;
    double monthInterest = 0;
    double monthPrincipal = 0;
    float rowInterest = 0;
    float rowPrincipal = 0;
    float totalInterest = 0;
    float totalPrincipal = 0;
    Integer currentRow = 0;
    Integer lastRow = 0;
};

// One row of the table, NumTable columns 1 to 4 (on the totals row: the last row number).
struct LoanRow {
    Currency row;  // year or month
    Currency interest;
    Currency principal;
    Currency balance;  // outstanding at the end of the row
};

// What one BuildLoanTable run hands its screen: this group's rows and the totals so far.
// Filled step by step, so after a Failure it holds what the screen had already been given.
struct LoanResult : Calculation<LoanRow> {
    bool fresh = false;          // a fresh table passed the limits: Header4 shows its titles
    bool paymentWorked = false;  // the payment of a fresh table is worked out
    double payment = 0;          // InMonthPI
    float yearPayments = 0;      // TotYear: the payment to the cent, times twelve
    // Set when the group ended on a multiple of twelve months: Help4 "&Next", Ptr3 and Graph
    // hidden. Apply it before the closing steps, which undo it when the table is complete.
    bool more = false;
    bool groupDone = false;  // every row of the group and the totals are in: TxtBox shows them
};

// Computes the payment when `pageStart` is 1 or less, then the rows from `pageStart` on into
// `numTable` (rows 0..500) with the totals row after them. In the loan mode it stops after a
// multiple of twelve months and leaves `pageStart` at the next group's first row, keeping the
// running totals in `st`. Arithmetic faults raise Failure.
void BuildLoanTable(const LoanInputs& in, int& pageStart, LoanState& st, Table<Currency>& numTable,
                    LoanResult& out);

// The closing steps, run after every BuildLoanTable that was not refused, also after a
// Failure: when `complete`, Help4 reads "&Help " and Ptr3 and Graph are shown again; ReportText
// is emptied, HelpShown = 0, GraphKind and ItemCount as given.
struct LoanClosing {
    bool complete = false;
    int graphKind = 2;
    int itemCount = 0;
};
LoanClosing LoanClosingSteps(const LoanState& st, Currency termSlot);

// Header4's column titles, the payment captions, and the result box: the group's rows, the
// rule and the totals.
std::string LoanHeader(int callMode);
std::string PaymentText(double payment);
std::string YearPaymentsText(float yearPayments);
std::string LoanGroupText(const LoanResult& result);

// The report body: heading, values, rows 1..term from `numTable` and the totals row after
// them, counted into pages of PrintLinesPerPage lines with the column heading repeated on
// each new page. Reads no row outside `numTable`, whatever the term.
struct LoanReportValues {
    LoanInputs in;
    std::string monthlyPayment;  // the InMonthPI caption as shown
    std::string yearPayments;    // the TotYear caption as shown
};
void PrintLoanReport(PrintComposer& out, const LoanReportValues& values,
                     const Table<Currency>& numTable);
