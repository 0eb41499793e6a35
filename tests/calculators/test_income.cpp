// Retirement income planner: both withdrawal choices, their refusals and limits, the table text
// and the printed report body.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calculators/income.h"
#include "growth_test_support.h"
#include "shell/printjob.h"
#include "toolkit/printer.h"

namespace {

IncomeInputs inputs(double capital, double rate, double drawn, double term, Withdrawal mode) {
    return {money(capital), money(rate), money(drawn), money(term), mode};
}

class IncomeTest : public ::testing::Test {
  protected:
    IncomeTest() { numTable.redim(101, 5); }

    IncomeResult run(const IncomeInputs& in) {
        IncomeResult out;
        CalculateIncome(in, numTable, out);
        return out;
    }

    Table<Currency> numTable;
};

constexpr Withdrawal kPercent = Withdrawal::Percent;
constexpr Withdrawal kFixed = Withdrawal::Fixed;

TEST_F(IncomeTest, PercentWorkedExampleGrowsIncomeAndValueByFivePercentAYear) {
    const IncomeResult r = run(inputs(100000, 20, 15, 25, kPercent));
    ASSERT_TRUE(r.completed);
    EXPECT_FALSE(r.refused());
    ASSERT_EQ(r.rows.size(), 25u);
    EXPECT_EQ(r.rows[0].income, numTable(1, 3)) << "the rows are those of NumTable";
    EXPECT_EQ(r.rows[24].value, numTable(25, 4));
    EXPECT_EQ(r.totals.year, money(25));
    EXPECT_EQ(r.totals.value, numTable(26, 4));

    // Income is cut to the cent plus 0.0005, the value to the cent.
    EXPECT_EQ(numTable(1, 2), money(20000));
    EXPECT_EQ(numTable(1, 3), money(15000.0005));
    EXPECT_EQ(numTable(1, 4), money(105000));
    EXPECT_EQ(numTable(2, 2), money(21000));
    EXPECT_EQ(numTable(2, 3), money(15750.0005));
    EXPECT_EQ(numTable(2, 4), money(110250));
    for (int year = 2; year <= 25; ++year) {
        EXPECT_NEAR(numTable(year, 4).toDouble() / numTable(year - 1, 4).toDouble(), 1.05, 1e-6);
        EXPECT_NEAR(numTable(year, 3).toDouble() / numTable(year - 1, 3).toDouble(), 1.05, 1e-6);
    }
    EXPECT_EQ(numTable(26, 1), money(25));
    EXPECT_EQ(numTable(26, 4), numTable(25, 4));

    EXPECT_TRUE(r.termAccepted);
    EXPECT_EQ(IncomeHeader(),
              "   Year          Interest/                 Annual                  Current\r\n"
              "    #               Growth                 Income                    Value");
    const std::vector<std::string> text = crlfLines(IncomeTableText(r));
    ASSERT_EQ(text.size(), 27u);  // 25 rows, the rule, the totals
    EXPECT_EQ(text[0], "    1" + blanks(7) + blanks(5) + "20,000.00" + blanks(9) + blanks(5) +
                           "15,000.00" + blanks(11) + blanks(4) + "105,000.00");
    EXPECT_EQ(text[1], "    2" + blanks(7) + blanks(5) + "21,000.00" + blanks(9) + blanks(5) +
                           "15,750.00" + blanks(11) + blanks(4) + "110,250.00");
    EXPECT_EQ(text[25], "  " + std::string(72, '\xC4'));
    EXPECT_EQ(text[26].substr(0, 12), "  Total     ");
    EXPECT_EQ(text[26].size(), 74u);
}

TEST_F(IncomeTest, FixedAmountLastsSixteenYearsAndTheSeventeenthPaysOutTheRest) {
    const IncomeResult r = run(inputs(100000, 10, 1000, 20, kFixed));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.rows.size(), 17u);
    for (int year = 1; year <= 16; ++year) {
        EXPECT_EQ(numTable(year, 1), money(year));
        EXPECT_EQ(numTable(year, 3), money(12000)) << year;
        EXPECT_GT(numTable(year, 4).toDouble(), 0.0) << year;
    }
    // Year 16 ends with less than a year's withdrawals left, so year 17 is the last.
    EXPECT_LT(numTable(16, 4), money(12000));
    EXPECT_EQ(numTable(17, 4), money(0));
    EXPECT_NEAR(numTable(17, 3).toDouble(), numTable(16, 4).toDouble() + numTable(17, 2).toDouble(),
                0.01);
    EXPECT_GT(numTable(17, 2).toDouble(), 0.0);

