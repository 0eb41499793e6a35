#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/compound.h"
#include "calculators/growth_test_support.h"
#include "shell/masks.h"

namespace {

Currency cur(double value) {
    return Currency::fromDouble(value);
}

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

TEST(GrowthCompoundRate, RowOfTheComparisonList) {
    std::string report, print;
    const CalcOutcome out = CompoundRate(cur(1000), cur(2000), cur(5), "", report, print);
    ASSERT_FALSE(out.refused());
    EXPECT_EQ(out.header, kComparisonHeader);
    EXPECT_EQ(out.itemCount, 0);
    EXPECT_EQ(report, "\r\n" + kDoubledRow + "\r\n" + screenRule(2, 73));
    EXPECT_EQ(out.result, report);
    EXPECT_EQ(print, "\r\n" + kDoubledRow + "\r\n  " + dashes(73) + "\r\n");
}

TEST(GrowthCompoundRate, RatesAndGains) {
    struct Case {
        double cost, value, years;
        const char* rate;  // justified to 12
        const char* gain;
    };
    const Case cases[] = {
        {1000, 2000, 5, "    14.8698%", "   100.0000%"},
        {500, 1000, 6, "    12.2462%", "   100.0000%"},
        // The single rate's seven digits are .1095695, so the shown rate rounds up.
        {25000, 200000, 20, "    10.9570%", "   700.0000%"},
        {2000, 1500, 3, "    -9.1440%", "   -25.0000%"},  // below cost: both negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string report, print;
        CompoundRate(cur(c.cost), cur(c.value), cur(c.years), "", report, print);
        const std::vector<std::string> lines = splitLines(report);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1].substr(47, 12), c.rate);
        EXPECT_EQ(lines[1].substr(63, 12), c.gain);
    }
}

TEST(GrowthCompoundRate, ListGrowsWithEveryCalculationAndCarriesTheName) {
    std::string report, print;
    CompoundRate(cur(1000), cur(2000), cur(5), "", report, print);
    const CalcOutcome out =
        CompoundRate(cur(500), cur(1000), cur(6), "Stripped Bond", report, print);
    const std::string bondRow = "    6" + blanks(4) + "       $500.00" + blanks(3) +
                                "     $1,000.00" + blanks(7) + "    12.2462%" + blanks(4) +
                                "   100.0000%";
    EXPECT_EQ(out.result, "\r\n" + kDoubledRow + "\r\n" + screenRule(2, 73) +
                              "\r\n  Stripped Bond\r\n" + bondRow + "\r\n" + screenRule(2, 73));
    EXPECT_EQ(print, "\r\n" + kDoubledRow + "\r\n  " + dashes(73) + "\r\n" +
                         "\r\n  Stripped Bond\r\n" + bondRow + "\r\n  " + dashes(73) + "\r\n");
}

TEST(GrowthCompoundRate, EmptyBoxRefusedAndListKept) {
    const double figures[][3] = {{0, 2000, 5}, {1000, 0, 5}, {1000, 2000, 0}};
    for (const auto& f : figures) {
        std::string report = "kept", print = "kept too";
        const CalcOutcome out = CompoundRate(cur(f[0]), cur(f[1]), cur(f[2]), "x", report, print);
        EXPECT_EQ(out.refusal, "All three boxes must contain figures");
        EXPECT_EQ(out.refusalTitle, "Help");
        EXPECT_EQ(report, "kept");
        EXPECT_EQ(print, "kept too");
    }
}

TEST(GrowthCompoundRate, LogarithmOfNegativeRatioFailsWithoutTouchingTheList) {
    std::string report = "kept", print = "kept";
    EXPECT_THROW(CompoundRate(cur(1000), cur(-500), cur(5), "", report, print), Failure);
    EXPECT_EQ(report, "kept");
    EXPECT_EQ(print, "kept");
}

TEST(GrowthCompoundRate, PrintedComparisons) {
    std::string report, print;
    CompoundRate(cur(1000), cur(2000), cur(5), "", report, print);
    const std::string bondRow = "    6" + blanks(4) + "       $500.00" + blanks(3) +
                                "     $1,000.00" + blanks(7) + "    12.2462%" + blanks(4) +
                                "   100.0000%";
    CompoundRate(cur(500), cur(1000), cur(6), "Stripped Bond", report, print);
    MemoryPrinter out;
    PrintCompoundComparisons(out.printer(), print);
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

TEST(GrowthCapitalRequired, LoadValuesToTheCent) {
    Table<Currency> table = emptyTable();
    const CalcOutcome out = CapitalRequired(cur(100000), cur(20), cur(25), table);
    ASSERT_FALSE(out.refused());
    EXPECT_EQ(out.graphKind, 1);
    EXPECT_EQ(out.itemCount, 25);
    EXPECT_EQ(out.header,
              "  Year               Annual               Interest/                 Current\r\n"
              "   #             Investment                  Growth                   Value");
    const std::vector<std::string> lines = splitLines(out.result);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "   1" + blanks(10) + "       176.56" + blanks(11) + "        35.31" +
                            blanks(11) + "       211.87");
    EXPECT_EQ(lines[24].substr(0, 4), "  25");
    EXPECT_EQ(lines[24].substr(62), "   100,000.00");
    EXPECT_EQ(lines[25], screenRule(2, 73));
    EXPECT_EQ(lines[26], "  Total:       " + std::string("   $4,414.02") + blanks(10) +
                             "    $95,585.98" + blanks(10) + "   $100,000.00");
    // The totals row holds the same figures for the printout.
    EXPECT_EQ(table(26, 2), cur(4414.0190));
    EXPECT_EQ(table(26, 4), cur(100000.0034));
}

TEST(GrowthCapitalRequired, HundredYearsFillTheWholeTable) {
    Table<Currency> table = emptyTable();
    const CalcOutcome out = CapitalRequired(cur(100000), cur(20), cur(100), table);
    EXPECT_EQ(out.itemCount, 100);
    EXPECT_EQ(table(100, 1), cur(100));
    EXPECT_EQ(table(101, 1), Currency());  // the totals row has no year
    EXPECT_EQ(formatMask(table(101, 4), "$#,###,##0.00"), "$100,000.00");
    EXPECT_GT(table(101, 3), table(101, 2));
}

TEST(GrowthCapitalRequired, OverHundredYearsRefusedWithTheCaption) {
    Table<Currency> table = emptyTable();
    table(1, 4) = cur(7);
    const CalcOutcome out = CapitalRequired(cur(100000), cur(20), cur(101), table);
    EXPECT_EQ(out.refusal, "Wrong entry, 100 Years limit.");
    EXPECT_EQ(out.refusalTitle, "Amount of Annual Investment Required");
    EXPECT_EQ(table(1, 4), cur(7));
}

TEST(GrowthCapitalRequired, ArithmeticFailures) {
    struct Case {
        const char* what;
        double capital, rate, years;
        FailureKind kind;
    };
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
            CapitalRequired(cur(c.capital), cur(c.rate), cur(c.years), table);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), c.kind);
        }
    }
}

TEST(GrowthCapitalRequired, PrintedReport) {
    Table<Currency> table = emptyTable();
    CapitalRequired(cur(1000), cur(10), cur(2), table);
    MemoryPrinter out;
    PrintCapitalRequired(out.printer(), cur(1000), cur(10), cur(2), table);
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
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.back(), blanks(35) + "End");
        EXPECT_EQ(lines[lines.size() - 2], "");
    }
    EXPECT_EQ(splitLines(CapitalRequiredHelp())[0],
              "Amount of Capital Wanted          $100,000.00");
}

}  // namespace
