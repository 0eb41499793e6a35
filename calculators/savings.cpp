// Savings growth planner: the arithmetic, and the texts and reports of it.
#include "calculators/savings.h"

#include <algorithm>
#include <initializer_list>

#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/printjob.h"

namespace {

// Narrows an entered amount to single precision, in which the year table keeps its running
// figures.
float single(Currency value) {
    return toSingle(value.toDouble());
}

// Every product of the table is rounded to Currency before it is used again; the rounded
// value is added in double, and only the variable it is stored in is single.
double roundedProduct(float a, float b) {
    // The cast widens `a` first, so the multiplication runs in double; a product of two floats
    // could lose digits before it is rounded to Currency.
    return Currency::fromDouble(static_cast<double>(a) * b).toDouble();
}

// Turns an entered percentage into a fraction, 20 into 0.2, the form that both the growth products
// and the "%" masks expect.
float percent(Currency value) {
    return toSingle(value.toDouble() / 100);
}

// The first year, each later year and the rate of a comparison line.
std::string amounts(const SavingsInputs& in, const SavingsResult& result) {
    // The yearly amount is the one entered, before any inflation increase. The rate is the one
    // worked with: an entry of 0 with 5% inflation shows 5%.
    return MaskCell(result.first, "$###,###.00", 12) + MaskCell(in.yearly, "$###,###.00", 12) +
           Blanks(5) + MaskCell(result.rate, "##.00%", 6);
}

// Puts CR LF between the lines but none after the last, so callers add a closing break themselves.
std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        // A flag is used because `text` is still empty after an empty first line. Testing the text
        // instead would drop the break that gives SavingsHelp its opening blank line.
        if (!first) text += kCrLf;
        text += line;
        first = false;
    }
    return text;
}

// Only lengthens: a text already at or past `width` comes back whole.
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

// The figures are ready-made text with their leading blanks included, so they line up without a
// mask.
struct Sample {
    std::string_view first, yearly, rate, years, inflation, explanation;
};

// Five described values, each followed by an empty line, then the explanation.
std::string sampleBlock(const Sample& s) {
    // The joined strings are temporaries that joinLines sees only as views. They last until this
    // statement ends, and by then the result holds its own copy. The annual amount's label is
    // already longer than 50 characters, so padding would add nothing.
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
    // The zero rate matters here: SavingsCalculation then grows the sum at the inflation rate, 5%
    // a year.
    const std::string b4 = sampleBlock(
        {" $30,000.00", "         0", "          0", "         25", "          5",
         "Will show the future value of $30,000.00 at 5% annual inflation rate for 25 years. What "
         "it would have to be worth in future dollars to have the same purchasing power as "
         "today."});
    // With a rate of 0 and inflation of -5 the sum shrinks: the first year turns 30,000 into
    // 28,500.
    const std::string b5 = sampleBlock(
        {" $30,000.00", "         0", "          0", "         25", "         -5",
         "Will show the future value of $30,000.00 less 5% annual inflation rate for 25 years. "
         "What its future purchasing power is compared to today."});
    return joinLines({b1, "", "", b2, "", "", b3, "", b4, "", b5});
}

}  // namespace

// Slots 1 to 5 fill the fields in their declared order, so reordering the struct's fields would
// move values to the wrong ones.
SavingsInputs SavingsSlots(const Table<Currency>& inputValues) {
    return {inputValues(1), inputValues(2), inputValues(3), inputValues(4), inputValues(5)};
}

// The row after the last year. A zero term still gets a first-year row, so its totals stand in row
// 2; 25 years put them in row 26.
int SavingsTotalsRow(int years) {
    return std::max(years, 1) + 1;
}

void SavingsCalculation(const SavingsInputs& in, std::string_view caption, Table<Currency>& table,
                        SavingsResult& out) {
    out = SavingsResult{};
    // The limit is checked before anything is computed; a negative term has no table.
    const int years = toInteger(in.years.toDouble());
    if (years < 0) throw Failure(FailureKind::InvalidCall);
    if (years > kYearLimit) {
        out.refusal = {std::string(kYearLimitMessage), std::string(caption), 4};
        return;
    }
    out.years = years;
    out.first = single(in.firstYear);
    out.inflation = percent(in.inflationPercent);
    out.rate = percent(in.ratePercent);
    if (out.rate == 0) out.rate = out.inflation;
    const float r = out.rate;
    const float f = out.inflation;

    const auto store = [&](int k, float invested, float growth, float value) {
        const YearRow row{Currency::fromInt(k), Currency::fromDouble(invested),
                          Currency::fromDouble(growth), Currency::fromDouble(value)};
        StoreTableRow(table, k, row);
        out.rows.push_back(row);
    };
    float s = single(in.yearly);
    float g = toSingle(roundedProduct(out.first, r));
    float total = out.first;
    if (f != 0) s = toSingle(static_cast<double>(s) + roundedProduct(s, f));
    float v = toSingle(static_cast<double>(g) + out.first);
    store(1, out.first, g, v);
    float working = toSingle(static_cast<double>(v) + s);
    for (int k = 2; k <= years; ++k) {
        g = toSingle(roundedProduct(working, r));
        v = toSingle(static_cast<double>(working) + g);
        total = toSingle(static_cast<double>(total) + s);
        store(k, s, g, v);
        if (f != 0) s = toSingle(static_cast<double>(s) + roundedProduct(s, f));
        working = toSingle(static_cast<double>(s) + v);
    }
    const int t = SavingsTotalsRow(years);
    YearRow& totals = out.totals;
    totals.year = Currency::fromInt(std::max(years, 1));
    totals.investment = Currency::fromDouble(total);
    totals.value = Currency::fromDouble(v);
    totals.growth = totals.value - totals.investment;
    StoreTableRow(table, t, totals);
}

