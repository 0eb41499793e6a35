// Loan and mortgage tables: the payment from an equivalent monthly rate, the rows by year or by
// month in groups of twelve, and the printed report body with its page counting.
#include "calculators/loans.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calculators/growth.h"
#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/printjob.h"
#include "shell/tabletext.h"

namespace {

constexpr float kMaxMortgageYears = 51;  // this many years or more is refused
constexpr float kMaxLoanMonths = 481;
constexpr int kFirstPageCount = 18;    // the first page's heading, as the page count starts
constexpr int kExtraHeadingLines = 2;  // the extra's labelled value and its blank line
constexpr int kPrintRuleLength = 76;
constexpr int kPaperColumns = 80;
constexpr int kResultColumns = 77;        // of the result box, its scroll bar's column left out
constexpr int kPaymentColumns = 19;       // of the InMonthPI caption
constexpr int kYearPaymentsColumns = 15;  // of the TotYear caption
constexpr int kLoanTableRows = 500;       // as many as the screen's NumTable holds
constexpr int kLoanTableCols = 5;
constexpr double kHalfCent = 0.005;
// Below the largest Currency (922,337,203,685,477.5807), with room for the single-precision sums.
constexpr double kCurrencyBound = 9.2e14;

constexpr std::string_view kRowMask = "#,###,##0.00";
constexpr std::string_view kTotalMask = "$#,###,##0.00";
constexpr std::string_view kPaymentMask = "$###,###.00";
constexpr std::string_view kPrintMask = "$#,###,###.00";
constexpr std::string_view kReportAmountMask = "$##,###,###.00";

bool byMonth(const LoanInputs& in) {
    return in.mode == kLoanMode;
}

// The month's principal: what the payment leaves after the interest, with the extra on top but
// never more than is owed. Without an extra nothing is capped, as the table always was.
double monthPrincipalOf(const LoanState& st) {
    const double principal = st.payment - st.monthInterest;
    if (st.extra <= 0) return principal;
    return std::min(principal + st.extra, st.balance);
}

void lookUpPeriod(const std::string& text, LoanState& st) {
    for (const CompoundingPeriod& period : kCompoundingPeriods) {
        if (period.text == text) {
            st.CompPeriods = period.perYear;
            st.MonthsPerPeriod = period.monthsPer;
        }
    }
}

// The fresh-table steps: inputs, limits, rates and payment. False when a limit refused it.
bool startTable(const LoanInputs& in, LoanState& st, LoanResult& out) {
    st.totalInterest = 0;
    st.totalPrincipal = 0;
    // Row sums left by a failed run must not leak into the first row of a new table.
    st.rowInterest = 0;
    st.rowPrincipal = 0;
    st.monthsPaid = 0;
    st.interestPaid = 0;
    st.paidOff = false;
    st.extra = in.extra.toDouble();
    st.amount = in.amount.toDouble();
    st.ratePercent = toSingle(in.ratePercent.toDouble());
    st.term = toSingle(in.term.toDouble());
    lookUpPeriod(in.comperiod, st);

    const bool months = byMonth(in);
    if (!months && st.term >= kMaxMortgageYears) {
        out.refusal.message = "Wrong entry, 50 Years limit.";
    } else if (months && st.term >= kMaxLoanMonths) {
        out.refusal.message = "Wrong entry, 40 Years limit.";
    }
    if (out.refused()) {
        out.refusal.title = std::string(LoanFormCaption(in.mode));
        out.refusal.slot = 3;
        return false;
    }
    out.fresh = true;
    st.annualRate = toSingle(st.ratePercent / 100.0);
    if (months) st.term = toSingle(st.term / 12.0);
    const double periodRate = checkedDivide(st.annualRate, st.CompPeriods);
    st.monthlyRate = checkedPow(1.0 + periodRate, checkedDivide(1.0, st.MonthsPerPeriod)) - 1.0;
    st.discount = checkedDivide(
        1.0, checkedPow(1.0 + periodRate, st.CompPeriods * static_cast<double>(st.term)));
    if (months) st.term = toSingle(st.term * 12.0);
    if (st.annualRate == 0) {
        // Without interest the annuity formula is 0 / 0: the amount is simply paid off in
        // equal parts, one a month (a zero term still divides by zero).
        const double payments = months ? double{st.term} : double{st.term} * 12.0;
        st.payment = checkedFinite(checkedDivide(st.amount, payments));
    } else {
        st.payment = checkedFinite(checkedDivide(st.amount, 1.0 - st.discount) * st.monthlyRate);
    }
    st.balance = st.amount;
    st.monthInterest = st.monthlyRate * st.amount;
    st.monthPrincipal = monthPrincipalOf(st);

    out.payment = st.payment;
    out.yearPayments = toSingle(std::floor(st.payment * 100.0 + 0.5) * 12.0 / 100.0);
    out.paymentWorked = true;
    return true;
}

void advanceMonth(LoanState& st) {
    // What an extra would leave under half a cent is paid now, not in a month of its own.
    if (st.extra > 0 && st.balance - st.monthPrincipal < kHalfCent) st.monthPrincipal = st.balance;
    st.rowInterest = toSingle(st.rowInterest + st.monthInterest);
    st.interestPaid += st.monthInterest;
    st.rowPrincipal = toSingle(st.rowPrincipal + st.monthPrincipal);
    st.balance -= st.monthPrincipal;
    ++st.monthsPaid;
    // Capped at the balance, an extra leaves exactly 0 in the month that pays it off.
    st.paidOff = st.extra > 0 && st.balance <= 0;
    st.monthInterest = st.monthlyRate * st.balance;
    st.monthPrincipal = monthPrincipalOf(st);
}

// Months to the row's end, or to the payoff.
void advanceRow(LoanState& st, bool months) {
    for (int m = 0; m < (months ? 1 : 12) && !st.paidOff; ++m) advanceMonth(st);
}

bool tableComplete(const LoanState& st) {
    return st.paidOff || st.term == static_cast<float>(st.currentRow - 1);
}

// The payoff line as the result box shows it: broken at a blank into lines that fit the box, each
// line after the first starting under the first one's text.
std::string screenPayoff(std::string_view line) {
    const std::size_t indent = line.find_first_not_of(' ');
    const std::string_view lead = line.substr(0, indent == std::string_view::npos ? 0 : indent);
    std::string text;
    while (static_cast<int>(line.size()) > kResultColumns) {
        const std::size_t cut = line.rfind(' ', kResultColumns);
        if (cut == std::string_view::npos || cut <= lead.size()) break;
        text.append(line.substr(0, cut)).append(CrLf).append(lead);
        line.remove_prefix(cut + 1);
    }
    return text.append(line);
}

// "1 month", "9 years": the unit, in the plural but for one.
std::string countOf(int count, std::string_view unit) {
    return std::to_string(count) + " " + std::string(unit) + (count == 1 ? "" : "s");
}

// A loan's span in months; a mortgage's in years and months, either left out when 0.
std::string spanText(int months, bool byMonth) {
    if (byMonth) return countOf(months, "month");
    std::string text;
    if (months >= 12) text = countOf(months / 12, "year");
    if (months % 12 != 0) text += (text.empty() ? "" : " ") + countOf(months % 12, "month");
    return text.empty() ? countOf(0, "month") : text;
}

LoanPayoff payoffOf(const LoanInputs& in, const LoanState& st) {
    LoanInputs withoutExtra = in;
    withoutExtra.extra = Currency{};
    const LoanResult plain = WholeLoanTable(withoutExtra, st);
    const bool months = byMonth(in);
    const int monthsPerRow = months ? 1 : 12;
    return {.shown = true,
            .byMonth = months,
            .extra = in.extra,
            .lastRow = st.currentRow - 1,
            .paidOffMonth = st.monthsPaid,
            .termMonths = st.lastRow * monthsPerRow,
            .interestSaved = Currency::fromDouble(plain.interestPaid - st.interestPaid)};
}

// A printed figure right-justified to `width` at `column`, or grown to the left whole into the
// `room` its line has free (FitText).
PrintCell printedFigure(int column, std::string_view text, int width, int room) {
    std::string shown = FitText(text, width, room);
    return {column + width - static_cast<int>(shown.size()), std::move(shown)};
}

// A printed row: its first cell (row number or "Total:", at most six wide) and the three
// amounts, each free to grow left up to a blank after the cell before it.
void printRow(PrintComposer& out, std::string first, const LoanRow& row) {
    out.row({{3, std::move(first)},
             printedFigure(16, formatMask(row.interest, kPrintMask), 14, 20),
             printedFigure(41, formatMask(row.principal, kPrintMask), 14, 24),
             printedFigure(65, formatMask(row.balance, kPrintMask), 14, 23)});
}

// A labelled value at columns 3 and 50 and the blank line after it; a long value may grow left
// up to a blank after the longest label (39 characters).
void printValue(PrintComposer& out, std::string_view label, int width, std::string_view value) {
    constexpr int kValueColumn = 50;
    constexpr int kFirstFree = 43;
    const PrintCell cell =
        printedFigure(kValueColumn, value, width, kValueColumn + width - kFirstFree);
    out.labelled(label, cell.column, cell.text);
    out.blank();
}

void printColumnHeading(PrintComposer& out, bool months) {
    out.title(
        3, months ? "Month         Interest Paid           Principal Paid                 Balance"
                  : "Year          Interest Paid           Principal Paid                 Balance");
    out.separator(3, kPrintRuleLength);
}

}  // namespace

