// Compound growth rate and capital required: arithmetic, and the texts and reports of it.
#include "calculators/compound.h"

#include <cmath>

#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/printjob.h"
#include "shell/tabletext.h"

namespace {

// Works out a compound rate or a required yearly investment from single-precision copies of the
// Currency inputs, then renders the results as screen text, help and printed reports. Both
// calculations empty their result first; a refusal leaves it without rows. A compound row is
// turned into list lines one at a time, while the capital calculation fills the number table and
// the result side by side. The capital report takes its row count from the inputs, so it must be
// given the inputs its result was worked from.
constexpr std::string_view kAmountMask = "$#,###,###.00";
constexpr std::string_view kPercentMask = "#,###.0000%";

float single(Currency value) {
    return toSingle(value.toDouble());
}

std::string comparisonHeader(std::string_view totalGap) {
    return std::string(" Term in        Cost of       Current or      Compounded at") +
           std::string(totalGap) + "Total" + std::string(kCrLf) +
           "  Years      Investment     Future Value     Annual Rate(%)    Gain/Loss(%)";
}

// The name starts with a line end and has none after it, because rowLine opens with one. Without a
// name nothing is added, so no empty name line appears.
std::string nameLine(const CompoundRow& row) {
    if (row.name.empty()) return {};
    return std::string(kCrLf) + "  " + row.name;
}

std::string rowLine(const CompoundRow& row) {
    TableText text(1, 80);
    // The opening line end closes the name line or the text before it. Widths and gaps add up to
    // 75 characters (5+4+14+3+14+7+12+4+12), which with two line ends stays within the 80 given
    // above.
    text.lineEnd()
        .cell(row.years, "###", 5)
        .blanks(4)
        .cell(row.cost, kAmountMask, 14)
        .blanks(3)
        .cell(row.value, kAmountMask, 14)
        .blanks(7)
        .cell(row.rate, kPercentMask, 12)
        .blanks(4)
        .cell(row.gain, kPercentMask, 12)
        .lineEnd();
    return std::move(text).take();
}

// A negative term would index the table below its first row.
int yearCount(float years) {
    const Integer n = toInteger(years);
    // Zero passes and means no rows.
    if (n < 0) throw Failure(FailureKind::InvalidCall);
    return n;
}

}  // namespace

void CompoundRate(const CompoundInputs& in, CompoundResult& out) {
    out = CompoundResult{};
    CompoundRow row;
    row.cost = single(in.cost);
    row.value = single(in.value);
    row.years = single(in.years);
    if (row.cost == 0 || row.value == 0 || row.years == 0) {
        const int empty = row.cost == 0 ? 1 : row.value == 0 ? 2 : 3;
        out.refusal = {std::string(kMissingFiguresMessage), std::string(kMissingFiguresTitle),
                       empty};
        return;
    }
    const float g =
        toSingle(checkedDivide(checkedLog(checkedDivide(row.value, row.cost)), row.years));
    row.rate = toSingle(checkedFinite(std::exp(static_cast<double>(g)) - 1));
    row.gain = toSingle(checkedDivide(static_cast<double>(row.value) - row.cost, row.cost));
    row.name = in.name;
    out.rows.push_back(std::move(row));
}

std::string CompoundListHeader() {
    return comparisonHeader(Blanks(10));
}

std::string CompoundScreenLines(const CompoundRow& row) {
    // No line end is added after the rule; the next entry brings its own at the front.
    return nameLine(row) + rowLine(row) + ScreenRule(2, 73);
}

std::string CompoundPrintLines(const CompoundRow& row) {
    return nameLine(row) + rowLine(row) + PrintRule(2, 73) + std::string(kCrLf);
}

