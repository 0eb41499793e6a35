// Savings growth planner: arithmetic, texts and reports.
#include "calculators/savings.h"

#include <algorithm>
#include <initializer_list>

#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/toolkit/printer.h"

namespace {

float single(Currency value) {
    return toSingle(value.toDouble());
}

// Every product of the table is rounded to Currency before it is used again; the rounded
// value is added in double, and only the variable it is stored in is single.
double roundedProduct(float a, float b) {
    return Currency::fromDouble(static_cast<double>(a) * b).toDouble();
}

float percent(Currency value) {
    return toSingle(value.toDouble() / 100);
}

struct SavingsRun {
    int years = 0;
    float first = 0;
    float rate = 0;  // the growth rate used, the inflation rate when none was given
    float inflation = 0;
    int totalsRow = 0;
};

// The 100-year limit, checked before anything is computed; a negative term has no table.
bool overLimit(const SavingsInputs& in, CalcOutcome& out, std::string_view caption) {
    const int years = toInteger(in.years.toDouble());
    if (years < 0) throw Failure(FailureKind::InvalidCall);
    if (years <= kYearLimit) return false;
    out.refusal = kYearLimitMessage;
    out.refusalTitle = caption;
    return true;
}

SavingsRun fillSavingsTable(const SavingsInputs& in, Table<Currency>& table) {
    SavingsRun run;
    run.years = toInteger(in.years.toDouble());
    run.first = single(in.firstYear);
    run.inflation = percent(in.inflationPercent);
    run.rate = percent(in.ratePercent);
    if (run.rate == 0) run.rate = run.inflation;
    const float r = run.rate;
    const float f = run.inflation;

    float s = single(in.yearly);
    float g = toSingle(roundedProduct(run.first, r));
    float total = run.first;
    if (f != 0) s = toSingle(static_cast<double>(s) + roundedProduct(s, f));
    float v = toSingle(static_cast<double>(g) + run.first);
    table(1, 1) = Currency::fromInt(1);
    table(1, 2) = Currency::fromDouble(run.first);
    table(1, 3) = Currency::fromDouble(g);
    table(1, 4) = Currency::fromDouble(v);
    float working = toSingle(static_cast<double>(v) + s);
    for (int k = 2; k <= run.years; ++k) {
        g = toSingle(roundedProduct(working, r));
        v = toSingle(static_cast<double>(working) + g);
        total = toSingle(static_cast<double>(total) + s);
        table(k, 1) = Currency::fromInt(k);
        table(k, 2) = Currency::fromDouble(s);
        table(k, 3) = Currency::fromDouble(g);
        table(k, 4) = Currency::fromDouble(v);
        if (f != 0) s = toSingle(static_cast<double>(s) + roundedProduct(s, f));
        working = toSingle(static_cast<double>(s) + v);
    }
    run.totalsRow = SavingsTotalsRow(run.years);
    table(run.totalsRow, 1) = Currency::fromInt(std::max(run.years, 1));
    table(run.totalsRow, 2) = Currency::fromDouble(total);
    table(run.totalsRow, 4) = Currency::fromDouble(v);
    table(run.totalsRow, 3) = table(run.totalsRow, 4) - table(run.totalsRow, 2);
    return run;
}

std::string justified(Currency value, std::string_view mask, int width) {
    return RightJustify(formatMask(value, mask), width);
}

std::string justified(float value, std::string_view mask, int width) {
    return RightJustify(formatMask(value, mask), width);
}

std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first) text += kCrLf;
        text += line;
        first = false;
    }
    return text;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

struct Sample {
    std::string_view first, yearly, rate, years, inflation, explanation;
};

// Five described values, each followed by an empty line, then the explanation.
std::string sampleBlock(const Sample& s) {
    return joinLines(
        {padded("Starting Amount Invested or Lump Sum, first Year.", 50) + std::string(s.first), "",
         "Annual Amount of Savings Invested after first Year." + std::string(s.yearly), "",
         padded("Annual Interest/Growth Rate (%).", 50) + std::string(s.rate), "",
         padded("Time In Years.", 50) + std::string(s.years), "",
         padded("Adjust for Annual Inflation Rate.", 50) + std::string(s.inflation), "",
         s.explanation});
}

