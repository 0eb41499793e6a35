// Pieces shared by the growth calculators: year table text and printed year tables.
#include "calculators/growth.h"

#include "shell/printjob.h"
#include "shell/tabletext.h"

namespace {

constexpr std::string_view kRowMask = "#,###,##0.00";
constexpr std::string_view kPrintMask = "$#,###,###.00";
constexpr int kPrintRuleLength = 73;
// A result-box line (a row, the rule or the total line) with its CR LF.
constexpr std::size_t kYearLineLength = 77;

// A printed row: its first cell (the year or "Total:") and the three amounts.
void printRow(PrintComposer& out, std::string first, const YearRow& row) {
    out.row({{3, std::move(first)},
             {18, MaskCell(row.investment, kPrintMask, 14)},
             {40, MaskCell(row.growth, kPrintMask, 13)},
             {63, MaskCell(row.value, kPrintMask, 13)}});
}

}  // namespace

std::string YearTableHeader() {
    return std::string(
               "  Year               Annual               Interest/                 Current") +
           std::string(kCrLf) +
           "   #             Investment                  Growth                   Value";
}

std::string YearRowsText(const std::vector<YearRow>& rows) {
    // The rule and the total line follow in the same text.
    TableText text(rows.size() + 2, kYearLineLength);
    for (const YearRow& r : rows) {
        text.cell(r.year, "##", 4)
            .blanks(10)
            .cell(r.investment, kRowMask, 13)
            .blanks(11)
            .cell(r.growth, kRowMask, 13)
            .blanks(11)
            .cell(r.value, kRowMask, 13)
            .lineEnd();
    }
    return std::move(text).take();
}

std::string YearTotalText(std::string_view invested, std::string_view growth,
                          std::string_view value) {
    return ScreenRule(2, 73) + std::string(kCrLf) + "  Total:       " + RightJustify(invested, 12) +
           Blanks(10) + RightJustify(growth, 14) + Blanks(10) + RightJustify(value, 14) +
           std::string(kCrLf);
}

void PrintYearTable(PrintComposer& out, const std::vector<YearRow>& rows, int years,
                    const YearRow& totals) {
    out.title(3, "Year        Annual Investment      Interest/Growth          Current Value");
    out.separator(3, kPrintRuleLength);
    out.blank();
    for (int k = 0; k < years; ++k) {
        const YearRow& row = rows.at(static_cast<std::size_t>(k));
        printRow(out, MaskCell(row.year, "###", 3), row);
    }
    out.separator(3, kPrintRuleLength);
    out.blank();
    printRow(out, "Total:", totals);
}