void CapitalRequired(const CapitalInputs& in, Table<Currency>& table, CapitalResult& out) {
    out = CapitalResult{};
    const float c = single(in.capital);
    const float r = single(in.ratePercent);
    float n = single(in.years);
    constexpr float perYear = 1;
    if (n >= kYearLimit + 1) {
        out.refusal = {std::string(kYearLimitMessage), std::string(kCapitalCaption), 3};
        return;
    }
    const float i = toSingle(checkedDivide(r, perYear * 100));
    n = toSingle(static_cast<double>(n) * perYear);

    // Worked in double from the single values; only the stored payment is rounded.
    const double grown = static_cast<double>(i) + 1;
    const float payment =
        toSingle(checkedFinite(checkedDivide(c, grown * (checkedPow(grown, n) - 1)) * i));
    float growth = toSingle(static_cast<double>(payment) * i);
    CapitalTotals& sums = out.totals;
    const int last = yearCount(n);
    for (int k = 1; k <= last; ++k) {
        sums.value = checkedFinite((payment + sums.value) + growth);
        sums.invested = toSingle(static_cast<double>(sums.invested) + payment);
        sums.growth = toSingle(static_cast<double>(sums.growth) + growth);
        const YearRow row{Currency::fromInt(k), Currency::fromDouble(payment),
                          Currency::fromDouble(growth), Currency::fromDouble(sums.value)};
        StoreTableRow(table, k, row);
        out.rows.push_back(row);
        growth = toSingle((payment + sums.value) * i);
    }
    table(last + 1, 2) = Currency::fromDouble(sums.invested);
    table(last + 1, 3) = Currency::fromDouble(sums.growth);
    table(last + 1, 4) = Currency::fromDouble(sums.value);
}

std::string CapitalTableText(const CapitalResult& result) {
    const CapitalTotals& t = result.totals;
    std::string text = YearRowsText(result.rows);
    text +=
        YearTotalText(formatMask(t.invested, kYearTotalMask), formatMask(t.growth, kYearTotalMask),
                      formatMask(t.value, kYearTotalMask));
    return text;
}

std::string CompoundHelpNote() {
    return "Samples shown below.";
}

std::string CompoundRateHelp() {
    const std::string gap = std::string(kCrLf) + std::string(kCrLf);
    return "To compare different investments on an annual compound yield basis. Enter the Cost "
           "of your Investment, then the Present or Future Value and the term in years it "
           "has/will be held. Change any entry and Calculate again." +
           gap +
           "Example 1. Amount invested in Mutual Fund = $1,000.00,  5 years later with all "
           "dividends and capital gains reinvested it is worth $2,000.00 for an annual compound "
           "growth rate of 14.8698%." +
           gap +
           "Example 2. House bought for $25,000.00,  20 years ago is now worth $200,000 for an "
           "annual compound growth rate of 10.9570%." +
           gap +
           "Example 3. Stripped Bond with a redemption value of $1,000.00 in 6 years bought for "
           "$500.00. Annual compound growth rate = 12.2462%." +
           gap + Blanks(35) + "End";
}

std::string CapitalRequiredHelp() {
    const std::string gap = std::string(kCrLf) + std::string(kCrLf);
    return "Amount of Capital Wanted          $100,000.00" + gap +
           "Annual Interest/Growth Rate (%)            20%" + gap +
           "At the end of how many years               25" + gap +
           "Shows Annual Investment required to achieve Capital wanted at 20% compounded for 25 "
           "years." +
           gap + Blanks(35) + "End";
}

// Writes the heading only; the entries come already rendered in printText, so their columns must
// keep matching this heading.
void PrintCompoundComparisons(PrintComposer& out, std::string_view printText) {
    out.blank();
    out.title(25, "Annual Compounding Comparisons");
    out.blank(2);
    // The printed heading has one blank more before "Total" than the screen's.
    out.text(comparisonHeader(Blanks(11)));
    out.text(PrintRule(2, 73));
    out.item(printText);
}

void PrintCapitalRequired(PrintComposer& out, const CapitalInputs& in,
                          const CapitalResult& result) {
    const float c = single(in.capital);
    const float r = single(in.ratePercent);
    const float n = single(in.years);
    out.blank();
    out.title(25, kCapitalCaption);
    out.blank(2);
    out.labelled("Amount of Capital I want on Retirement", 55, formatMask(c, "$##,###.00"), 14);
    out.blank();
    // The percent mask takes a fraction, so an entered 20 is passed as 0.2.
    out.labelled("Annual Interest/Growth Rate (%)", 56,
                 formatMask(toSingle(static_cast<double>(r) / 100), "###.00%"), 14);
    out.blank();
    out.labelled("At the end of how many years", 55, formatMask(n, "###"), 14);
    out.blank(3);
    // The totals print as the totals row of NumTable holds them.
    const CapitalTotals& t = result.totals;
    // The year stays empty because the printed totals row shows a label in that place.
    const YearRow totals{Currency{}, Currency::fromDouble(t.invested),
                         Currency::fromDouble(t.growth), Currency::fromDouble(t.value)};
    // The row count comes from the term, and PrintYearTable reads that many rows with at(), which
    // throws if the result holds fewer, as after a refusal.
    PrintYearTable(out, result.rows, yearCount(n), totals);
}
