// The loan and mortgage tables' arithmetic: monthly payment from any compounding period, the
// table by years or in groups of twelve months; the table text and the printed report body
// with its pages rendered from it. The screen (form CdnMort) calls these and shows what they
// return.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calculators/calculation.h"
#include "shell/chart.h"

class PrintComposer;

// What the screen works: a mortgage by years (asked by LoanRequest::MortgageTable) or a loan by
// months (LoanRequest::LoanPayments).
inline constexpr int kMortgageMode = 1;
inline constexpr int kLoanMode = 2;
inline constexpr int kLoanGroupMonths = 12;
inline constexpr int kExtraSlot = 4;  // InputValues element of the extra paid each month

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
std::string_view LoanFormCaption(int mode);

// The committed field values and choices a calculation reads.
struct LoanInputs {
    int mode = kMortgageMode;  // kMortgageMode or kLoanMode
    Currency amount;           // InputValues(1)
    Currency ratePercent;      // InputValues(2)
    Currency term;             // InputValues(3): years, or months in the loan mode
    std::string comperiod;     // the Comperiod text
    Currency extra = {};       // InputValues(4): paid on top of each month's payment
};
LoanInputs LoanInputsFrom(const Table<Currency>& inputValues, int mode, std::string comperiod);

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
    double extra = 0;         // paid on top of each payment; 0 leaves the table as it always was
    double interestPaid = 0;  // every month's interest since the table started, in double
    int monthsPaid = 0;       // months advanced since the table started
    bool paidOff = false;     // an extra payment brought the balance to 0: the table ends there
};

// One row of the table, NumTable columns 1 to 4 (on the totals row: the last row number).
struct LoanRow {
    Currency row;  // year or month
    Currency interest;
    Currency principal;
    Currency balance;  // outstanding at the end of the row
};

// What paying extra each month came to: the line under the totals of a complete table.
struct LoanPayoff {
    bool shown = false;  // an extra was paid and the table is complete
    bool byMonth = false;
    Currency extra;
    int lastRow = 0;       // the row that holds the month of the payoff
    int paidOffMonth = 0;  // that month (the term's last when the balance ran to the end)
    int termMonths = 0;
    // The interest of every month without the extra, less that of this table, both summed in
    // double: the same months give the same figure by months and by years.
    Currency interestSaved;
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
    bool groupDone = false;   // every row of the group and the totals are in: TxtBox shows them
    LoanPayoff payoff;        // filled when an extra was paid and this group completes the table
    double interestPaid = 0;  // every month's interest to the end of this group, in double
};

// Computes the payment when `pageStart` is 1 or less, then the rows from `pageStart` on into
// `numTable` (rows 0..500) with the totals row after them. In the loan mode it stops after a
// multiple of twelve months and leaves `pageStart` at the next group's first row, keeping the
// running totals in `st`. With an extra each month the table ends with the row in which the
// balance reaches 0, and the group that ends it also works the same table without the extra
// for the interest saved. With an extra, a balance a month leaves under half a cent is paid in
// that month. A fresh table one of whose figures, to the end of the whole table, would leave
// the Currency range raises Failure before anything is shown (`out` stays empty); so does any
// other arithmetic fault.
void BuildLoanTable(const LoanInputs& in, int& pageStart, LoanState& st, Table<Currency>& numTable,
                    LoanResult& out);

// Every row of the table, group after group as Next shows them, worked in a table of its own
// from a copy of a calculation state (so with the compounding period it last used); the totals
// are those of the whole table. A refusal ends it with the refusal and the rows before it.
// Only the rows, the totals, the refusal and the payoff are filled in; the payment fields stay
// as a fresh LoanResult has them, since the screen's own result holds the payment.
LoanResult WholeLoanTable(const LoanInputs& in, LoanState calculation);

// The closing steps, run after every BuildLoanTable that was not refused, also after a
// Failure: when `complete`, Help4 reads "&Help " and Ptr3 and Graph are shown again; help is
// off, the chart kind and ItemCount as given.
struct LoanClosing {
    bool complete = false;
    ChartKind graphKind = ChartKind::YearStartValues;
    int itemCount = 0;
};
// ItemCount is the term, or the rows shown when an extra paid the table off sooner.
LoanClosing LoanClosingSteps(const LoanState& st, Currency termSlot);

// Header4's column titles, the payment captions, and the result box: the group's rows, the
// rule, the totals and, when the result holds one, the payoff line.
std::string LoanHeader(int mode);
std::string PaymentText(double payment);
std::string YearPaymentsText(float yearPayments);
std::string LoanGroupText(const LoanResult& result);
// " Extra $200.00 a month: paid off in 21 years, 9 years early; interest saved $79,800.53."
std::string PayoffText(const LoanPayoff& payoff);

// The report body: heading, values, rows 1..term from `numTable` and the totals row after
// them, counted into pages of PrintLinesPerPage lines with the column heading repeated on
// each new page. With an extra each month the heading gains its value, the rows end with the
// payoff's and the payoff line follows the totals. Reads no row outside `numTable`, whatever
// the term.
struct LoanReportValues {
    LoanInputs in;
    std::string monthlyPayment;  // the InMonthPI caption as shown
    std::string yearPayments;    // the TotYear caption as shown
    LoanPayoff payoff = {};      // of the table shown
};
void PrintLoanReport(PrintComposer& out, const LoanReportValues& values,
                     const Table<Currency>& numTable);