std::string SavingsTableText(const SavingsResult& result) {
    const YearRow& t = result.totals;
    std::string text = YearRowsText(result.rows);
    // The totals are not among `result.rows`, so their line is added separately.
    text +=
        YearTotalText(formatMask(t.investment, kYearTotalMask),
                      formatMask(t.growth, kYearTotalMask), formatMask(t.value, kYearTotalMask));
    return text;
}

// The headings stand over the cells built in SavingsScreenLine; a change of width there needs the
// same change here.
std::string SavingsComparisonHeader() {
    return joinLines(
        {" Time     First    Each Year  Interest/  Inflation      Total       Current",
         "Years      Year  After First  Growth(%)    Rate(%)   Invested         Value"});
}

// The leading break starts the entry on a new line after whatever text stands before it, and a
// rule closes it.
std::string SavingsScreenLine(const SavingsInputs& in, const SavingsResult& result) {
    const YearRow& t = result.totals;
    return std::string(kCrLf) + MaskCell(t.year, "###", 3) + amounts(in, result) + Blanks(3) +
           MaskCell(result.inflation, "##.00%", 6) + MaskCell(t.investment, kYearTotalMask, 14) +
           MaskCell(t.value, "$##,###,##0.00", 14) + std::string(kCrLf) + ScreenRule(1, 74) +
           std::string(kCrLf);
}

// Differs from the screen line in its spacing and breaks: none leads, and the two at the end leave
// an empty line before the next entry.
std::string SavingsPrintLine(const SavingsInputs& in, const SavingsResult& result) {
    const YearRow& t = result.totals;
    return MaskCell(t.year, "###", 5) + amounts(in, result) + Blanks(4) +
           MaskCell(result.inflation, "##.00%", 6) + MaskCell(t.investment, kYearTotalMask, 14) +
           MaskCell(t.value, kYearTotalMask, 14) + std::string(kCrLf) + PrintRule(2, 76) +
           std::string(kCrLf) + std::string(kCrLf);
}

std::string SavingsHelpNote(int mode) {
    // Every mode other than the comparison gets the general note.
    if (mode == kSavingsComparisonMode)
        return " Change entries in any input box and Calculate for comparision.";
    return "Samples show different ways of using calculator.  PgDn/PgUp for more.";
}

std::string SavingsHelp(int mode) {
    const std::string end = Blanks(35) + "End";
    // The comparison screen gets the samples alone; other modes find the same samples in the
    // middle of the instructions.
    if (mode == kSavingsComparisonMode) return joinLines({"", samples(), "", end});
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

void PrintSavingsCalculation(PrintComposer& out, const SavingsInputs& in,
                             const SavingsResult& result) {
    const auto amount = [](Currency value) { return formatMask(value, "$##,###.00"); };
    // The "%" mask multiplies by 100, so the entered 20 must first become 0.2 to print as 20.00%.
    const auto rate = [](Currency value) { return formatMask(percent(value), "###.00%"); };
    out.blank();
    out.title(30, kSavingsCaption);
    out.blank(2);
    out.labelled("Starting Amount Invested or Lump Sum, first Year", 55, amount(in.firstYear), 14);
    out.blank();
    out.labelled("Annual Amount of Savings Invested after first Year", 55, amount(in.yearly), 14);
    out.blank();
    // Prints the rate as entered, not `result.rate`, so a zero entry stays zero here even where
    // the table grew at the inflation rate.
    out.labelled("Annual Interest/Growth Rate (%)", 56, rate(in.ratePercent), 14);
    out.blank();
    out.labelled("Time in Years", 55, formatMask(in.years, "###"), 14);
    out.blank();
    out.labelled("Adjust for Annual Inflation Rate (%)", 56, rate(in.inflationPercent), 14);
    out.blank(2);
    PrintYearTable(out, result.rows, result.years, result.totals);
}

// `printText` goes out as one item and must bring its own line breaks and rules, as
// SavingsPrintLine writes them. The two heading lines are spaced for that function's cells.
void PrintSavingsComparisons(PrintComposer& out, std::string_view printText) {
    out.blank();
    out.title(30, kSavingsCompareCaption);
    out.blank(2);
    out.title(3, "Time      First   Each Year  Interest/   Inflation       Total       Current");
    out.title(3, "Years      Year After First  Growth(%)     Rate(%)    Invested         Value");
    out.title(2, PrintRule(1, 76));
    out.blank();
    out.item(printText);
}
