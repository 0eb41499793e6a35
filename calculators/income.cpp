// Retirement income planner: withdrawal choices, the percent and fixed-amount year tables and
// the printed report body.
#include "calculators/income.h"

#include <cmath>
#include <utility>

#include "calculators/growth.h"
#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/printjob.h"
#include "shell/tabletext.h"

namespace {

constexpr int kMaxYears = 100;
constexpr int kMaxFixedYears = 50;
constexpr float kOneTwelfth = 0.083333336f;  // 1/12 as the single constant it was written as
constexpr float kHalfCentBump = 0.05f;
const Currency kIncomeBump = Currency::fromRaw(5);  // what kHalfCentBump adds, in Currency

constexpr std::string_view kRowMask = "#,###,##0.00";
constexpr std::string_view kTotalMask = "$#,###,##0.00";
constexpr std::string_view kPrintMask = "$#,###,###.00";
constexpr std::string_view kPercentMask = "###.00%";
constexpr std::string_view kHeaderTop =
    "   Year          Interest/                 Annual                  Current";
constexpr std::string_view kHeaderBottom =
    "    #               Growth                 Income                    Value";

double asDouble(Currency c) {
    return c.toDouble();
}
float asSingle(Currency c) {
    return toSingle(c.toDouble());
}

// A value cut down to the cent and bumped by 0.05 of a cent, in the system's own order.
double cutToCent(float value) {
    return (std::floor(static_cast<double>(value) * 100.0) + kHalfCentBump) / 100.0;
}

// Running figures of one calculation, single precision as the system keeps them.
struct Totals {
    float growth = 0;
    float income = 0;
};

// Columns 1 to 4 of a row: its label (the year, or the row count on the totals row) and figures.
IncomeRow storeRow(Table<Currency>& t, int row, int label, float growth, double income,
                   double value) {
    const IncomeRow values{Currency::fromInt(label), Currency::fromDouble(growth),
                           Currency::fromDouble(income), Currency::fromDouble(value)};
    StoreTableRow(t, row, values);
    return values;
}

// One month of the fixed-amount table: grows V by a month's interest and withdraws M.
// Returns the new value (single); V takes it as Currency; growth sums take the month's growth.
float fixedMonth(Currency& value, float monthlyRate, float monthly, float& yearGrowth,
                 Totals& totals) {
    const double monthGrowth = asDouble(value) * monthlyRate;
    const Currency next = value + Currency::fromDouble(monthGrowth) - Currency::fromDouble(monthly);
    const float newValue = toSingle(next.toDouble());
    yearGrowth = toSingle(yearGrowth + monthGrowth);
    totals.growth = toSingle(totals.growth + monthGrowth);
    value = Currency::fromDouble(newValue);
    return newValue;
}

// Returns the row count, or -1 after a refusal (already in `out`).
int fixedTable(const IncomeInputs& in, Currency value, Table<Currency>& t, Totals& totals,
               float& lastValue, IncomeResult& out) {
    const float drawn = toSingle(asDouble(in.drawn) / 100.0);
    const float monthly = toSingle(static_cast<double>(drawn) * 100.0);
    const float annual = toSingle(static_cast<double>(monthly) * 12.0);
    const float rate = toSingle(asDouble(in.ratePercent) / 100.0);
    const float monthlyRate = toSingle(checkedPow(1.0 + rate, kOneTwelfth) - 1.0);
    if (Currency::fromDouble(annual) > value) {
        out.refusal = {"Cannot withdraw Annually more than you have in Savings.",
                       std::string(kIncomeCaption), 3};
        return -1;
    }
    int year = 1;
    while (true) {
        float yearGrowth = 0;
        for (int m = 0; m < 12; ++m)
            lastValue = fixedMonth(value, monthlyRate, monthly, yearGrowth, totals);
        out.rows.push_back(storeRow(t, year, year, yearGrowth, annual, lastValue));
        totals.income = toSingle(totals.income + annual);
        ++year;
        if (year > kMaxFixedYears || !(lastValue > annual)) break;
    }
    if (year > kMaxFixedYears) return year - 1;

    // The last year pays out whatever is left after the months that can still be paid.
    const float start = lastValue;
    float yearGrowth = 0;
    const Integer months = toInteger(std::floor(checkedDivide(start, monthly)));
    for (int m = 0; m < months; ++m) fixedMonth(value, monthlyRate, monthly, yearGrowth, totals);
    const float income = toSingle(static_cast<double>(start) + yearGrowth);
    out.rows.push_back(storeRow(t, year, year, yearGrowth, income, 0.0));
    totals.income = toSingle(totals.income + income);
    lastValue = 0;
    return year;
}

int percentTable(const IncomeInputs& in, int years, Currency value, Table<Currency>& t,
                 Totals& totals, float& lastValue, IncomeResult& out) {
    const float rate = toSingle(asDouble(in.ratePercent) / 100.0);
    const float drawn = toSingle(asDouble(in.drawn) / 100.0);
    for (int year = 1; year <= years; ++year) {
        const Currency income = PercentIncome(value, drawn);
        // The half-cent bump is not money drawn: all of the value is not more than the value.
        if (income - kIncomeBump > value) {
            out.refusal = {"Cannot Withdraw Annually more than Current Value.",
                           std::string(kIncomeCaption), 3};
            return -1;
        }
        lastValue = PercentNextValue(value, rate, drawn);
        const float growth = toSingle(asDouble(value) * rate);
        totals.growth = toSingle(totals.growth + growth);
        out.rows.push_back(storeRow(t, year, year, growth, asDouble(income), lastValue));
        value = Currency::fromDouble(lastValue);
        totals.income = toSingle(totals.income + asDouble(income));
    }
    return years < 0 ? 0 : years;
}

// A printed row: its first cell (year or " Total") and the three amounts.
void printRow(PrintComposer& out, std::string first, const IncomeRow& row) {
    out.row({{3, std::move(first)},
             {17, MaskCell(row.growth, kPrintMask, 13)},
             {42, MaskCell(row.income, kPrintMask, 14)},
             {63, MaskCell(row.value, kPrintMask, 14)}});
}

// A labelled value right-justified to 14 and the blank line after it.
void printValue(PrintComposer& out, std::string_view label, int column, std::string_view value) {
    out.labelled(label, column, value, 14);
    out.blank();
}

}  // namespace

