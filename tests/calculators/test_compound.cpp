/*
 * Checks the compound rate and capital required calculators without a form, from figures to
 * finished text. Small helpers turn plain doubles into Currency, call a calculator and hand back
 * its result; the tests then read the refusal, the rows or the totals, and feed the same rows to
 * the functions that build screen and print lines. Unusable input shows up in two ways: as a
 * refusal stored in the result, or as a thrown Failure. The capital calculator also fills a year
 * table that belongs to the caller, which the tests size before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/compound.h"
#include "calculators/growth_test_support.h"
#include "shell/masks.h"
#include "shell/printjob.h"

namespace {

Currency cur(double value) {
    return Currency::fromDouble(value);
}

// Row n holds year n and the row after the last year holds the totals, so the limit of 100 years
// needs 101 rows: a 25-year run ends in row 26, a 100-year run in row 101. Column 1 is the year, 2
// the investment, 3 the growth and 4 the value.
Table<Currency> emptyTable() {
    Table<Currency> table;
    table.redim(101, 5);
    return table;
}

const std::string kComparisonHeader =
    " Term in        Cost of       Current or      Compounded at          Total\r\n"
    "  Years      Investment     Future Value     Annual Rate(%)    Gain/Loss(%)";

// 1,000 grown to 2,000 in 5 years, as one row of the list.
const std::string kDoubledRow = "    5" + blanks(4) + "     $1,000.00" + blanks(3) +
                                "     $2,000.00" + blanks(7) + "    14.8698%" + blanks(4) +
                                "   100.0000%";

// Starts from an empty result on each call, so the rows a test finds come from this one entry.
CompoundResult compoundRate(double cost, double value, double years, std::string name = "") {
    CompoundResult out;
    CompoundRate({cur(cost), cur(value), cur(years), std::move(name)}, out);
    return out;
}

// The table comes in by reference because the tests look at it after the call: years and totals
// are written there as well as to the returned result.
CapitalResult capitalRequired(double capital, double rate, double years, Table<Currency>& table) {
    CapitalResult out;
    CapitalRequired({cur(capital), cur(rate), cur(years)}, table, out);
    return out;
}

// The rate is the yearly factor less one: 2,000 / 1,000 = 2, whose fifth root is 1.148698, gives
// 0.148698. The gain is the whole change over the cost: (2,000 - 1,000) / 1,000 = 1, shown as
// 100%.
TEST(GrowthCompoundRate, RatesAndGains) {
    struct Case {
        double cost, value, years;
        float rate, gain;  // fractions, in single precision as shown
        const char* shownRate;
    };
    const Case cases[] = {
        {1000, 2000, 5, 0.148698f, 1.0f, "14.8698%"},
        {500, 1000, 6, 0.122462f, 1.0f, "12.2462%"},
        // The single rate's seven digits are .1095695, so the shown rate rounds up.
        {25000, 200000, 20, 0.1095695f, 7.0f, "10.9570%"},
        {2000, 1500, 3, -0.091440f, -0.25f, "-9.1440%"},  // below cost: both negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const CompoundResult out = compoundRate(c.cost, c.value, c.years);
        // These two checks must end the test on failure, because a refused entry has no rows[0] to
        // read.
        ASSERT_FALSE(out.refused());
        ASSERT_EQ(out.rows.size(), 1u);
        const CompoundRow& row = out.rows[0];
        EXPECT_EQ(row.cost, static_cast<float>(c.cost));
        EXPECT_EQ(row.value, static_cast<float>(c.value));
        EXPECT_EQ(row.years, static_cast<float>(c.years));
        // Three of the four expected rates are rounded to six decimals, so half a unit of the
        // sixth is allowed.
        EXPECT_NEAR(row.rate, c.rate, 5e-7);
        EXPECT_FLOAT_EQ(row.gain, c.gain);
        EXPECT_EQ(formatMask(row.rate, "#,###.0000%"), c.shownRate);
    }
}

// The list's lines on screen and in print, with and without a name.
TEST(GrowthCompoundRate, ListLines) {
    const CompoundRow doubled = compoundRate(1000, 2000, 5).rows.at(0);
    const CompoundRow bond = compoundRate(500, 1000, 6, "Stripped Bond").rows.at(0);
    const std::string bondRow = "    6" + blanks(4) + "       $500.00" + blanks(3) +
                                "     $1,000.00" + blanks(7) + "    12.2462%" + blanks(4) +
                                "   100.0000%";
    EXPECT_EQ(CompoundListHeader(), kComparisonHeader);
    // A screen block opens with a line break and ends on its rule without one, so the next block
    // can be appended directly.
    EXPECT_EQ(CompoundScreenLines(doubled), "\r\n" + kDoubledRow + "\r\n" + screenRule(2, 73));
    EXPECT_EQ(CompoundScreenLines(bond),
              "\r\n  Stripped Bond\r\n" + bondRow + "\r\n" + screenRule(2, 73));
    // A printed block also closes with a line break. With the one that opens the next block, this
    // leaves an empty line between entries on paper, which the screen list does not have.
    EXPECT_EQ(CompoundPrintLines(doubled), "\r\n" + kDoubledRow + "\r\n  " + dashes(73) + "\r\n");
    EXPECT_EQ(CompoundPrintLines(bond),
              "\r\n  Stripped Bond\r\n" + bondRow + "\r\n  " + dashes(73) + "\r\n");
}

TEST(GrowthCompoundRate, EmptyBoxRefused) {
    // One figure is zero in each set; a zero counts as an empty box in any of the three places.
    const double figures[][3] = {{0, 2000, 5}, {1000, 0, 5}, {1000, 2000, 0}};
    for (const auto& f : figures) {
        const CompoundResult out = compoundRate(f[0], f[1], f[2], "x");
        EXPECT_EQ(out.refusal.message, "All three boxes must contain figures");
        EXPECT_EQ(out.refusal.title, "Help");
        EXPECT_TRUE(out.rows.empty());
    }
}

TEST(GrowthCompoundRate, LogarithmOfNegativeRatioFails) {
    // -500 is not zero and so is no empty box, but the ratio -500 / 1,000 = -0.5 has no logarithm:
    // the call throws instead of refusing.
    EXPECT_THROW(compoundRate(1000, -500, 5), Failure);
}

TEST(GrowthCompoundRate, PrintedComparisons) {
    const std::string print =
        CompoundPrintLines(compoundRate(1000, 2000, 5).rows.at(0)) +
        CompoundPrintLines(compoundRate(500, 1000, 6, "Stripped Bond").rows.at(0));
    const std::string bondRow = "    6" + blanks(4) + "       $500.00" + blanks(3) +
                                "     $1,000.00" + blanks(7) + "    12.2462%" + blanks(4) +
                                "   100.0000%";
    MemoryPrinter out;
    PrintComposer composer(out.printer());
    PrintCompoundComparisons(composer, print);
    // The printed heading has one blank more before "Total" than the screen heading, so
    // kComparisonHeader cannot be reused here.
    const std::vector<std::string> expected = {
        "",
        blanks(24) + "Annual Compounding Comparisons",
        "",
        "",
        " Term in        Cost of       Current or      Compounded at           Total",
        "  Years      Investment     Future Value     Annual Rate(%)    Gain/Loss(%)",
        "  " + dashes(73),
        "",
        kDoubledRow,
        "  " + dashes(73),
        "",
        "  Stripped Bond",
        bondRow,
        "  " + dashes(73),
    };
    EXPECT_EQ(out.lines(), expected);
    EXPECT_EQ(out.text().substr(out.text().size() - 2), "\r\n");
}

// Each investment is made at the start of its year and earns that year's growth: 176.56 * 20% =
// 35.31, together 211.87. The level payment follows from the target: 100,000 / (1.2 + 1.2^2 + ...
// + 1.2^25) = 176.56.
TEST(GrowthCapitalRequired, LoadValuesToTheCent) {
    Table<Currency> table = emptyTable();
    const CapitalResult out = capitalRequired(100000, 20, 25, table);
    ASSERT_FALSE(out.refused());
    ASSERT_EQ(out.rows.size(), 25u);
    EXPECT_EQ(out.rows[0].year, cur(1));
    EXPECT_EQ(formatMask(out.rows[0].investment, "0.00"), "176.56");
    EXPECT_EQ(formatMask(out.rows[0].growth, "0.00"), "35.31");
    EXPECT_EQ(formatMask(out.rows[0].value, "0.00"), "211.87");
    // Rows count from 0 and the table from 1, so rows[24] and table row 25 are the same year.
    EXPECT_EQ(out.rows[24].value, table(25, 4)) << "the rows are those of NumTable";
    // The totals are the single precision sums; the totals row holds them for the printout.
    EXPECT_EQ(formatMask(out.totals.invested, "0.00"), "4414.02");
    EXPECT_EQ(formatMask(out.totals.growth, "0.00"), "95585.98");
    EXPECT_EQ(formatMask(out.totals.value, "0.00"), "100000.00");
    EXPECT_EQ(table(26, 2), cur(4414.0190));
    EXPECT_EQ(table(26, 4), cur(100000.0034));
}

// The year table text, once.
TEST(GrowthCapitalRequired, TableText) {
    Table<Currency> table = emptyTable();
    const std::vector<std::string> lines =
        splitLines(CapitalTableText(capitalRequired(100000, 20, 25, table)));
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "   1" + blanks(10) + "       176.56" + blanks(11) + "        35.31" +
                            blanks(11) + "       211.87");
    EXPECT_EQ(lines[24].substr(0, 4), "  25");
    // The value column starts after 4 + 10 + 13 + 11 + 13 + 11 = 62 characters.
    EXPECT_EQ(lines[24].substr(62), "   100,000.00");
    EXPECT_EQ(lines[25], screenRule(2, 73));
    EXPECT_EQ(lines[26], "  Total:       " + std::string("   $4,414.02") + blanks(10) +
                             "    $95,585.98" + blanks(10) + "   $100,000.00");
    EXPECT_EQ(YearTableHeader(),
              "  Year               Annual               Interest/                 Current\r\n"
              "   #             Investment                  Growth                   Value");
}

TEST(GrowthCapitalRequired, HundredYearsFillTheWholeTable) {
    Table<Currency> table = emptyTable();
    const CapitalResult out = capitalRequired(100000, 20, 100, table);
    EXPECT_EQ(out.rows.size(), 100u);
    EXPECT_EQ(table(100, 1), cur(100));
    EXPECT_EQ(table(101, 1), Currency());  // the totals row has no year
    EXPECT_EQ(formatMask(table(101, 4), "$#,###,##0.00"), "$100,000.00");
    EXPECT_GT(table(101, 3), table(101, 2));
}

TEST(GrowthCapitalRequired, OverHundredYearsRefusedWithTheCaption) {
    Table<Currency> table = emptyTable();
    // A marker in the first year's row, to prove that a refusal leaves the caller's table
    // untouched.
    table(1, 4) = cur(7);
    const CapitalResult out = capitalRequired(100000, 20, 101, table);
    EXPECT_EQ(out.refusal.message, "Wrong entry, 100 Years limit.");
    EXPECT_EQ(out.refusal.title, "Amount of Annual Investment Required");
    EXPECT_TRUE(out.rows.empty());
    EXPECT_EQ(table(1, 4), cur(7));
}

TEST(GrowthCapitalRequired, ArithmeticFailures) {
    struct Case {
        const char* what;
        double capital, rate, years;
        FailureKind kind;
    };
    // Two of the overflows in numbers: at 1,000,000% the yearly factor is 10,001, and its 100th
    // power, about 1e400, exceeds the largest double. At -50% the balance halves each year, so
    // reaching 900e12 takes 900e12 / (0.5 + 0.25) = 1.2e15 a year.
    const Case cases[] = {
        {"zero rate", 100000, 0, 25, FailureKind::DivisionByZero},
        {"zero term", 100000, 20, 0, FailureKind::DivisionByZero},
        {"growth beyond any number", 100000, 1000000, 100, FailureKind::Overflow},
        {"totals beyond Currency", 900e12, -50, 2, FailureKind::Overflow},
        {"negative term", 100000, 20, -5, FailureKind::InvalidCall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table<Currency> table = emptyTable();
        try {
            capitalRequired(c.capital, c.rate, c.years, table);
            // Reached only when the call returns; without it, a case that throws nothing would
            // pass.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), c.kind);
        }
    }
}

TEST(GrowthCapitalRequired, PrintedReport) {
    Table<Currency> table = emptyTable();
    // 1,000 / (1.1 + 1.21) = 432.90 a year. The second year earns 10% of 476.19 + 432.90 = 909.09,
    // which is 90.91, and closes on 1,000.00.
    const CapitalResult result = capitalRequired(1000, 10, 2, table);
    MemoryPrinter out;
    PrintComposer composer(out.printer());
    PrintCapitalRequired(composer, {cur(1000), cur(10), cur(2)}, result);
    const std::vector<std::string> expected = {
        "",
        blanks(24) + "Amount of Annual Investment Required",
        "",
        "",
        "  Amount of Capital I want on Retirement" + blanks(19) + "$1,000.00",
        "",
        "  Annual Interest/Growth Rate (%)" + blanks(30) + "10.00%",
        "",
        "  At the end of how many years" + blanks(37) + "2",
        "",
        "",
        "",
        "  Year        Annual Investment      Interest/Growth          Current Value",
        "  " + dashes(73),
        "",
        "    1" + blanks(19) + "$432.90" + blanks(15) + "$43.29" + blanks(16) + "$476.19",
        "    2" + blanks(19) + "$432.90" + blanks(15) + "$90.91" + blanks(14) + "$1,000.00",
        "  " + dashes(73),
        "",
        "  Total:" + blanks(16) + "$865.80" + blanks(14) + "$134.20" + blanks(14) + "$1,000.00",
    };
    EXPECT_EQ(out.lines(), expected);
}

TEST(GrowthCapitalRequired, HelpTextsEndAlike) {
    for (const std::string& help : {CompoundRateHelp(), CapitalRequiredHelp()}) {
        const std::vector<std::string> lines = splitLines(help);
        // Guards the index size() - 2 below and leaves room for text ahead of the closing lines.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.back(), blanks(35) + "End");
        EXPECT_EQ(lines[lines.size() - 2], "");
    }
    EXPECT_EQ(splitLines(CapitalRequiredHelp())[0],
              "Amount of Capital Wanted          $100,000.00");
}

}  // namespace
