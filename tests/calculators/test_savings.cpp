/*
 * Checks the savings growth calculation from its input slots through to the screen, print and help
 * text. Most tests build a SavingsInputs, run it through calculate() with a blank year table, and
 * compare the returned SavingsResult, the table that was filled, or the text made from the result.
 * The table is counted from 1, with a row per year and the totals in the row after the last one,
 * while out.rows is counted from 0, so year n is table row n and rows[n - 1]. The expected text is
 * compared character by character, so a change in column widths or blank lines fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/growth_test_support.h"
#include "calculators/savings.h"
#include "shell/masks.h"
#include "shell/printjob.h"

namespace {

Currency cur(double value) {
    return Currency::fromDouble(value);
}

// The 101 rows are the 100 years a term may have plus one for the totals. The tests read columns 1
// to 4: year, amount invested, growth and value.
Table<Currency> emptyTable() {
    Table<Currency> table;
    table.redim(101, 5);
    return table;
}

// The order is first-year amount, yearly amount, rate in percent, years, inflation in percent. All
// five are plain doubles, so a swapped pair still compiles. Rates are whole percents: 20 means
// 20%, not 0.20.
SavingsInputs inputs(double first, double yearly, double rate, double years, double inflation) {
    return {cur(first), cur(yearly), cur(rate), cur(years), cur(inflation)};
}

// Returns the result and leaves the filled table with the caller, so a test can compare the two.
// The caption matters when the term is refused, since it becomes the title of the refusal.
SavingsResult calculate(const SavingsInputs& in, Table<Currency>& table,
                        std::string_view caption = kSavingsCaption) {
    SavingsResult out;
    SavingsCalculation(in, caption, table, out);
    return out;
}

TEST(GrowthSavings, SlotsOneToFive) {
    Table<Currency> slots;
    slots.redim(7);
    // Each slot gets its own value, so reading the wrong one shows up. Slots 6 and 7 are filled as
    // well, with 60 and 70, and must not turn up in the inputs.
    for (int k = 1; k <= 7; ++k) slots(k) = cur(k * 10);
    const SavingsInputs in = SavingsSlots(slots);
    EXPECT_EQ(in.firstYear, cur(10));
    EXPECT_EQ(in.yearly, cur(20));
    EXPECT_EQ(in.ratePercent, cur(30));
    EXPECT_EQ(in.years, cur(40));
    EXPECT_EQ(in.inflationPercent, cur(50));
}

TEST(GrowthSavings, LoadValuesTableToTheCent) {
    Table<Currency> table = emptyTable();
    const SavingsResult out = calculate(inputs(1000, 1000, 20, 25, 0), table);
    // Stops here on a refusal, because the rows indexed below would not exist.
    ASSERT_FALSE(out.refused());
    EXPECT_EQ(out.years, 25);
    ASSERT_EQ(out.rows.size(), 25u);
    // Year 2: the 1,200 from year 1 plus a new 1,000 makes 2,200, and 20% of that is 440. The
    // yearly amount therefore earns a full year's growth in the year it is paid in.
    EXPECT_EQ(out.rows[1].growth, cur(440));
    EXPECT_EQ(out.rows[24].year, cur(25));
    EXPECT_EQ(out.totals.investment, cur(25000));
    // Compared through the mask because a Currency amount can carry more decimals than the cents
    // shown.
    EXPECT_EQ(formatMask(out.totals.growth, "#,###,##0.00"), "541,377.31");
    EXPECT_EQ(out.totals.value, table(26, 4));
    // The year table as the result box shows it.
    EXPECT_EQ(YearTableHeader(),
              "  Year               Annual               Interest/                 Current\r\n"
              "   #             Investment                  Growth                   Value");
    const std::vector<std::string> lines = splitLines(SavingsTableText(out));
    // 25 year lines, a rule and the total line.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0],
              "   1" + blanks(15) + "1,000.00" + blanks(18) + "200.00" + blanks(16) + "1,200.00");
    EXPECT_EQ(lines[1],
              "   2" + blanks(15) + "1,000.00" + blanks(18) + "440.00" + blanks(16) + "2,640.00");
    EXPECT_EQ(lines[25], screenRule(2, 73));
    EXPECT_EQ(lines[26], "  Total:         $25,000.00" + blanks(13) + "$541,377.31" + blanks(13) +
                             "$566,377.31");
    EXPECT_EQ(table(26, 1), cur(25));
    // In the totals row, growth is exactly the final value less everything invested.
    EXPECT_EQ(table(26, 3), table(26, 4) - table(26, 2));
}

// With a rate of 0, inflation serves as the growth rate: 30,000 at 5% gains 1,500, then 31,500
// gains 1,575. With a rate given, inflation instead raises the yearly amount from the second year
// on: 1,000 becomes 1,050, then 1,102.50, so year 3 grows 20% of 2,700 + 1,102.50, which is
// 760.50. A negative inflation rate works the same way downwards.
TEST(GrowthSavings, RatesAndInflation) {
    struct Case {
        const char* what;
        SavingsInputs in;
        // The year to check, counted from 1 as in the table.
        int row;
        double invested, growth, value;
    };
    const Case cases[] = {
        {"no rate: grows at inflation", inputs(30000, 0, 0, 25, 5), 1, 30000, 1500, 31500},
        {"no rate: second year", inputs(30000, 0, 0, 25, 5), 2, 0, 1575, 33075},
        {"negative inflation shrinks", inputs(30000, 0, 0, 25, -5), 2, 0, -1425, 27075},
        {"inflation raises the second year", inputs(1000, 1000, 20, 25, 5), 2, 1050, 450, 2700},
        {"and every later one", inputs(1000, 1000, 20, 25, 5), 3, 1102.5, 760.5, 4563},
        {"negative inflation lowers it", inputs(1000, 1000, 20, 25, -5), 3, 902.5, 696.5, 4179},
        // Each raise is added to the single amount in double: rounded first, it drifts a cent.
        {"raised nine years at 3%", inputs(1000, 1000, 20, 25, 3), 9, 1266.7703, 4535.3027,
         27211.8164},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table<Currency> table = emptyTable();
        const SavingsResult out = calculate(c.in, table);
        // at() throws if the result has too few rows, so a short result fails the test instead of
        // reading past the end.
        EXPECT_EQ(out.rows.at(c.row - 1).value, table(c.row, 4)) << "the row as stored";
        EXPECT_EQ(table(c.row, 1), cur(c.row));
        EXPECT_EQ(table(c.row, 2), cur(c.invested));
        EXPECT_EQ(table(c.row, 3), cur(c.growth));
        EXPECT_EQ(table(c.row, 4), cur(c.value));
    }
}

// A term of 0 is worked out like a term of 1: one year line, with the totals in row 2.
TEST(GrowthSavings, ShortTermsKeepYearOneAndTotalsInRowTwo) {
    for (int years : {0, 1}) {
        SCOPED_TRACE(years);
        Table<Currency> table = emptyTable();
        const SavingsResult out = calculate(inputs(1000, 1000, 20, years, 0), table);
        EXPECT_EQ(out.years, years);
        EXPECT_EQ(out.rows.size(), 1u);
        const std::vector<std::string> lines = splitLines(SavingsTableText(out));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].substr(0, 4), "   1");
        // The totals row says 1 year even for a term of 0, although out.years keeps the 0 that was
        // entered.
        EXPECT_EQ(table(2, 1), cur(1));
        EXPECT_EQ(table(2, 2), cur(1000));
        EXPECT_EQ(table(2, 3), cur(200));
        EXPECT_EQ(table(2, 4), cur(1200));
    }
}

// 100 years is the longest term accepted, and its totals land in row 101, the last row of the
// table. One year more is refused, with a message and no rows.
TEST(GrowthSavings, HundredYearsAndTheLimit) {
    Table<Currency> table = emptyTable();
    const SavingsResult out = calculate(inputs(1000, 1000, 20, 100, 0), table);
    EXPECT_EQ(out.years, 100);
    EXPECT_EQ(table(100, 1), cur(100));
    EXPECT_EQ(table(101, 1), cur(100));
    EXPECT_EQ(table(101, 4), table(100, 4));

    // Both captions are tried because the refusal must carry the title of the calculation that
    // asked for it.
    for (const char* title : {"Savings Growth Calculation", "Savings Growth Comparisons"}) {
        Table<Currency> untouched = emptyTable();
        const SavingsResult refused = calculate(inputs(1000, 1000, 20, 101, 0), untouched, title);
        EXPECT_EQ(refused.refusal.message, "Wrong entry, 100 Years limit.");
        EXPECT_EQ(refused.refusal.title, title);
        EXPECT_TRUE(refused.rows.empty());
        // A refusal must leave the table as it was, so the refused run may not write even year 1.
        EXPECT_EQ(untouched(1, 4), Currency());
    }
}

TEST(GrowthSavings, AmountsBeyondCurrencyFail) {
    Table<Currency> table = emptyTable();
    // At 100% the balance more than doubles yearly, 2e12 after one year and 6e12 after two, so it
    // leaves the Currency range long before year 100. That throws a Failure and is not reported as
    // a refusal.
    EXPECT_THROW(calculate(inputs(1e12, 1e12, 100, 100, 0), table), Failure);
    EXPECT_THROW(calculate(inputs(1000, 1000, 20, -3, 0), table), Failure);
}

TEST(GrowthSavings, ComparisonLines) {
    Table<Currency> table = emptyTable();
    // The lines of both calculations are joined, which also checks how consecutive entries are
    // separated.
    std::string report, print;
    // No growth rate: the inflation rate is the one shown and used.
    for (const SavingsInputs& in : {inputs(1000, 500, 10, 3, 0), inputs(30000, 0, 0, 25, 5)}) {
        const SavingsResult out = calculate(in, table, kSavingsCompareCaption);
        report += SavingsScreenLine(in, out);
        print += SavingsPrintLine(in, out);
    }
    EXPECT_EQ(SavingsComparisonHeader(),
              " Time     First    Each Year  Interest/  Inflation      Total       Current\r\n"
              "Years      Year  After First  Growth(%)    Rate(%)   Invested         Value");
    const std::string rule = screenRule(1, 74);
    // On screen an entry is a blank line, the figures and a rule. The first one grows to 1,100,
    // then (1,100 + 500) * 1.1 = 1,760, then (1,760 + 500) * 1.1 = 2,486.
    const std::vector<std::string> screen = {
        "", "  3   $1,000.00     $500.00     10.00%     .00%     $2,000.00     $2,486.00", rule,
        "", " 25  $30,000.00        $.00      5.00%    5.00%    $30,000.00   $101,590.65", rule,
    };
    EXPECT_EQ(splitLines(report), screen);
    // On paper the blank line comes after the rule instead of before the figures, and the
    // inflation column is one character wider.
    const std::vector<std::string> printed = {
        "    3   $1,000.00     $500.00     10.00%      .00%     $2,000.00     $2,486.00",
        "  " + dashes(76),
        "",
        "   25  $30,000.00        $.00      5.00%     5.00%    $30,000.00   $101,590.65",
        "  " + dashes(76),
        "",
    };
    EXPECT_EQ(splitLines(print), printed);
}

TEST(GrowthSavings, PrintedCalculation) {
    Table<Currency> table = emptyTable();
    const SavingsInputs in = inputs(1000, 500, 10, 3, 0);
    const SavingsResult result = calculate(in, table);
    // Declared before the composer that writes to it, so it is destroyed after it.
    MemoryPrinter out;
    PrintComposer composer(out.printer());
    PrintSavingsCalculation(composer, in, result);
    // The inputs come first, then the year table. Growth of 100 + 160 + 226 gives the 486 in the
    // total line, and 2,000 invested plus 486 gives the final 2,486.
    const std::vector<std::string> expected = {
        "",
        blanks(29) + "Savings Growth Calculation",
        "",
        "",
        "  Starting Amount Invested or Lump Sum, first Year" + blanks(9) + "$1,000.00",
        "",
        "  Annual Amount of Savings Invested after first Year" + blanks(9) + "$500.00",
        "",
        "  Annual Interest/Growth Rate (%)" + blanks(30) + "10.00%",
        "",
        "  Time in Years" + blanks(52) + "3",
        "",
        "  Adjust for Annual Inflation Rate (%)" + blanks(27) + ".00%",
        "",
        "",
        "  Year        Annual Investment      Interest/Growth          Current Value",
        "  " + dashes(73),
        "",
        "    1" + blanks(17) + "$1,000.00" + blanks(14) + "$100.00" + blanks(14) + "$1,100.00",
        "    2" + blanks(19) + "$500.00" + blanks(14) + "$160.00" + blanks(14) + "$1,760.00",
        "    3" + blanks(19) + "$500.00" + blanks(14) + "$226.00" + blanks(14) + "$2,486.00",
        "  " + dashes(73),
        "",
        "  Total:" + blanks(14) + "$2,000.00" + blanks(14) + "$486.00" + blanks(14) + "$2,486.00",
    };
    EXPECT_EQ(out.lines(), expected);
}

TEST(GrowthSavings, PrintedComparisons) {
    Table<Currency> table = emptyTable();
    const SavingsInputs in = inputs(1000, 500, 10, 3, 0);
    const SavingsResult result = calculate(in, table, kSavingsCompareCaption);
    MemoryPrinter out;
    PrintComposer composer(out.printer());
    // The report takes lines already formatted by SavingsPrintLine and puts the title and column
    // headings above them. The closing rule and blank line belong to the entry.
    PrintSavingsComparisons(composer, SavingsPrintLine(in, result));
    const std::vector<std::string> expected = {
        "",
        blanks(29) + "Savings Growth Comparisons",
        "",
        "",
        "  Time      First   Each Year  Interest/   Inflation       Total       Current",
        "  Years      Year After First  Growth(%)     Rate(%)    Invested         Value",
        "  " + dashes(76),
        "",
        "    3   $1,000.00     $500.00     10.00%      .00%     $2,000.00     $2,486.00",
        "  " + dashes(76),
        "",
    };
    EXPECT_EQ(out.lines(), expected);
}

TEST(GrowthSavings, HelpSamplesAndEnding) {
    const std::string first = "Starting Amount Invested or Lump Sum, first Year. ";
    // 2 selects the help of the comparisons and 1, further down, that of the single calculation.
    // The checks pin the line count, the blank lines between samples and some sample values, so
    // adding or removing a help line shifts the indexes below it.
    const std::vector<std::string> compare = splitLines(SavingsHelp(2));
    ASSERT_EQ(compare.size(), 64u);
    EXPECT_EQ(compare[0], "");
    EXPECT_EQ(compare[1], first + " $1,000.00");
    EXPECT_EQ(compare[3], "Annual Amount of Savings Invested after first Year. $1,000.00");
    EXPECT_EQ(compare[5], "Annual Interest/Growth Rate (%)." + blanks(26) + "20");
    EXPECT_EQ(compare[7], "Time In Years." + blanks(44) + "25");
    EXPECT_EQ(compare[9], "Adjust for Annual Inflation Rate." + blanks(26) + "0");
    EXPECT_EQ(compare[12], "");
    EXPECT_EQ(compare[13], "");
    EXPECT_EQ(compare[14], first + " $1,000.00");
    EXPECT_EQ(compare[16], "Annual Amount of Savings Invested after first Year.        0");
    EXPECT_EQ(compare[38], "");
    EXPECT_EQ(compare[39], first + " $30,000.00");
    EXPECT_EQ(compare[59], "Adjust for Annual Inflation Rate." + blanks(26) + "-5");
    EXPECT_EQ(compare[61].substr(0, 40), "Will show the future value of $30,000.00");
    EXPECT_EQ(compare[62], "");
    EXPECT_EQ(compare[63], blanks(35) + "End");

    const std::vector<std::string> calc = splitLines(SavingsHelp(1));
    ASSERT_EQ(calc.size(), 84u);
    EXPECT_EQ(calc[13], "");
    EXPECT_EQ(calc[14], first + " $1,000.00");
    EXPECT_EQ(calc[75], "");
    EXPECT_EQ(calc[76].substr(0, 38), "For Investments made during each year,");
    EXPECT_EQ(calc[83], blanks(35) + "End");
    EXPECT_EQ(SavingsHelpNote(1),
              "Samples show different ways of using calculator.  PgDn/PgUp for more.");
    EXPECT_EQ(SavingsHelpNote(2),
              " Change entries in any input box and Calculate for comparision.");
}

}  // namespace