    // At the monthly rate r = 1.1^(1/12) - 1 year 1 ends at 110,000 - 1,000 x 0.1 / r =
    // 97,459.46, so it grew by 97,459.46 - 100,000 + 12,000.
    EXPECT_NEAR(numTable(1, 4).toDouble(), 97459.46, 0.02);
    EXPECT_NEAR(numTable(1, 2).toDouble(), 9459.46, 0.02);
    EXPECT_EQ(numTable(18, 1), money(17));
    EXPECT_EQ(numTable(18, 4), money(0));
    EXPECT_NEAR(numTable(18, 3).toDouble(), 16 * 12000 + numTable(17, 3).toDouble(), 0.05);
    EXPECT_EQ(crlfLines(IncomeTableText(r))[16].substr(60), blanks(10) + "0.00");
}

TEST_F(IncomeTest, FixedAmountBelowTheGrowthStopsAfterFiftyYears) {
    const IncomeResult r = run(inputs(100000, 20, 1000, 20, kFixed));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.rows.size(), 50u);
    EXPECT_EQ(numTable(51, 1), money(50));
    EXPECT_EQ(numTable(51, 4), numTable(50, 4));
    EXPECT_GT(numTable(50, 4), numTable(49, 4));
    EXPECT_EQ(numTable(52, 1), money(0)) << "nothing beyond the totals row";
}

TEST_F(IncomeTest, FixedAmountLeavingExactlyAYearsWithdrawalsEndsWithTwelveMonths) {
    // No growth: after year 1 the value equals the annual amount, so year 2 is the last.
    const IncomeResult r = run(inputs(24000, 0, 1000, 20, kFixed));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(numTable(1, 4), money(12000));
    EXPECT_EQ(numTable(2, 2), money(0));
    EXPECT_EQ(numTable(2, 3), money(12000));
    EXPECT_EQ(numTable(2, 4), money(0));
    EXPECT_EQ(numTable(3, 3), money(24000));
}

struct LimitCase {
    Withdrawal mode;
    double term;
    bool refused;
};

TEST_F(IncomeTest, TermOfMoreThanOneHundredYearsIsRefusedUnderBothChoices) {
    const LimitCase cases[] = {
        {kPercent, 100, false}, {kPercent, 100.5, false},  // rounds half to even: 100
        {kPercent, 101, true},  {kPercent, 100.6, true},
        {kFixed, 20, false},    {kFixed, 101, true},  // the hidden term still counts
    };
    for (const auto& c : cases) {
        numTable.redim(101, 5);
        const IncomeResult r = run(inputs(100000, 10, c.mode == kFixed ? 500 : 8, c.term, c.mode));
        EXPECT_EQ(r.refused(), c.refused) << (c.mode == kFixed ? "fixed " : "percent ") << c.term;
        if (c.refused) {
            EXPECT_EQ(r.refusal.message, "Check entries, 100 year limit.");
            EXPECT_EQ(r.refusal.title, "Retirement Income Calculation");
            EXPECT_FALSE(r.termAccepted);
            EXPECT_TRUE(r.rows.empty());
            EXPECT_EQ(numTable(1, 1), money(0));
        }
    }
    numTable.redim(101, 5);
    const IncomeResult full = run(inputs(100000, 10, 8, 100, kPercent));
    EXPECT_EQ(full.rows.size(), 100u);
    EXPECT_EQ(numTable(101, 1), money(100));  // the totals fill the table's last row
}

struct RefusalCase {
    IncomeInputs in;
    const char* message;
};

TEST_F(IncomeTest, WithdrawingMoreThanThereIsIsRefused) {
    const RefusalCase cases[] = {
        {inputs(100000, 10, 101, 5, kPercent), "Cannot Withdraw Annually more than Current Value."},
        {inputs(100000, 10, 8334, 20, kFixed),
         "Cannot withdraw Annually more than you have in Savings."},
        {inputs(11999.99, 10, 1000, 20, kFixed),
         "Cannot withdraw Annually more than you have in Savings."},
    };
    for (const auto& c : cases) {
        const IncomeResult r = run(c.in);
        EXPECT_EQ(r.refusal.message, c.message);
        EXPECT_EQ(r.refusal.title, "Retirement Income Calculation");
        EXPECT_FALSE(r.completed);
        EXPECT_TRUE(r.rows.empty());
    }
}