std::string_view LoanFormCaption(int mode) {
    return mode == kLoanMode ? "Monthly Payments on a Loan" : "Mortgage Tables";
}

LoanInputs LoanInputsFrom(const Table<Currency>& inputValues, int mode, std::string comperiod) {
    return {mode,           inputValues(1),       inputValues(2),
            inputValues(3), std::move(comperiod), inputValues(kExtraSlot)};
}

namespace {

void buildRows(const LoanInputs& in, int& pageStart, LoanState& st, Table<Currency>& numTable,
               LoanResult& out) {
    const bool months = byMonth(in);
    const int firstRow = std::max(pageStart, 1);
    st.lastRow = toInteger(st.term);
    int row = firstRow;
    for (; row <= st.lastRow; ++row) {
        st.currentRow = checkedInteger(row);
        advanceRow(st, months);
        const LoanRow values{Currency::fromInt(row), Currency::fromDouble(st.rowInterest),
                             Currency::fromDouble(st.rowPrincipal),
                             Currency::fromDouble(st.balance)};
        StoreTableRow(numTable, row, values);
        out.rows.push_back(values);
        st.totalInterest = toSingle(st.totalInterest + st.rowInterest);
        st.totalPrincipal = toSingle(st.totalPrincipal + st.rowPrincipal);
        st.rowInterest = 0;
        st.rowPrincipal = 0;
        if (st.paidOff) {
            ++row;
            break;
        }
        if (months && row % kLoanGroupMonths == 0) {
            out.more = true;
            pageStart = row + 1;
            ++row;
            break;
        }
    }
    st.currentRow = checkedInteger(row);

    if (st.totalPrincipal > st.amount) st.totalPrincipal = toSingle(st.amount);
    // In single precision the capped total can stand a little above the amount (99,999.99 is
    // held as 99,999.9922), so the row shows at most the amount itself.
    out.totals = {
        Currency::fromInt(row - 1), Currency::fromDouble(st.totalInterest),
        std::min(Currency::fromDouble(st.totalPrincipal), Currency::fromDouble(st.amount)),
        Currency::fromDouble(st.balance)};
    StoreTableRow(numTable, row, out.totals);
    out.groupDone = true;
    out.interestPaid = st.interestPaid;
    if (st.extra > 0 && tableComplete(st)) out.payoff = payoffOf(in, st);
}

// True when no figure of the whole table from the fresh state `st` leaves the Currency range.
// A month's interest never exceeds the payment, so below the bound nothing can; above it the
// rest of the table is worked on a copy to find out.
bool wholeTableInRange(const LoanInputs& in, const LoanState& st) {
    const double months = byMonth(in) ? double{st.term} : double{st.term} * 12.0;
    if (st.amount + st.payment * months < kCurrencyBound) return true;
    LoanState copy = st;
    Table<Currency> scratch;
    scratch.redim(kLoanTableRows, kLoanTableCols);
    int pageStart = 1;
    try {
        LoanResult group;
        do {
            group = LoanResult{};
            buildRows(in, pageStart, copy, scratch, group);
        } while (group.more && !tableComplete(copy));
    } catch (const Failure&) {
        return false;
    }
    return true;
}

}  // namespace