WithdrawalSetup ApplyWithdrawalChoice(Withdrawal choice, Table<Currency>& inputValues) {
    WithdrawalSetup setup;
    if (choice == Withdrawal::Percent) {
        setup.drawnPrompt = " Annual Income Withdrawn as (%) of Current Value";
        inputValues(3) = Currency::fromInt(8);
        setup.drawnText = "        8.00%";
        setup.drawnList = {"10", "12.5", "15", "17.5", "20"};
        inputValues(4) = Currency::fromInt(20);
        setup.termText = "          20";
        setup.termList = {"10 ", "15 ", "20 ", "25 ", "30 "};
    } else {
        setup.termShown = false;
        setup.drawnPrompt = " Monthly Amount of Cash Withdrawn";
        inputValues(1) = Currency::fromInt(100000);
        setup.investText = " $100,000.00";
        inputValues(3) = Currency::fromInt(1000);
        setup.drawnText = "   $1,000.00";
        setup.drawnList = {"1000", "2000", "3000", "4000"};
    }
    return setup;
}

IncomeInputs IncomeInputsFrom(const Table<Currency>& inputValues, Withdrawal withdrawal) {
    return {inputValues(1), inputValues(2), inputValues(3), inputValues(4), withdrawal};
}

Currency PercentIncome(Currency value, float drawn) {
    return Currency::fromDouble(cutToCent(toSingle(asDouble(value) * drawn)));
}

float PercentNextValue(Currency value, float rate, float drawn) {
    const double change = asDouble(value) * (static_cast<double>(rate) - drawn);
    const Currency next = value + Currency::fromDouble(change);
    return toSingle(cutToCent(toSingle(next.toDouble())));
}

