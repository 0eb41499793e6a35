// The calculators' tables as CSV tables.
#include "calculators/calcexport.h"

#include <string>

namespace {

constexpr int kWhole = 0;
constexpr int kAmount = 2;
constexpr int kCompoundPercent = 4;  // "#,###.0000%"
constexpr int kSavingsPercent = 2;   // "##.00%"
constexpr int kLoanTableRows = 500;  // as many as the loan screen's NumTable holds
constexpr int kLoanTableCols = 5;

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

CsvTable yearTable(const std::vector<YearRow>& rows, std::vector<std::string> totals) {
    CsvTable table;
    table.header = {"Year", "Annual Investment", "Interest/Growth", "Current Value"};
    for (const YearRow& r : rows)
        table.rows.push_back(
            {whole(r.year), amount(r.investment), amount(r.growth), amount(r.value)});
    totals.insert(totals.begin(), "Total");
    table.rows.push_back(std::move(totals));
    return table;
}

// The four columns of a year or month table, and its totals row.
template <class Row>
void addRows(CsvTable& table, const std::vector<Row>& rows, const Row& totals) {
    for (const Row& r : rows) {
        const auto& [number, a, b, c] = r;
        table.rows.push_back({whole(number), amount(a), amount(b), amount(c)});
    }
    // The totals row's first column holds a count, which the screen does not show.
    [[maybe_unused]] const auto& [count, a, b, c] = totals;
    table.rows.push_back({"Total", amount(a), amount(b), amount(c)});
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
    const CapitalTotals& t = result.totals;
    // The value is summed, and shown, in double precision.
    return yearTable(result.rows, {amount(t.invested), amount(t.growth),
                                   csvNumber(t.value, NumKind::Double, kAmount)});
}

CsvTable SavingsGrowthTable(const SavingsResult& result) {
    const YearRow& t = result.totals;
    return yearTable(result.rows, {amount(t.investment), amount(t.growth), amount(t.value)});
}

SavingsComparison SavingsComparisonOf(const SavingsInputs& in, const SavingsResult& result) {
    const YearRow& t = result.totals;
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
    CsvTable table;
    table.header = {"Year", "Interest/Growth", "Annual Income", "Current Value"};
    addRows(table, result.rows, result.totals);
    return table;
}

CsvTable LoanTable(const LoanInputs& in, LoanState calculation) {
    CsvTable table;
    table.header = {in.callMode == kLoanMode ? "Month" : "Year", "Interest Payment",
                    "Principal Payment", "Outstanding Balance"};
    // Worked in a table of its own: the screen's NumTable stays as the screen shows it.
    Table<Currency> numTable;
    numTable.redim(kLoanTableRows, kLoanTableCols);
    std::vector<LoanRow> rows;
    LoanResult group;
    int pageStart = 1;
    do {
        BuildLoanTable(in, pageStart, calculation, numTable, group);
        if (group.refused()) break;
        rows.insert(rows.end(), group.rows.begin(), group.rows.end());
    } while (group.more && !LoanClosingSteps(calculation, in.term).complete);
    addRows(table, rows, group.totals);
    return table;
}
