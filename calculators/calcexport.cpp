// The calculators' tables as CSV tables.
#include "calculators/calcexport.h"

#include <string>

namespace {

// Builds CSV tables from finished calculation results. The year and month tables go through
// numberedTable, which puts a number before three amounts and closes with a totals row; the two
// comparison lists are filled row by row and have no totals. Each figure is formatted according to
// the type it is held in, Currency, float or double, so a column keeps the precision of its
// calculation. Only the loan table runs a calculation of its own before it is laid out.
constexpr int kWhole = 0;
constexpr int kAmount = 2;
constexpr int kCompoundPercent = 4;  // "#,###.0000%"
constexpr int kSavingsPercent = 2;   // "##.00%"

std::string whole(Currency value) {
    return csvNumber(value, kWhole);
}

std::string amount(Currency value) {
    return csvNumber(value, kAmount);
}

// A figure held in single precision, shown as the screen's masks show a float.
std::string amount(float value) {
    return csvNumber(value, NumKind::Single, kAmount);
}

// A table whose rows are numbered (year or month) with three amounts, and its totals row.
template <class Row>
CsvTable numberedTable(std::vector<std::string> header, const std::vector<Row>& rows,
                       std::vector<std::string> totals) {
    CsvTable table;
    table.header = std::move(header);
    for (const Row& row : rows) {
        // The binding goes by position, so Row must have exactly four members, in the order of the
        // header's titles. Each amount call picks its overload from the member's type.
        const auto& [number, a, b, c] = row;
        table.rows.push_back({whole(number), amount(a), amount(b), amount(c)});
    }
    // The totals arrive as three amounts; the label fills the number column, so the row has four
    // cells like the others.
    totals.insert(totals.begin(), "Total");
    table.rows.push_back(std::move(totals));
    return table;
}

// The amounts of totals kept as a row; its first column holds a count the screen does not show.
template <class Row>
std::vector<std::string> totalCells(const Row& totals) {
    [[maybe_unused]] const auto& [count, a, b, c] = totals;
    return {amount(a), amount(b), amount(c)};
}

std::vector<std::string> yearHeader() {
    return {"Year", "Annual Investment", "Interest/Growth", "Current Value"};
}

}  // namespace

CsvTable CompoundComparisonTable(const std::vector<CompoundRow>& rows) {
    CsvTable table;
    table.header = {"Investment Name",
                    "Term in Years",
                    "Cost of Investment",
                    "Current or Future Value",
                    "Compounded at Annual Rate(%)",
                    "Total Gain/Loss(%)"};
    for (const CompoundRow& r : rows) {
        table.rows.push_back({r.name, csvNumber(r.years, NumKind::Single, kWhole), amount(r.cost),
                              amount(r.value),
                              csvPercent(r.rate, NumKind::Single, kCompoundPercent),
                              csvPercent(r.gain, NumKind::Single, kCompoundPercent)});
    }
    return table;
}

CsvTable CapitalRequiredTable(const CapitalResult& result) {
    // These totals have no leading count, so totalCells, which unpacks four members, cannot take
    // them.
    const CapitalTotals& t = result.totals;
    // The value is summed, and shown, in double precision.
    return numberedTable(
        yearHeader(), result.rows,
        {amount(t.invested), amount(t.growth), csvNumber(t.value, NumKind::Double, kAmount)});
}

CsvTable SavingsGrowthTable(const SavingsResult& result) {
    return numberedTable(yearHeader(), result.rows, totalCells(result.totals));
}

SavingsComparison SavingsComparisonOf(const SavingsInputs& in, const SavingsResult& result) {
    const YearRow& t = result.totals;
    // The totals row holds the number of years in its year member, and that becomes the term. The
    // values follow the member order of SavingsComparison; total growth is not carried over.
    return {t.year, result.first, in.yearly, result.rate, result.inflation, t.investment, t.value};
}

CsvTable SavingsComparisonTable(const std::vector<SavingsComparison>& rows) {
    CsvTable table;
    table.header = {"Time Years",         "First Year",        "Each Year After First",
                    "Interest/Growth(%)", "Inflation Rate(%)", "Total Invested",
                    "Current Value"};
    for (const SavingsComparison& r : rows) {
        table.rows.push_back({whole(r.years), amount(r.first), amount(r.yearly),
                              csvPercent(r.rate, NumKind::Single, kSavingsPercent),
                              csvPercent(r.inflation, NumKind::Single, kSavingsPercent),
                              amount(r.invested), amount(r.value)});
    }
    return table;
}

CsvTable IncomeTable(const IncomeResult& result) {
    // Growth comes before income here because the titles must follow the member order of the
    // income rows.
    return numberedTable({"Year", "Interest/Growth", "Annual Income", "Current Value"}, result.rows,
                         totalCells(result.totals));
}

CsvTable LoanTable(const LoanInputs& in, const LoanState& calculation) {
    const LoanResult whole = WholeLoanTable(in, calculation);
    return numberedTable({in.mode == kLoanMode ? "Month" : "Year", "Interest Payment",
                          "Principal Payment", "Outstanding Balance"},
                         whole.rows, totalCells(whole.totals));
}