// Withdrawing all there is is not withdrawing more: a year's fixed withdrawals equal to the
// capital, and 100% of the value (whose income carries the half-cent bump) are allowed.
TEST_F(IncomeTest, WithdrawingAllThereIsIsAllowed) {
    struct AllowedCase {
        IncomeInputs in;
        double firstIncome;
        double firstValue;  // at the end of year 1, to the cent
    };
    const AllowedCase cases[] = {
        {inputs(12000, 0, 1000, 20, kFixed), 12000, 0},
        {inputs(100000, 10, 99, 3, kPercent), 99000.0005, 11000},
        {inputs(100000, 10, 100, 3, kPercent), 100000.0005, 10000},
        {inputs(100000, 0, 100, 3, kPercent), 100000.0005, 0},  // nothing left, nothing drawn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstIncome);
        const IncomeResult r = run(c.in);
        EXPECT_FALSE(r.refused()) << r.refusal.message;
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.rows.front().income, money(c.firstIncome));
        EXPECT_NEAR(r.rows.front().value.toDouble(), c.firstValue, 0.01);
    }
}

TEST_F(IncomeTest, ZeroGrowthIsValidUnderPercent) {
    const IncomeResult r = run(inputs(100000, 0, 10, 3, kPercent));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(numTable(1, 4), money(90000));
    EXPECT_EQ(numTable(2, 4), money(81000));
    EXPECT_EQ(numTable(3, 4), money(72900));
    EXPECT_EQ(numTable(3, 3), money(8100.0005));
    EXPECT_EQ(numTable(4, 2), money(0));
}

TEST_F(IncomeTest, ArithmeticOverflowRaisesFailureAndKeepsTheHeader) {
    IncomeResult out;
    EXPECT_THROW(CalculateIncome(inputs(900000000000000.0, 100, 0, 5, kPercent), numTable, out),
                 Failure);
    EXPECT_TRUE(out.termAccepted);
    EXPECT_FALSE(out.completed);
}

struct CutCase {
    double value;
    float rate;
    float drawn;
    double income;    // PercentIncome
    float nextValue;  // PercentNextValue
};

TEST(IncomePercentSteps, CutDownToTheCent) {
    const CutCase cases[] = {
        {100000, 0.2f, 0.15f, 15000.0005, 105000.0f},
        {1234.5678, 0.0f, 0.1f, 123.4505, 1111.1105f},  // 123.45678 and 1111.111 cut to cents
        {0, 0.1f, 0.1f, 0.0005, 0.0005f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentIncome(money(c.value), c.drawn), money(c.income)) << c.value;
        EXPECT_FLOAT_EQ(PercentNextValue(money(c.value), c.rate, c.drawn), c.nextValue) << c.value;
    }
}

struct ChoiceCase {
    const char* what;
    std::vector<Withdrawal> choices;
    IncomeInputs read;  // what the next calculation reads
};