std::string samples() {
    const std::string b1 = sampleBlock(
        {" $1,000.00", " $1,000.00", "        20", "        25", "         0",
         "Will show the future value of $1,000.00 invested each year for 25 years at a 20% "
         "Interest/Growth rate compounded annually."});
    const std::string b2 = sampleBlock(
        {" $1,000.00", "        0", "        20", "        25", "         0",
         "Will show the future value of a lump sum of $1,000.00, invested for 25 years at a 20% "
         "Interest/Growth rate compounded annually."});
    const std::string b3 = sampleBlock(
        {" $1,000.00", " $1,000.00", "        20", "        25", "         5",
         "Will show the future value of $1,000.00 invested each year, and increased by a 5% "
         "annual inflation rate, for 25 years at a 20% Interest/Growth rate compounded "
         "annually. "});
    const std::string b4 = sampleBlock(
        {" $30,000.00", "         0", "          0", "         25", "          5",
         "Will show the future value of $30,000.00 at 5% annual inflation rate for 25 years. What "
         "it would have to be worth in future dollars to have the same purchasing power as "
         "today."});
    const std::string b5 = sampleBlock(
        {" $30,000.00", "         0", "          0", "         25", "         -5",
         "Will show the future value of $30,000.00 less 5% annual inflation rate for 25 years. "
         "What its future purchasing power is compared to today."});
    return joinLines({b1, "", "", b2, "", "", b3, "", b4, "", b5});
}

}  // namespace

SavingsInputs SavingsSlots(const Table<Currency>& inputValues) {
    return {inputValues(1), inputValues(2), inputValues(3), inputValues(4), inputValues(5)};
}

int SavingsTotalsRow(int years) {
    return std::max(years, 1) + 1;
}

CalcOutcome SavingsCalculation(const SavingsInputs& in, Table<Currency>& table) {
    CalcOutcome out;
    if (overLimit(in, out, kSavingsCaption)) return out;
    const SavingsRun run = fillSavingsTable(in, table);
    const int t = run.totalsRow;
    out.header = YearTableHeader();
    out.result = YearRowsText(table, std::max(run.years, 1)) +
                 YearTotalText(formatMask(table(t, 2), kYearTotalMask),
                               formatMask(table(t, 3), kYearTotalMask),
                               formatMask(table(t, 4), kYearTotalMask));
    out.graphKind = 1;
    out.itemCount = run.years;
    return out;
}

CalcOutcome SavingsComparison(const SavingsInputs& in, Table<Currency>& table,
                              std::string& reportText, std::string& printText) {
    CalcOutcome out;
    if (overLimit(in, out, kSavingsCompareCaption)) return out;
    const SavingsRun run = fillSavingsTable(in, table);
    const int t = run.totalsRow;
    const std::string amounts = justified(run.first, "$###,###.00", 12) +
                                justified(in.yearly, "$###,###.00", 12) + Blanks(5) +
                                justified(run.rate, "##.00%", 6);
    const std::string inflation = justified(run.inflation, "##.00%", 6);
    const std::string invested = justified(table(t, 2), kYearTotalMask, 14);

    reportText += std::string(kCrLf) + justified(table(t, 1), "###", 3) + amounts + Blanks(3) +
                  inflation + invested + justified(table(t, 4), "$##,###,##0.00", 14) +
                  std::string(kCrLf) + ScreenRule(1, 74) + std::string(kCrLf);
    printText += justified(table(t, 1), "###", 5) + amounts + Blanks(4) + inflation + invested +
                 justified(table(t, 4), kYearTotalMask, 14) + std::string(kCrLf) +
                 PrintRule(2, 76) + std::string(kCrLf) + std::string(kCrLf);

    out.header =
        joinLines({" Time     First    Each Year  Interest/  Inflation      Total       Current",
                   "Years      Year  After First  Growth(%)    Rate(%)   Invested         Value"});
    out.result = reportText;
    out.graphKind = 1;
    out.itemCount = run.years;
    return out;
}