void BuildLoanTable(const LoanInputs& in, int& pageStart, LoanState& st, Table<Currency>& numTable,
                    LoanResult& out) {
    out = LoanResult{};
    if (pageStart <= 1) {
        if (!startTable(in, st, out)) return;
        if (!wholeTableInRange(in, st)) {
            out = LoanResult{};
            throw Failure(FailureKind::Overflow);
        }
    }
    buildRows(in, pageStart, st, numTable, out);
}

LoanResult WholeLoanTable(const LoanInputs& in, LoanState calculation) {
    // Worked in a table of its own: the screen's NumTable stays as the screen shows it.
    Table<Currency> numTable;
    numTable.redim(kLoanTableRows, kLoanTableCols);
    LoanResult whole;
    LoanResult group;
    int pageStart = 1;
    do {
        BuildLoanTable(in, pageStart, calculation, numTable, group);
        whole.rows.insert(whole.rows.end(), group.rows.begin(), group.rows.end());
    } while (!group.refused() && group.more && !tableComplete(calculation));
    whole.refusal = group.refusal;
    whole.totals = group.totals;
    whole.payoff = group.payoff;
    whole.interestPaid = group.interestPaid;
    return whole;
}

LoanClosing LoanClosingSteps(const LoanState& st, Currency termSlot) {
    LoanClosing closing;
    closing.complete = tableComplete(st);
    closing.itemCount = st.paidOff ? st.currentRow - 1 : toInteger(termSlot.toDouble());
    return closing;
}