void CalculateIncome(const IncomeInputs& in, Table<Currency>& numTable, IncomeResult& out) {
    out = IncomeResult{};
    const float capital = asSingle(in.capital);
    const int years = toInteger(asDouble(in.term));
    if (years > kMaxYears) {
        // Under Fixed $ the term field is hidden, so the keys go to the first field instead.
        const int slot = in.withdrawal == Withdrawal::Fixed ? 1 : 4;
        out.refusal = {"Check entries, 100 year limit.", std::string(kIncomeCaption), slot};
        return;
    }
    out.termAccepted = true;

    const bool fixed = in.withdrawal == Withdrawal::Fixed;
    const Currency value = Currency::fromDouble(capital);
    Totals totals;
    float lastValue = 0;
    const int rows = fixed ? fixedTable(in, value, numTable, totals, lastValue, out)
                           : percentTable(in, years, value, numTable, totals, lastValue, out);
    if (rows < 0) {
        out.rows.clear();  // a refused table shows nothing
        return;
    }

    out.totals = storeRow(numTable, rows + 1, rows, totals.growth, totals.income, lastValue);
    out.completed = true;
}

std::string IncomeHeader() {
    return std::string(kHeaderTop) + std::string(kCrLf) + std::string(kHeaderBottom);
}

std::string IncomeTableText(const IncomeResult& result) {
    // Rows, the rule and the total line: 74 characters and CR LF each.
    TableText text(result.rows.size() + 2, 76);
    for (const IncomeRow& r : result.rows) {
        text.cell(r.year, "###", 5)
            .blanks(7)
            .cell(r.growth, kRowMask, 14)
            .blanks(9)
            .cell(r.income, kRowMask, 14)
            .blanks(11)
            .cell(r.value, kRowMask, 14)
            .lineEnd();
    }
    const IncomeRow& t = result.totals;
    text.text(ScreenRule(2, 72))
        .lineEnd()
        .text("  Total     ")
        .cell(t.growth, kTotalMask, 14)
        .blanks(9)
        .cell(t.income, kTotalMask, 14)
        .blanks(11)
        .cell(t.value, kTotalMask, 14)
        .lineEnd();
    return std::move(text).take();
}

void PrintIncomeReport(PrintComposer& out, const IncomeInputs& in,
                       const IncomeResult& recalculation) {
    const float capital = asSingle(in.capital);
    const float rate = toSingle(asDouble(in.ratePercent) / 100.0);
    const float years = asSingle(in.term);
    const float drawn = toSingle(asDouble(in.drawn) / 100.0);
    const std::string rule = PrintRule(1, 73);

    out.title(25, kIncomeCaption);
    out.blank(2);
    printValue(out, "Current Value of your Investments on Retirement", 55,
               formatMask(capital, kPrintMask));
    printValue(out, "Annual Interest/Growth Rate (%)", 56, formatMask(rate, kPercentMask));
    if (in.withdrawal == Withdrawal::Fixed) {
        printValue(out, "Monthly Amount of Cash Withdrawn", 55,
                   formatMask(toSingle(static_cast<double>(drawn) * 100.0), kPrintMask));
    } else {
        printValue(out, "Annual Income Withdrawn as a (%) of Current Value", 56,
                   formatMask(drawn, kPercentMask));
        printValue(out, "Time in Years", 55, formatMask(years, "###"));
    }
    out.blank();
    out.title(3, " Year       Interest/Growth             Annual Income        Current Value");
    out.title(3, rule);
    out.blank();

    // Only a table the recalculation completed is printed: a refused one left no totals row,
    // and its rows may be those of an older table.
    if (!recalculation.completed) return;
    for (const IncomeRow& row : recalculation.rows)
        printRow(out, MaskCell(row.year, "###", 3), row);
    out.title(3, rule);
    out.blank();
    printRow(out, " Total", recalculation.totals);
}
