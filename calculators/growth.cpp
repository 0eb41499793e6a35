// Pieces shared by the growth calculators: year table text and printed year tables.
#include "calculators/growth.h"

#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/toolkit/printer.h"

namespace {

constexpr std::string_view kRowMask = "#,###,##0.00";
constexpr std::string_view kPrintMask = "$#,###,###.00";
constexpr int kPrintRuleLength = 73;

std::string cell(const Table<Currency>& table, int row, int col, std::string_view mask, int width) {
    return RightJustify(formatMask(table(row, col), mask), width);
}

// Columns 2 to 4 of a printed row, after its first cell.
void printAmounts(tk::Printer& printer, const Table<Currency>& table, int row) {
    printer.tab(18);
    printer.print(cell(table, row, 2, kPrintMask, 14));
    printer.tab(40);
    printer.print(cell(table, row, 3, kPrintMask, 13));
    printer.tab(63);
    printer.print(cell(table, row, 4, kPrintMask, 13));
    printer.endLine();
}

void printRuleLine(tk::Printer& printer) {
    printer.tab(3);
    printer.print(PrintRule(0, kPrintRuleLength));
    printer.endLine();
}

}  // namespace

std::string YearTableHeader() {
    return std::string(
               "  Year               Annual               Interest/                 Current") +
           std::string(kCrLf) +
           "   #             Investment                  Growth                   Value";
}

std::string YearRowsText(const Table<Currency>& table, int lastRow) {
    std::string text;
    for (int k = 1; k <= lastRow; ++k) {
        text += cell(table, k, 1, "##", 4) + Blanks(10) + cell(table, k, 2, kRowMask, 13) +
                Blanks(11) + cell(table, k, 3, kRowMask, 13) + Blanks(11) +
                cell(table, k, 4, kRowMask, 13) + std::string(kCrLf);
    }
    return text;
}

std::string YearTotalText(std::string_view invested, std::string_view growth,
                          std::string_view value) {
    return ScreenRule(2, 73) + std::string(kCrLf) + "  Total:       " + RightJustify(invested, 12) +
           Blanks(10) + RightJustify(growth, 14) + Blanks(10) + RightJustify(value, 14) +
           std::string(kCrLf);
}

void PrintTitle(tk::Printer& printer, int column, std::string_view title) {
    printer.tab(column);
    printer.print(title);
    printer.endLine();
}

void PrintBlankLines(tk::Printer& printer, int count) {
    for (int n = 0; n < count; ++n) {
        printer.print("");
        printer.endLine();
    }
}

void PrintLabelled(tk::Printer& printer, std::string_view label, int valueColumn,
                   std::string_view value) {
    printer.tab(3);
    printer.print(label);
    printer.tab(valueColumn);
    printer.print(RightJustify(value, 14));
    printer.endLine();
}

void PrintYearTable(tk::Printer& printer, const Table<Currency>& table, int years, int totalsRow) {
    PrintTitle(printer, 3,
               "Year        Annual Investment      Interest/Growth          Current Value");
    printRuleLine(printer);
    PrintBlankLines(printer, 1);
    for (int k = 1; k <= years; ++k) {
        printer.tab(3);
        printer.print(cell(table, k, 1, "###", 3));
        printAmounts(printer, table, k);
    }
    printRuleLine(printer);
    PrintBlankLines(printer, 1);
    printer.tab(3);
    printer.print("Total:");
    printAmounts(printer, table, totalsRow);
}