std::string LoanHeader(int mode) {
    const bool months = mode == kLoanMode;
    const std::string_view top =
        months ? "   Month            Interest              Principal            Outstanding"
               : "   Year             Interest              Principal            Outstanding";
    return std::string(top) + std::string(kCrLf) +
           "    #                Payment                Payment                Balance";
}

std::string PaymentText(double payment) {
    return FitText(formatMask(payment, kPaymentMask), 12, kPaymentColumns);
}

std::string YearPaymentsText(float yearPayments) {
    return FitText(formatMask(yearPayments, kPaymentMask), 12, kYearPaymentsColumns);
}

std::string LoanGroupText(const LoanResult& result) {
    // Rows, the rule and the total line: 74 characters and CR LF each; room for a payoff line
    // of up to two such lines.
    TableText text(result.rows.size() + 4, 76);
    for (const LoanRow& r : result.rows) {
        text.cell(r.row, "###", 5)
            .fitted(8, r.interest, kRowMask, 15)
            .fitted(8, r.principal, kRowMask, 15)
            .fitted(8, r.balance, kRowMask, 15)
            .lineEnd();
    }
    const LoanRow& t = result.totals;
    text.text(ScreenRule(1, 73))
        .lineEnd()
        .text(" Total:")
        .fitted(9, t.interest, kTotalMask, 12)
        .fitted(8, t.principal, kTotalMask, 15)
        .fitted(8, t.balance, kTotalMask, 15)
        .lineEnd();
    if (result.payoff.shown) text.text(screenPayoff(PayoffText(result.payoff))).lineEnd();
    return std::move(text).take();
}

std::string PayoffText(const LoanPayoff& p) {
    const int early = std::max(0, p.termMonths - p.paidOffMonth);
    return " Extra " + formatMask(p.extra, kTotalMask) + " a month: paid off in " +
           spanText(p.paidOffMonth, p.byMonth) + ", " + spanText(early, p.byMonth) +
           " early; interest saved " + formatMask(p.interestSaved, kTotalMask) + ".";
}

namespace {
// The payoff line's leading blank puts its first word under "Total:". Wider than the paper,
// it breaks after "early;" and its second part starts under the first.
void printPayoff(PrintComposer& out, const std::string& line) {
    constexpr int kColumn = 2;
    const std::size_t cut = line.find("; ");
    if (kColumn + static_cast<int>(line.size()) <= kPaperColumns || cut == std::string::npos) {
        out.title(kColumn, line);
        return;
    }
    out.title(kColumn, line.substr(0, cut + 1));
    out.title(kColumn, line.substr(cut + 1));
}
}  // namespace

void PrintLoanReport(PrintComposer& out, const LoanReportValues& values,
                     const Table<Currency>& numTable) {
    const LoanInputs& in = values.in;
    const bool months = byMonth(in);
    const double amount = in.amount.toDouble();
    const float rate = toSingle(in.ratePercent.toDouble() / 100.0);
    const float term = toSingle(in.term.toDouble());
    const bool extra = in.extra > Currency{};

    out.blank();
    out.title(months ? 30 : 35, months ? "Monthly Payments on a Loan" : " Mortgage Table");
    out.blank();
    printValue(out, months ? "Principal Amount of Loan" : "Amount of Mortgage", 14,
               formatMask(amount, kReportAmountMask));
    printValue(out, "Annual Interest Rate (%)", 15, formatMask(rate, "###.00%"));
    printValue(out, months ? "Term in Months" : "Term in Years", 14, formatMask(term, "###"));
    printValue(out, "Compounding Periods", 14, in.comperiod);
    printValue(out, "Monthly Principal and Interest Payment", 14, values.monthlyPayment);
    printValue(out, "Total of Monthly Payments over One Year", 14, values.yearPayments);
    if (extra) printValue(out, "Extra Payment each Month", 14, formatMask(in.extra, kTotalMask));
    out.blank();
    printColumnHeading(out, months);
    out.blank();

    // The totals row follows the last row, so both must lie inside the table.
    const double lastFit = std::max(0, numTable.rows() - 1);
    const double shown = values.payoff.shown ? values.payoff.lastRow : std::nearbyint(double{term});
    const int rows = static_cast<int>(std::clamp(shown, 0.0, lastFit));
    PageCounter page(out, kFirstPageCount + (extra ? kExtraHeadingLines : 0),
                     [months](PrintComposer& next) {
                         next.blank();
                         printColumnHeading(next, months);
                     });
    for (int k = 1; k <= rows; ++k) {
        const LoanRow row = TableRowAt<LoanRow>(numTable, k);
        page.bodyLine([&] { printRow(out, MaskCell(row.row, "###", 3), row); });
    }
    out.separator(3, kPrintRuleLength);
    out.blank();
    printRow(out, "Total:", TableRowAt<LoanRow>(numTable, rows + 1));
    if (values.payoff.shown) printPayoff(out, PayoffText(values.payoff));
}