// What a calculation reads after each run of choices: a choice sets the values it shows and
// keeps the others as typed (capital 500000, rate 5, drawn 9, term 37 before the first).
TEST(IncomeWithdrawalChoice, ACalculationReadsTheChoicesDefaultsAndKeepsTheRest) {
    const Currency m100k = money(100000), m500k = money(500000), five = money(5);
    const ChoiceCase cases[] = {
        {"percent", {kPercent}, {m500k, five, money(8), money(20), kPercent}},
        {"fixed", {kFixed}, {m100k, five, money(1000), money(37), kFixed}},
        {"fixed, then percent", {kFixed, kPercent}, {m100k, five, money(8), money(20), kPercent}},
        {"percent, then fixed", {kPercent, kFixed}, {m100k, five, money(1000), money(20), kFixed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table<Currency> values;
        values.redim(5);
        const std::array typed{m500k, five, money(9), money(37)};
        for (int k = 1; k <= 4; ++k) values(k) = typed[k - 1];
        for (const Withdrawal choice : c.choices) ApplyWithdrawalChoice(choice, values);
        const IncomeInputs got = IncomeInputsFrom(values, c.choices.back());
        EXPECT_EQ(got.capital, c.read.capital);
        EXPECT_EQ(got.ratePercent, c.read.ratePercent);
        EXPECT_EQ(got.drawn, c.read.drawn);
        EXPECT_EQ(got.term, c.read.term);
        EXPECT_EQ(values(5), Currency{}) << "a slot no choice sets is left alone";
    }
}

class IncomeReportTest : public IncomeTest {
  protected:
    IncomeReportTest() : printer(std::make_unique<tk::MemoryPrinterSink>()), out(printer) {}

    // Recalculates as the print handler does, prints the body and returns its lines.
    std::vector<std::string> report(const IncomeInputs& in) {
        IncomeResult r;
        CalculateIncome(in, numTable, r);
        PrintIncomeReport(out, in, r);
        printer.endDoc();
        auto& sink = static_cast<tk::MemoryPrinterSink&>(printer.sink());
        EXPECT_EQ(sink.documents.size(), 1u);
        return crlfLines(sink.documents.at(0));
    }

    tk::Printer printer;
    PrintComposer out;
};

// The heading up to the values, the same under both choices.
std::vector<std::string> reportTop(const std::string& capital, const std::string& rate) {
    return {blanks(24) + "Retirement Income Calculation",
            "",
            "",
            "  Current Value of your Investments on Retirement" + blanks(5) + capital,
            "",
            "  Annual Interest/Growth Rate (%)" + blanks(22) + rate,
            ""};
}

const std::string kColumnTitles =
    "   Year       Interest/Growth             Annual Income        Current Value";
const std::string kRule = "   " + std::string(73, '-');

TEST_F(IncomeReportTest, PercentReportPrintsValuesRowsAndTotals) {
    std::vector<std::string> expected = reportTop("   $100,000.00", blanks(10) + ".00%");
    const std::vector<std::string> rest = {
        "  Annual Income Withdrawn as a (%) of Current Value" + blanks(4) + "        10.00%",
        "",
        "  Time in Years" + blanks(39) + blanks(13) + "2",
        "",
        "",
        kColumnTitles,
        kRule,
        "",
        "    1" + blanks(11) + blanks(9) + "$.00" + blanks(12) + blanks(4) + "$10,000.00" +
            blanks(7) + blanks(4) + "$90,000.00",
        "    2" + blanks(11) + blanks(9) + "$.00" + blanks(12) + blanks(5) + "$9,000.00" +
            blanks(7) + blanks(4) + "$81,000.00",
        kRule,
        "",
        "   Total" + blanks(8) + blanks(9) + "$.00" + blanks(12) + blanks(4) + "$19,000.00" +
            blanks(7) + blanks(4) + "$81,000.00",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(report(inputs(100000, 0, 10, 2, kPercent)), expected);
}

TEST_F(IncomeReportTest, FixedReportShowsTheMonthlyAmountAndEveryRowOfTheTable) {
    const std::vector<std::string> got = report(inputs(100000, 10, 1000, 20, kFixed));
    ASSERT_EQ(got.size(), 7u + 6u + 17u + 3u);
    EXPECT_EQ(got[3],
              "  Current Value of your Investments on Retirement" + blanks(5) + "   $100,000.00");
    EXPECT_EQ(got[5], "  Annual Interest/Growth Rate (%)" + blanks(22) + "        10.00%");
    EXPECT_EQ(got[7], "  Monthly Amount of Cash Withdrawn" + blanks(20) + "     $1,000.00");
    EXPECT_EQ(got[10], kColumnTitles);
    EXPECT_EQ(got[13].substr(0, 5), "    1");
    EXPECT_EQ(got[29].substr(0, 5), "   17");
    EXPECT_EQ(got[29].substr(62), blanks(10) + "$.00");
    EXPECT_EQ(got[30], kRule);
    EXPECT_EQ(got[32].substr(0, 8), "   Total");
}

TEST_F(IncomeReportTest, RefusedRecalculationPrintsTheHeadingOnly) {
    // A table of an earlier calculation is in NumTable; the refused one must not print it.
    IncomeResult earlier;
    CalculateIncome(inputs(100000, 10, 8, 20, kPercent), numTable, earlier);
    const std::vector<std::string> got = report(inputs(100000, 10, 8, 150, kPercent));
    ASSERT_EQ(got.size(), 15u);
    EXPECT_EQ(got[9], "  Time in Years" + blanks(39) + "           150");
    EXPECT_EQ(got[12], kColumnTitles);
    EXPECT_EQ(got[13], kRule);
    EXPECT_EQ(got[14], "");
}

}  // namespace