std::string SavingsHelpNote(int mode) {
    if (mode == 2) return " Change entries in any input box and Calculate for comparision.";
    return "Samples show different ways of using calculator.  PgDn/PgUp for more.";
}

std::string SavingsHelp(int mode) {
    const std::string end = Blanks(35) + "End";
    if (mode == 2) return joinLines({"", samples(), "", end});
    return joinLines(
        {"",
         "All menu buttons have names that describe what they do, try them out now.",
         "Click refers to left Mouse button with Keyboard equivalent in (  ).",
         "",
         "Scroll Bars: Click top or bottom arrow (Up/Dn Arrow) moves text one line.",
         "Click in Bar either side of Slider (PgUp/PgDn) moves one window page.",
         "",
         "Dropdown Input Boxes: Click on Dn/Arrow (Tab to get there, Alt+Dn/Arrow) to open. Click "
         "on item to select it (Dn/Arrow, <ENTER>).",
         "To use your own figures Click on existing ones and start typing them.",
         "",
         "Menu Buttons: Click on one to activate (Tab to get there, <ENTER>).",
         "",
         "Details of ways to use Mouse (KB) in How to Use Programs from Main Menu.",
         "",
         samples(),
         "",
         "For Investments made during each year, press One Year. Enter each Investment Amount, "
         "Annual Interest/Growth Rate and then select either monthly, quarterly or "
         "semi-annually. Use Tab and DnArrow to select options.",
         "Insert this Amount as your Annual Investment.",
         "",
         "As the program is flexible you can tailor it to meet any situation such as varying the "
         "amounts invested or interest/growth rates each year.",
         "",
         "For more complex calculations use several steps. For instance if you plan on investing "
         "$1,000.00 each year for 5 years and then add $10,000.00 the 6th year for a total period "
         "of 25 years.",
         "First find Total Current Value for 5 years, add this to the $10,000, then enter the new "
         "figures and calculate for the remaining 20 years.",
         end});
}

void PrintSavingsCalculation(tk::Printer& printer, const SavingsInputs& in,
                             const Table<Currency>& table) {
    const auto amount = [](Currency value) { return formatMask(value, "$##,###.00"); };
    const auto rate = [](Currency value) { return formatMask(percent(value), "###.00%"); };
    PrintBlankLines(printer, 1);
    PrintTitle(printer, 30, kSavingsCaption);
    PrintBlankLines(printer, 2);
    PrintLabelled(printer, "Starting Amount Invested or Lump Sum, first Year", 55,
                  amount(in.firstYear));
    PrintBlankLines(printer, 1);
    PrintLabelled(printer, "Annual Amount of Savings Invested after first Year", 55,
                  amount(in.yearly));
    PrintBlankLines(printer, 1);
    PrintLabelled(printer, "Annual Interest/Growth Rate (%)", 56, rate(in.ratePercent));
    PrintBlankLines(printer, 1);
    PrintLabelled(printer, "Time in Years", 55, formatMask(in.years, "###"));
    PrintBlankLines(printer, 1);
    PrintLabelled(printer, "Adjust for Annual Inflation Rate (%)", 56, rate(in.inflationPercent));
    PrintBlankLines(printer, 2);
    const int years = toInteger(in.years.toDouble());
    PrintYearTable(printer, table, years, SavingsTotalsRow(years));
}

void PrintSavingsComparisons(tk::Printer& printer, std::string_view printText) {
    PrintBlankLines(printer, 1);
    PrintTitle(printer, 30, kSavingsCompareCaption);
    PrintBlankLines(printer, 2);
    PrintTitle(printer, 3,
               "Time      First   Each Year  Interest/   Inflation       Total       Current");
    PrintTitle(printer, 3,
               "Years      Year After First  Growth(%)     Rate(%)    Invested         Value");
    PrintTitle(printer, 2, PrintRule(1, 76));
    PrintBlankLines(printer, 1);
    printer.print(printText);
}
