// Loan and mortgage tables: payments for each compounding period, the limits, the loan's groups
// of twelve months with running totals, the failure path and the printed report's pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculators/loans.h"
#include "growth_test_support.h"
#include "shell/masks.h"
#include "shell/printjob.h"
#include "shell/settings.h"
#include "shell/table.h"
#include "toolkit/printer.h"

namespace {

// Period texts are right-justified to 13 characters, the same width as the other period names in
// the cases below; the leading blanks belong to the text.
const std::string kMonthly = "      Monthly";
const std::string kSemi = " SemiAnnually";

// The term is in whole or part years here; the extra monthly payment is not listed, so it keeps
// its default until withExtra sets it.
LoanInputs mortgage(double amount, double rate, double years, const std::string& period) {
    return {kMortgageMode, money(amount), money(rate), money(years), period};
}
// Same inputs in loan mode, but the term counts months: 12 means one year, where mortgage() would
// take it as twelve.
LoanInputs loan(double amount, double rate, double months, const std::string& period) {
    return {kLoanMode, money(amount), money(rate), money(months), period};
}

// A run as the screen shows it: the result and the texts rendered from it (empty where the
// screen leaves a control as it was).
struct Shown {
    // Kept beside the texts so that a test can check the unrounded figures as well as their
    // rendering.
    LoanResult result;
    std::string header, monthlyPayment, yearPayments, table, refusal, refusalTitle;
    bool more = false;
    bool refused() const { return result.refused(); }
};

Shown shown(int mode, const LoanResult& r) {
    Shown out{r, "", "", "", "", r.refusal.message, r.refusal.title, r.more};
    if (r.fresh) out.header = LoanHeader(mode);
    if (r.paymentWorked) {
        out.monthlyPayment = PaymentText(r.payment);
        out.yearPayments = YearPaymentsText(r.yearPayments);
    }
    if (r.groupDone) out.table = LoanGroupText(r);
    return out;
}

class LoanTest : public ::testing::Test {
  protected:
    // Rows are used from 1, with number, interest, principal and balance in columns 1 to 4. The
    // longest accepted loan needs 480 rows plus its totals in row 481, which 500 rows can hold.
    LoanTest() { numTable.redim(500, 5); }

    // A Calculate: a fresh table from row 1.
    Shown calculate(const LoanInputs& in) {
        pageStart = 1;
        return next(in);
    }
    // A Next click: the following group, from pageStart.
    Shown next(const LoanInputs& in) {
        LoanResult out;
        BuildLoanTable(in, pageStart, st, numTable, out);
        return shown(in.mode, out);
    }
    std::string cents(int row, int col) { return formatMask(numTable(row, col), "#,###,##0.00"); }

    Table<Currency> numTable;
    LoanState st;
    int pageStart = 1;
};

TEST_F(LoanTest, SemiAnnualMortgageWorkedExample) {
    const Shown r = calculate(mortgage(100000, 10, 25, kSemi));
    ASSERT_FALSE(r.refused());
    EXPECT_NEAR(st.monthlyRate, 0.0081648, 1e-7);
    EXPECT_EQ(r.monthlyPayment, blanks(5) + "$894.49");
    EXPECT_EQ(r.yearPayments, blanks(2) + "$10,733.88");
    EXPECT_EQ(cents(1, 2), "9,754.62");
    EXPECT_EQ(cents(1, 3), "979.23");
    EXPECT_EQ(cents(1, 4), "99,020.77");
    // The values the texts are rendered from: the payment, and the rows as NumTable holds them.
    EXPECT_NEAR(r.result.payment, 894.49, 0.005);
    EXPECT_FLOAT_EQ(r.result.yearPayments, 10733.88f);
    ASSERT_EQ(r.result.rows.size(), 25u);
    EXPECT_EQ(r.result.rows[0].interest, numTable(1, 2));
    EXPECT_EQ(r.result.rows[24].balance, numTable(25, 4));
    EXPECT_EQ(r.result.totals.row, money(25));
    EXPECT_FALSE(r.more);
    EXPECT_EQ(r.header,
              "   Year             Interest              Principal            Outstanding\r\n"
              "    #                Payment                Payment                Balance");

    const std::vector<std::string> text = crlfLines(r.table);
    ASSERT_EQ(text.size(), 27u);
    EXPECT_EQ(text[0], "    1" + blanks(8) + blanks(7) + "9,754.62" + blanks(8) + blanks(9) +
                           "979.23" + blanks(8) + blanks(6) + "99,020.77");
    EXPECT_EQ(text[25], " " + std::string(73, '\xC4'));
    EXPECT_EQ(text[26].substr(0, 16), " Total:" + blanks(9));
    EXPECT_EQ(text[26].size(), 74u);

    // The totals row: 25 years, the principal paid off, nothing outstanding.
    EXPECT_EQ(numTable(26, 1), money(25));
    EXPECT_EQ(cents(26, 4), "0.00");
    EXPECT_LE(numTable(26, 3), money(100000));
    EXPECT_NEAR(numTable(26, 3).toDouble(), 100000, 0.01);
    EXPECT_NEAR(numTable(26, 2).toDouble(), 25 * 10733.88 - 100000, 1.0);

    const LoanClosing closing = LoanClosingSteps(st, money(25));
    EXPECT_TRUE(closing.complete);
    EXPECT_EQ(closing.graphKind, ChartKind::YearStartValues);
    EXPECT_EQ(closing.itemCount, 25);
}

struct PeriodCase {
    std::string period;
    const char* payment;
};

// The same loan at five compounding periods. The more often interest is compounded, the higher the
// equivalent monthly rate, so the payment falls from 908.70 for monthly to 878.50 for annual
// compounding.
TEST_F(LoanTest, EachCompoundingPeriodGivesItsEquivalentMonthlyRate) {
    // (1 + 10% / periods a year) ^ (1 / months a period) - 1, and the payment from it.
    const PeriodCase cases[] = {
        {"      Monthly", "     $908.70"}, {"    BiMonthly", "     $905.79"},
        {"    Quarterly", "     $902.91"}, {" SemiAnnually", "     $894.49"},
        {"     Annually", "     $878.50"},
    };
    // Runs parallel to the cases by index, so both lists must keep the same order. Bimonthly, for
    // example: (1 + 0.1 / 6) ^ (1/2) - 1 = 0.0082989.
    const double monthlyRates[] = {0.1 / 12, 0.0082989, 0.0082648, 0.0081648, 0.0079741};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Shown r = calculate(mortgage(100000, 10, 25, cases[k].period));
        EXPECT_NEAR(st.monthlyRate, monthlyRates[k], 2e-7) << cases[k].period;
        EXPECT_EQ(r.monthlyPayment, cases[k].payment) << cases[k].period;
    }
}

// The rate conversion uses both numbers of a period, one to divide the yearly rate and one as the
// root, so they have to agree: a quarter is 4 a year of 3 months each. A mismatch would give a
// wrong rate without any error.
TEST(CompoundingPeriods, EveryPeriodSplitsTheYearIntoWholeMonths) {
    for (const CompoundingPeriod& p : kCompoundingPeriods)
        EXPECT_EQ(p.perYear * p.monthsPer, 12) << p.text;
    EXPECT_EQ(kCompoundingPeriods[2].perYear, 4) << "a year has four quarters";
    EXPECT_EQ(kCompoundingPeriods[2].monthsPer, 3);
}

// First month by hand: 10,000 * 0.10 / 12 = 83.33 interest, 879.16 - 83.33 = 795.83 principal,
// leaving 9,204.17.
TEST_F(LoanTest, TwelveMonthLoanIsOneCompleteGroup) {
    const Shown r = calculate(loan(10000, 10, 12, kMonthly));
    EXPECT_EQ(r.monthlyPayment, blanks(5) + "$879.16");
    EXPECT_EQ(cents(1, 2), "83.33");
    EXPECT_EQ(cents(1, 3), "795.83");
    EXPECT_EQ(cents(1, 4), "9,204.17");
    EXPECT_EQ(r.header.substr(0, r.header.find("\r\n")),
              "   Month            Interest              Principal            Outstanding");
    // Twelve months, the rule and the totals, with the totals stored in the row after the last
    // month.
    EXPECT_EQ(crlfLines(r.table).size(), 14u);
    EXPECT_EQ(numTable(13, 1), money(12));
    EXPECT_EQ(numTable(13, 3), money(10000));
    EXPECT_EQ(cents(13, 4), "0.00");
    // Month 12 is a group's end, but the closing steps see the table complete.
    EXPECT_TRUE(r.more);
    EXPECT_TRUE(LoanClosingSteps(st, money(12)).complete);
    EXPECT_EQ(LoanClosingSteps(st, money(12)).itemCount, 12);
}

struct GroupCase {
    double months;
    std::vector<int> groupEnds;  // last month shown by each group
};

// Walks each loan group by group. The terms cover an exact multiple of twelve as well as a short
// last group: 30 months end with a group of only six.
TEST_F(LoanTest, LoanShowsGroupsOfTwelveMonthsWithTotalsFromMonthOne) {
    const GroupCase cases[] = {{24, {12, 24}}, {30, {12, 24, 30}}, {36, {12, 24, 36}}};
    for (const auto& c : cases) {
        const LoanInputs in = loan(10000, 10, c.months, kMonthly);
        int first = 1;
        for (std::size_t g = 0; g < c.groupEnds.size(); ++g) {
            const int last = c.groupEnds[g];
            // The first group must be a calculation and the others a Next, since calculate() would
            // start again at month 1 each time.
            const Shown r = g == 0 ? calculate(in) : next(in);
            const bool finalGroup = g + 1 == c.groupEnds.size();
            SCOPED_TRACE(testing::Message() << c.months << " months, group " << g + 1);

            // Only the group's own months are in the text, then the totals.
            const std::vector<std::string> text = crlfLines(r.table);
            // One line per month plus rule and totals: the last group of the 30 month loan shows
            // months 25 to 30, which is 6 + 2 = 8 lines.
            ASSERT_EQ(text.size(), static_cast<std::size_t>(last - first + 1 + 2));
            const std::string month = std::to_string(first);
            EXPECT_EQ(text.front().substr(0, 5),
                      blanks(5 - static_cast<int>(month.size())) + month);
            // The flag only reflects whether the group ended on a multiple of twelve. For a term
            // such as 24 it is still set after the last group, so the end of the loan has to be
            // taken from the closing steps.
            EXPECT_EQ(r.more, last % 12 == 0);
            EXPECT_EQ(LoanClosingSteps(st, money(c.months)).complete, finalGroup);
            if (!finalGroup) {
                // The next group starts on the row that now holds the totals: after month 12 the
                // totals are in row 13, and month 13 then overwrites them. Running totals
                // therefore cannot be read back from the table as a month.
                EXPECT_EQ(pageStart, last + 1);
            }
            EXPECT_EQ(r.monthlyPayment.empty(), g > 0) << "a Next keeps the payment shown";

            // The totals row stands after the group and sums every month so far.
            const int totals = last + 1;
            EXPECT_EQ(numTable(totals, 1), money(last));
            double interest = 0;
            double principal = 0;
            // Sums from month 1 rather than from the group's first month; this also proves that
            // earlier totals rows were replaced by real months, as a leftover would inflate the
            // sum.
            for (int m = 1; m <= last; ++m) {
                interest += numTable(m, 2).toDouble();
                principal += numTable(m, 3).toDouble();
            }
            EXPECT_NEAR(numTable(totals, 2).toDouble(), interest, 0.01);
            // The rows themselves may add up to slightly more than the amount, while the total is
            // capped at it, hence the minimum.
            EXPECT_NEAR(numTable(totals, 3).toDouble(), std::min(principal, 10000.0), 0.01);
            EXPECT_EQ(numTable(totals, 4), numTable(last, 4));
            first = last + 1;
        }
        EXPECT_EQ(cents(static_cast<int>(c.months) + 1, 4), "0.00");
    }
}

// Compares a loan counted in three groups with a mortgage counted in one go. Any rounding or reset
// of the balance at a group's edge would show up as a difference in the yearly balances.
TEST_F(LoanTest, GroupedLoanMatchesTheSameMonthsCountedInOneRun) {
    // The state kept between groups carries on exactly where the previous group stopped.
    calculate(loan(25000, 7.5, 30, kSemi));
    next(loan(25000, 7.5, 30, kSemi));
    next(loan(25000, 7.5, 30, kSemi));
    // Keeps the loan's rows aside, because numTable is cleared and refilled by the mortgage below.
    Table<Currency> grouped = numTable;

    // A separate state and start row, so that nothing the grouped run left in st can help the
    // second run agree.
    LoanState fresh;
    int start = 1;
    LoanResult out;
    // A mortgage of 2.5 years advances the same months, twelve per row: its year 1 row sums
    // months 1 to 12 of the loan.
    numTable.redim(500, 5);
    BuildLoanTable(mortgage(25000, 7.5, 2.5, kSemi), start, fresh, numTable, out);
    double interest = 0;
    for (int m = 1; m <= 12; ++m) interest += grouped(m, 2).toDouble();
    EXPECT_NEAR(numTable(1, 2).toDouble(), interest, 0.01);
    // Balances are compared far more tightly than the interest sum, as each is a single value
    // carried along, not a sum of twelve rounded rows. Year 2 is matched with month 24 in the same
    // way.
    EXPECT_NEAR(numTable(1, 4).toDouble(), grouped(12, 4).toDouble(), 0.0001);
    EXPECT_NEAR(numTable(2, 4).toDouble(), grouped(24, 4).toDouble(), 0.0001);
}

struct LimitCase {
    LoanInputs in;
    const char* refusal;  // empty when accepted
    const char* title;
};

// Both limits are inclusive: 50 years and 480 months pass, one more is refused. Which limit
// applies depends on the mode, so a term of 51 is refused as years and accepted as months.
TEST_F(LoanTest, TermLimitsOfFiftyYearsAndFourHundredEightyMonths) {
    const LimitCase cases[] = {
        {mortgage(100000, 10, 50, kMonthly), "", ""},
        {mortgage(100000, 10, 51, kMonthly), "Wrong entry, 50 Years limit.", "Mortgage Tables"},
        {loan(10000, 10, 51, kMonthly), "", ""},  // months are not held to 50
        {loan(10000, 10, 480, kMonthly), "", ""},
        {loan(10000, 10, 481, kMonthly), "Wrong entry, 40 Years limit.",
         "Monthly Payments on a Loan"},
    };
    for (const auto& c : cases) {
        // Clears the rows of the previous case. Otherwise a refused case would still find the 1
        // that an accepted one left in row 1, and the check that a refusal writes nothing would
        // fail.
        numTable.redim(500, 5);
        const Shown r = calculate(c.in);
        SCOPED_TRACE(c.in.term.toDouble());
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.refusalTitle, c.title);
        if (r.refused()) {
            EXPECT_EQ(r.header, "");
            EXPECT_EQ(r.table, "");
            EXPECT_EQ(numTable(1, 1), money(0));
        } else {
            EXPECT_EQ(numTable(1, 1), money(1));
        }
    }
}

// 480 months in twelves make 40 groups, and the totals end up in row 481.
TEST_F(LoanTest, LongestLoanFitsTheTableInGroups) {
    const LoanInputs in = loan(100000, 10, 480, kMonthly);
    Shown r = calculate(in);
    int groups = 1;
    while (!LoanClosingSteps(st, in.term).complete) {
        ASSERT_TRUE(r.more);
        r = next(in);
        // Also stops the loop if the closing steps should never report the loan complete, so a
        // fault fails the test instead of hanging it.
        ASSERT_LE(++groups, 40);
    }
    EXPECT_EQ(groups, 40);
    EXPECT_EQ(numTable(481, 1), money(480));
    EXPECT_LE(numTable(481, 3), money(100000));
    EXPECT_EQ(cents(481, 4), "0.00");
}

// Mixes amounts with odd cents, both modes, several periods and a term of 37 months that leaves a
// group of one, to provoke rounding in either direction.
TEST_F(LoanTest, TotalPrincipalNeverExceedsTheAmount) {
    const LoanInputs cases[] = {
        mortgage(100000, 10, 25, kSemi),      mortgage(123456.78, 6.25, 30, kMonthly),
        mortgage(99999.99, 12, 50, kMonthly), mortgage(250000, 4.5, 20, "    Quarterly"),
        loan(10000, 10, 12, kMonthly),        loan(7777.77, 19.9, 37, "     Annually"),
    };
    for (const auto& in : cases) {
        SCOPED_TRACE(in.amount.toDouble());
        numTable.redim(500, 5);
        calculate(in);
        while (!LoanClosingSteps(st, in.term).complete) next(in);
        // In both modes the totals follow the row of the full term: row 26 for 25 years, row 38
        // for 37 months.
        const int totals = static_cast<int>(in.term.toDouble()) + 1;
        EXPECT_LE(numTable(totals, 3), in.amount);
        EXPECT_NEAR(numTable(totals, 3).toDouble(), in.amount.toDouble(), 0.02);
    }
}

TEST_F(LoanTest, CappedPrincipalIsTheAmount) {
    // Rows that pay slightly more than the amount between them: the total shows the amount.
    st.amount = 1000;
    st.payment = 1000.004;
    st.monthlyRate = 0;
    st.monthPrincipal = 1000.004;
    st.monthInterest = 0;
    pageStart = 2;  // carry on from the kept state without recomputing the payment
    st.term = 2;
    LoanResult out;
    BuildLoanTable(loan(1000, 0, 2, kMonthly), pageStart, st, numTable, out);
    EXPECT_EQ(numTable(3, 1), money(2));
    // Only the total is cut back to the amount; the month's own row keeps what was paid.
    EXPECT_EQ(numTable(3, 3), money(1000));
    EXPECT_EQ(numTable(2, 3), money(1000.004));
}

struct InterestFreeCase {
    LoanInputs in;
    const char* payment;
    const char* yearPayments;
    int row;  // a row worked by hand: interest 0, this principal and balance
    const char* principal;
    const char* balance;
};

// At rate 0 the usual annuity formula would divide by zero, so the payment must be the amount
// divided by the months, whatever the compounding period.
TEST_F(LoanTest, InterestFreeLoansPayTheAmountInEqualParts) {
    // By hand: 12,000 - 5 * 1,000 = 7,000 after month 5; 10,000 / 24 = 416.67 and half is left
    // after month 12; 100,000 / 300 = 333.33, so the first year pays 4,000.
    const InterestFreeCase cases[] = {
        {loan(12000, 0, 12, kMonthly), "   $1,000.00", "  $12,000.00", 5, "1,000.00", "7,000.00"},
        {loan(10000, 0, 24, kSemi), "     $416.67", "   $5,000.04", 12, "416.67", "5,000.00"},
        {mortgage(100000, 0, 25, "     Annually"), "     $333.33", "   $3,999.96", 1, "4,000.00",
         "96,000.00"},
    };
    for (const auto& c : cases) {
        // Holds on to the first group's texts, as the payment is not worked again by the Next
        // calls that follow.
        const Shown r = calculate(c.in);
        ASSERT_FALSE(r.refused());
        while (!LoanClosingSteps(st, c.in.term).complete) next(c.in);
        EXPECT_EQ(r.monthlyPayment, c.payment);
        // Again twelve rounded payments: 12 * 333.33 = 3,999.96, although the year's row shows
        // 4,000.00 in principal.
        EXPECT_EQ(r.yearPayments, c.yearPayments);
        EXPECT_EQ(cents(c.row, 2), "0.00");
        EXPECT_EQ(cents(c.row, 3), c.principal);
        EXPECT_EQ(cents(c.row, 4), c.balance);
        const int rows = static_cast<int>(c.in.term.toDouble());
        EXPECT_EQ(cents(rows, 4), "0.00") << "the balance is paid off";
        EXPECT_EQ(cents(rows + 1, 2), "0.00");
        // Summed in single precision, as at any rate: the amount within a cent, never above it.
        EXPECT_NEAR(numTable(rows + 1, 3).toDouble(), c.in.amount.toDouble(), 0.01);
        EXPECT_LE(numTable(rows + 1, 3), c.in.amount);
        EXPECT_EQ(cents(rows + 1, 4), "0.00");
    }
}

struct FailureCase {
    LoanInputs in;
    const char* why;
};

TEST_F(LoanTest, ArithmeticFaultsRaiseFailureAndTheClosingStepsStillRun) {
    const FailureCase cases[] = {
        {mortgage(100000, 0, 0, kMonthly), "zero rate and term"},
        {mortgage(100000, 10, 0, kMonthly), "zero term"},
        {loan(10000, 10, 0, kSemi), "zero months"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LoanResult out;
        pageStart = 1;
        EXPECT_THROW(BuildLoanTable(c.in, pageStart, st, numTable, out), Failure);
        EXPECT_TRUE(out.fresh);
        EXPECT_FALSE(out.groupDone);
        const LoanClosing closing = LoanClosingSteps(st, c.in.term);
        EXPECT_EQ(closing.graphKind, ChartKind::YearStartValues);
        EXPECT_EQ(closing.itemCount, static_cast<int>(c.in.term.toDouble()));
    }
}

// An unrecognised text is neither refused nor replaced by a default. With no earlier period the
// run fails; after a semiannual calculation the same text silently yields the semiannual payment
// of 894.49, because st still holds that period.
TEST_F(LoanTest, UnknownPeriodTextKeepsThePreviousPeriod) {
    LoanResult out;
    EXPECT_THROW(BuildLoanTable(mortgage(100000, 10, 25, "Weekly"), pageStart, st, numTable, out),
                 Failure)
        << "no period chosen yet: nothing to divide by";
    calculate(mortgage(100000, 10, 25, kSemi));
    const Shown r = calculate(mortgage(100000, 10, 25, "Weekly"));
    EXPECT_EQ(r.monthlyPayment, blanks(5) + "$894.49");
}

// Renders a group filled in by hand, so the layout is checked apart from the arithmetic. Numbering
// comes from the rows themselves, here 13 and 14, and only the totals carry a dollar sign.
TEST(LoanGroupText, RowsFromTheStartRowThenRuleAndTotals) {
    LoanResult group;
    group.rows = {{money(13), money(1.5), money(1234.5), money(98765.43)},
                  {money(14), money(0), money(0.25), money(1000000)}};
    // The row number given here does not appear in the text; the totals line has its label in that
    // place.
    group.totals = {money(14), money(99.99), money(1000000), money(0)};
    const std::string rule = " " + std::string(73, '\xC4');
    EXPECT_EQ(LoanGroupText(group),
              "   13" + blanks(8) + blanks(11) + "1.50" + blanks(8) + blanks(7) + "1,234.50" +
                  blanks(8) + blanks(6) + "98,765.43\r\n" + "   14" + blanks(8) + blanks(11) +
                  "0.00" + blanks(8) + blanks(11) + "0.25" + blanks(8) + blanks(3) +
                  "1,000,000.00\r\n" + rule + "\r\n" + " Total:" + blanks(9) + blanks(6) +
                  "$99.99" + blanks(8) + blanks(2) + "$1,000,000.00" + blanks(8) + blanks(10) +
                  "$0.00\r\n");
}

// A figure too wide for its column takes the blanks before it but one; wider still it is a row
// of "*" of the column's width. The right edges stay where they are.
TEST(LoanGroupText, WideFiguresGrowLeftOrShowAsStars) {
    LoanResult group;
    group.rows = {{money(1), money(166666672), money(1591651072), money(922337203685477.5)}};
    group.totals = {money(1), money(22000000000000), money(400000000000000), money(-5)};
    const std::vector<std::string> lines = crlfLines(LoanGroupText(group));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    1" + blanks(8) + blanks(1) + "166,666,672.00" + blanks(7) +
                            "1,591,651,072.00" + blanks(1) + "922,337,203,685,477.50");
    EXPECT_EQ(lines[2], " Total:" + blanks(9) + std::string(12, '*') + blanks(8) +
                            std::string(15, '*') + blanks(8) + blanks(9) + "-$5.00");
}

// ---- an extra each month

LoanInputs withExtra(LoanInputs in, double extra) {
    in.extra = money(extra);
    return in;
}

struct RangeCase {
    LoanInputs in;
    bool refused;
    const char* why;
};

// The whole table is checked when it starts: refused with nothing to show when any figure of
// it, in any later group too, would leave the Currency range; worked when all of them fit,
// however near the edge the bound checked first puts them.
TEST_F(LoanTest, ATableLeavingTheCurrencyRangeIsRefusedWhenItStarts) {
    const RangeCase cases[] = {
        {loan(900000000000000, 99, 480, kMonthly), true, "the loan's interest, months later"},
        {mortgage(900000000000000, 99, 40, kMonthly), true, "the mortgage's interest"},
        {withExtra(loan(400000000000000, 20, 480, kMonthly), 0.01), true,
         "the plain table's interest, for the interest saved"},
        {loan(500000000000000, 10, 12, kMonthly), false, "above the bound, yet every figure fits"},
        {loan(400000000000000, 0, 480, kMonthly), false, "no interest"},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.why);
        numTable.redim(500, 5);
        pageStart = 1;
        LoanResult out;
        if (!c.refused) {
            BuildLoanTable(c.in, pageStart, st, numTable, out);
            EXPECT_TRUE(out.groupDone);
            EXPECT_NO_THROW(WholeLoanTable(c.in, LoanState{}));
            continue;
        }
        EXPECT_THROW(BuildLoanTable(c.in, pageStart, st, numTable, out), Failure);
        EXPECT_FALSE(out.fresh);
        EXPECT_FALSE(out.paymentWorked);
        EXPECT_TRUE(out.rows.empty());
        EXPECT_FALSE(out.more);
        EXPECT_EQ(numTable(1, 2), Currency{}) << "no row stored";
    }
}

struct PayoffCase {
    LoanInputs in;
    const char* payment;         // InMonthPI, worked as without the extra
    // Counted in rows, so in years for a mortgage and in months for a loan.
    std::vector<int> groupEnds;  // the last row of each group shown
    // Counted in months in both modes. 12,000 without interest at 500 + 250 a month is paid off in
    // month 16, which falls in row 2 of the mortgage.
    int paidOffMonth;
    const char* interest;       // the totals' interest of the table shown
    const char* plainInterest;  // and of the same inputs without the extra
    const char* line;           // under the totals of the last group
};

// Figures of an independent model of the same arithmetic; the interest saved is worked from
// every month's interest in double, so it can differ by cents from the two totals rows' own
// difference, which are single-precision sums of the rows.
const PayoffCase kPayoffCases[] = {
    {withExtra(mortgage(200000, 6, 30, kMonthly), 200),
     "   $1,199.10",
     {21},
     252,
     "151,875.88",
     "231,676.41",
     " Extra $200.00 a month: paid off in 21 years, 9 years early; interest saved $79,800.50."},
    {withExtra(loan(15000, 8, 60, kMonthly), 100),
     "     $304.15",
     {12, 24, 36, 43},
     43,
     "2,290.50",
     "3,248.75",
     " Extra $100.00 a month: paid off in 43 months, 17 months early; interest saved $958.26."},
    {withExtra(loan(12000, 0, 12, kMonthly), 500),
     "   $1,000.00",
     {8},
     8,
     "0.00",
     "0.00",
     " Extra $500.00 a month: paid off in 8 months, 4 months early; interest saved $0.00."},
    // Without interest as a mortgage: a year and some months.
    {withExtra(mortgage(12000, 0, 2, "     Annually"), 250),
     "     $500.00",
     {2},
     16,
     "0.00",
     "0.00",
     " Extra $250.00 a month: paid off in 1 year 4 months, 8 months early; interest saved "
     "$0.00."},
    // More than the amount: the first month pays it all.
    {withExtra(mortgage(100000, 10, 25, kSemi), 150000),
     "     $894.49",
     {1},
     1,
     "816.48",
     "168,346.20",
     " Extra $150,000.00 a month: paid off in 1 month, 24 years 11 months early; interest "
     "saved $167,529.69."},
    // Paid off on a group's last month: no Next to an empty group.
    {withExtra(loan(12000, 0, 36, kMonthly), 666.67),
     "     $333.33",
     {12},
     12,
     "0.00",
     "0.00",
     " Extra $666.67 a month: paid off in 12 months, 24 months early; interest saved $0.00."},
    // No interest and equal parts of an exact ninth: without the half-cent rule a tenth month
    // of 0.00 would follow.
    {withExtra(loan(12000, 0, 36, kMonthly), 1000),
     "     $333.33",
     {9},
     9,
     "0.00",
     "0.00",
     " Extra $1,000.00 a month: paid off in 9 months, 27 months early; interest saved $0.00."},
    {withExtra(mortgage(120000, 0, 30, kMonthly), 1000),
     "     $333.33",
     {8},
     90,
     "0.00",
     "0.00",
     " Extra $1,000.00 a month: paid off in 7 years 6 months, 22 years 6 months early; interest "
     "saved $0.00."},
    // A cent a month is paid off in the term's last month.
    {withExtra(loan(10000, 10, 12, kMonthly), 0.01),
     "     $879.16",
     {12},
     12,
     "549.90",
     "549.91",
     " Extra $0.01 a month: paid off in 12 months, 0 months early; interest saved $0.01."},
};

TEST_F(LoanTest, AnExtraEachMonthEndsTheTableWithThePayoff) {
    for (const PayoffCase& c : kPayoffCases) {
        SCOPED_TRACE(c.line);
        numTable.redim(500, 5);
        Shown r = calculate(c.in);
        EXPECT_EQ(r.monthlyPayment, c.payment);
        int first = 1;
        for (std::size_t g = 0; g < c.groupEnds.size(); ++g) {
            if (g > 0) r = next(c.in);
            const int last = c.groupEnds[g];
            const bool finalGroup = g + 1 == c.groupEnds.size();
            const std::vector<std::string> text = crlfLines(r.table);
            // The result box shows a payoff line longer than its 77 columns as two lines.
            const std::size_t payoffLines = !finalGroup                       ? 0
                                            : std::string(c.line).size() > 77 ? 2
                                                                              : 1;
            ASSERT_EQ(text.size(), static_cast<std::size_t>(last - first + 1 + 2) + payoffLines);
            EXPECT_EQ(
                text.front().substr(0, 5),
                blanks(5 - static_cast<int>(std::to_string(first).size())) + std::to_string(first));
            EXPECT_EQ(r.more, !finalGroup);
            EXPECT_EQ(LoanClosingSteps(st, c.in.term).complete, finalGroup);
            EXPECT_EQ(r.result.payoff.shown, finalGroup);
            if (finalGroup) {
                EXPECT_EQ(PayoffText(r.result.payoff), c.line);
            }
            first = last + 1;
        }
        const int last = c.groupEnds.back();
        EXPECT_EQ(r.result.payoff.paidOffMonth, c.paidOffMonth);
        EXPECT_EQ(r.result.payoff.lastRow, last);
        // The totals stand after the payoff's row: all of the amount, nothing outstanding.
        EXPECT_EQ(numTable(last + 1, 1), money(last));
        EXPECT_EQ(cents(last + 1, 2), c.interest);
        EXPECT_NEAR(numTable(last + 1, 3).toDouble(), c.in.amount.toDouble(), 0.01);
        EXPECT_LE(numTable(last + 1, 3), c.in.amount);
        EXPECT_EQ(cents(last, 4), "0.00");
        EXPECT_EQ(LoanClosingSteps(st, c.in.term).itemCount, last);

        LoanInputs plain = c.in;
        plain.extra = {};
        const LoanResult without = WholeLoanTable(plain, LoanState{});
        EXPECT_EQ(formatMask(without.totals.interest, "#,###,##0.00"), c.plainInterest);
    }
}

// The same months by months and by years: the interest saved is worked from every month's
// interest in double, so both screens give the same figure.
TEST(LoanInterestSaved, TheLoanAndTheMortgageOfTheSameMonthsSaveTheSame) {
    const LoanInputs byMonths = withExtra(loan(1000000, 18, 480, kMonthly), 0.01);
    const LoanInputs byYears = withExtra(mortgage(1000000, 18, 40, kMonthly), 0.01);
    const LoanPayoff months = WholeLoanTable(byMonths, LoanState{}).payoff;
    const LoanPayoff years = WholeLoanTable(byYears, LoanState{}).payoff;
    ASSERT_TRUE(months.shown && years.shown);
    EXPECT_EQ(formatMask(months.interestSaved, "$#,###,##0.00"), "$841.00");
    EXPECT_EQ(formatMask(years.interestSaved, "$#,###,##0.00"), "$841.00");
}

TEST_F(LoanTest, TheLoansInterestTotalsToTheTenThousandth) {
    const LoanInputs in = withExtra(loan(15000, 8, 60, kMonthly), 100);
    const LoanResult with = WholeLoanTable(in, LoanState{});
    LoanInputs plain = in;
    plain.extra = {};
    const LoanResult without = WholeLoanTable(plain, LoanState{});
    EXPECT_EQ(formatMask(with.totals.interest, "#,###,##0.0000"), "2,290.4961");
    EXPECT_EQ(formatMask(without.totals.interest, "#,###,##0.0000"), "3,248.7549");
    // The whole table is returned at once, without groups of twelve: 43 months up to the payoff
    // and all 60 without the extra.
    EXPECT_EQ(with.rows.size(), 43u);
    EXPECT_EQ(without.rows.size(), 60u);
}

// ---- printed report

class LoanReportTest : public ::testing::Test {
  protected:
    LoanReportTest() : printer(std::make_unique<tk::MemoryPrinterSink>()), out(printer) {
        resetState();
        settings().PrintLinesPerPage = 59;
        numTable.redim(500, 5);
    }
    ~LoanReportTest() override { resetState(); }

    // The body printed and the document ended, split into pages of lines.
    std::vector<std::vector<std::string>> print(const LoanReportValues& values) {
        PrintLoanReport(out, values, numTable);
        printer.endDoc();
        auto& sink = static_cast<tk::MemoryPrinterSink&>(printer.sink());
        EXPECT_EQ(sink.documents.size(), 1u);
        std::vector<std::vector<std::string>> pages;
        std::string doc = sink.documents.at(0);
        // Cuts off one page at each form feed and drops the feed with it. What remains after the
        // last feed is the final page, which is added after the loop.
        for (std::size_t at; (at = doc.find('\f')) != std::string::npos; doc.erase(0, at + 1))
            pages.push_back(crlfLines(doc.substr(0, at)));
        pages.push_back(crlfLines(doc));
        return pages;
    }

    Table<Currency> numTable;
    // Must stay declared before the composer: members are built in order of declaration, and the
    // composer is constructed on this printer.
    tk::Printer printer;
    PrintComposer out;
};

const std::string kMonthTitles =
    "  Month         Interest Paid           Principal Paid                 Balance";
const std::string kYearTitles =
    "  Year          Interest Paid           Principal Paid                 Balance";
const std::string kPrintRule = "  " + std::string(76, '-');

// A row of the report: the row number right-justified to 3 at column 3 and the amounts,
// each right-justified to 14 at columns 16, 41 and 65.
std::string reportRow(const std::string& first, const std::string& a, const std::string& b,
                      const std::string& c) {
    // The gap shrinks as the label grows, so the first amount starts at column 16 for a 3 wide
    // number (2 + 3 + 10 = 15 before it) as well as for "Total:" (2 + 6 + 7 = 15).
    return "  " + first + blanks(16 - 3 - static_cast<int>(first.size())) +
           blanks(14 - static_cast<int>(a.size())) + a + blanks(41 - 30) +
           blanks(14 - static_cast<int>(b.size())) + b + blanks(65 - 55) +
           blanks(14 - static_cast<int>(c.size())) + c;
}

TEST_F(LoanReportTest, LoanReportRunsOverTwoPagesWithTheHeadingRepeated) {
    // 42 months of fixture rows: month k pays $10.50 and $200.25 and leaves $k,000.00.
    for (int k = 1; k <= 42; ++k) {
        numTable(k, 1) = money(k);
        numTable(k, 2) = money(10.5);
        numTable(k, 3) = money(200.25);
        numTable(k, 4) = money(1000.0 * k);
    }
    // The totals are read from the row after the term, 43 for 42 months. Their balance is left
    // unset here and prints as $.00.
    numTable(43, 1) = money(42);
    numTable(43, 2) = money(441);
    numTable(43, 3) = money(8410.5);

    const auto pages =
        print({loan(10000, 10, 42, kMonthly), blanks(5) + "$123.45", "   $1,481.40"});
    ASSERT_EQ(pages.size(), 2u);

    std::vector<std::string> first = {
        "",
        blanks(29) + "Monthly Payments on a Loan",
        "",
        "  Principal Amount of Loan" + blanks(23) + blanks(4) + "$10,000.00",
        "",
        "  Annual Interest Rate (%)" + blanks(23) + blanks(9) + "10.00%",
        "",
        "  Term in Months" + blanks(33) + blanks(12) + "42",
        "",
        "  Compounding Periods" + blanks(28) + blanks(7) + "Monthly",
        "",
        "  Monthly Principal and Interest Payment" + blanks(9) + blanks(7) + "$123.45",
        "",
        "  Total of Monthly Payments over One Year" + blanks(8) + blanks(5) + "$1,481.40",
        "",
        "",
        kMonthTitles,
        kPrintRule,
        "",
    };
    // 19 heading lines and 41 rows fill the 60 lines of the first page, which pushes month 42 onto
    // the second.
    ASSERT_EQ(first.size(), 19u);
    for (int k = 1; k <= 41; ++k) {
        const std::string month = std::to_string(k);
        first.push_back(reportRow(blanks(3 - static_cast<int>(month.size())) + month, "$10.50",
                                  "$200.25", "$" + month + ",000.00"));
    }
    // Spelled out without reportRow, so that a mistake in the helper cannot hide the same mistake
    // in the report.
    EXPECT_EQ(first[59], "   41" + blanks(10) + "        $10.50" + blanks(11) + "       $200.25" +
                             blanks(10) + "    $41,000.00");
    EXPECT_EQ(pages[0], first);

    const std::vector<std::string> second = {
        "",
        kMonthTitles,
        kPrintRule,
        "   42" + blanks(10) + "        $10.50" + blanks(11) + "       $200.25" + blanks(10) +
            "    $42,000.00",
        kPrintRule,
        "",
        "  Total:" + blanks(7) + "       $441.00" + blanks(11) + "     $8,410.50" + blanks(10) +
            "          $.00",
    };
    EXPECT_EQ(pages[1], second);
}

TEST_F(LoanReportTest, AnExtraEachMonthPrintsItsValueTheRowsShownAndThePayoffLine) {
    // A loan of 60 months paid off in month 41: fixture rows as above, the totals after them.
    for (int k = 1; k <= 41; ++k) {
        numTable(k, 1) = money(k);
        numTable(k, 2) = money(10.5);
        numTable(k, 3) = money(200.25);
        numTable(k, 4) = money(1000.0 * k);
    }
    numTable(42, 1) = money(41);
    numTable(42, 2) = money(430.5);
    numTable(43, 1) = money(99);  // beyond the rows shown: never printed
    // The payoff's last row, not the term of 60 in the inputs, decides how many rows are printed
    // and where the totals are read. The months early follow from its own figures: 60 - 41 = 19.
    LoanPayoff payoff{.shown = true,
                      .byMonth = true,
                      .extra = money(100),
                      .lastRow = 41,
                      .paidOffMonth = 41,
                      .termMonths = 60,
                      .interestSaved = money(12.34)};
    LoanInputs in = loan(10000, 10, 60, kMonthly);
    in.extra = money(100);
    const auto pages = print({in, blanks(5) + "$212.47", "   $2,549.64", payoff});
    ASSERT_EQ(pages.size(), 2u);

    const std::vector<std::string>& first = pages[0];
    ASSERT_EQ(first.size(), 60u) << "21 heading lines and 39 rows";
    EXPECT_EQ(first[13],
              "  Total of Monthly Payments over One Year" + blanks(8) + blanks(5) + "$2,549.64");
    // The extra adds its own line and a blank one to the heading. The rows then begin at index 21,
    // two later than without it, and the first page ends with month 39 instead of 41.
    EXPECT_EQ(first[15], "  Extra Payment each Month" + blanks(23) + blanks(7) + "$100.00");
    EXPECT_EQ(first[16], "");
    EXPECT_EQ(first[18], kMonthTitles);
    EXPECT_EQ(first[21].substr(0, 5), "    1");
    EXPECT_EQ(first[59].substr(0, 5), "   39");

    const std::vector<std::string> second = {
        "",
        kMonthTitles,
        kPrintRule,
        reportRow(" 40", "$10.50", "$200.25", "$40,000.00"),
        reportRow(" 41", "$10.50", "$200.25", "$41,000.00"),
        kPrintRule,
        "",
        reportRow("Total:", "$430.50", "$.00", "$.00"),
        // Wider than the paper, the payoff line breaks after "early;".
        "  Extra $100.00 a month: paid off in 41 months, 19 months early;",
        "  interest saved $12.34.",
    };
    EXPECT_EQ(pages[1], second);
}

// A printed line written out by hand: each text starts at its 1-based column.
std::string printedAt(std::initializer_list<std::pair<int, std::string>> cells) {
    std::string line;
    for (const auto& [column, text] : cells)
        line += blanks(column - 1 - static_cast<int>(line.size())) + text;
    return line;
}

// A figure wider than its column grows left, whole, up to a blank after what stands before
// it; one wider still prints as a row of "*" of the column's width. Never a cut figure.
TEST_F(LoanReportTest, WideFiguresPrintWholeOrAsARowOfStars) {
    numTable(1, 1) = money(1);
    numTable(1, 2) = money(166666672);       // 15 characters: one to the left
    numTable(1, 3) = money(1591651072);      // 17
    numTable(1, 4) = money(18408348923.16);  // 18
    numTable(2, 1) = money(1);
    numTable(2, 2) = money(922337203685477.5);  // 23: beyond the interest's room
    numTable(2, 3) = money(20000000000);
    numTable(2, 4) = money(922337203685477.5);  // 23: just the balance's room
    const auto pages =
        print({loan(20000000000, 10, 1, kMonthly), "$1,758,317,745.99", "************"});
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string>& lines = pages[0];
    ASSERT_GE(lines.size(), 23u);  // the heading, one row, the rule and the totals
    EXPECT_EQ(lines[3], printedAt({{3, "Principal Amount of Loan"}, {46, "$20,000,000,000.00"}}));
    EXPECT_EQ(lines[11], printedAt({{3, "Monthly Principal and Interest Payment"},
                                    {47, "$1,758,317,745.99"}}));
    EXPECT_EQ(lines[13],
              printedAt({{3, "Total of Monthly Payments over One Year"}, {52, "************"}}));
    EXPECT_EQ(lines[19], printedAt({{3, "  1"},
                                    {15, "$166,666,672.00"},
                                    {38, "$1,591,651,072.00"},
                                    {61, "$18,408,348,923.16"}}));
    EXPECT_EQ(lines[22], printedAt({{3, "Total:"},
                                    {16, std::string(14, '*')},
                                    {37, "$20,000,000,000.00"},
                                    {56, "$922,337,203,685,477.50"}}));
}

TEST_F(LoanReportTest, MortgageReportBeforeAnyCalculationPrintsZeroRows) {
    const auto pages = print({mortgage(100000, 10, 2, kSemi), "", ""});
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> expected = {
        "",
        blanks(34) + " Mortgage Table",
        "",
        "  Amount of Mortgage" + blanks(29) + "   $100,000.00",
        "",
        "  Annual Interest Rate (%)" + blanks(23) + "         10.00%",
        "",
        "  Term in Years" + blanks(34) + "             2",
        "",
        "  Compounding Periods" + blanks(28) + "  SemiAnnually",
        "",
        "  Monthly Principal and Interest Payment" + blanks(9) + blanks(14),
        "",
        "  Total of Monthly Payments over One Year" + blanks(8) + blanks(14),
        "",
        "",
        kYearTitles,
        kPrintRule,
        "",
        reportRow("   ", "$.00", "$.00", "$.00"),  // a row number of 0 prints nothing
        reportRow("   ", "$.00", "$.00", "$.00"),
        kPrintRule,
        "",
        reportRow("Total:", "$.00", "$.00", "$.00"),
    };
    EXPECT_EQ(pages[0], expected);
}

// A term of 600 exceeds the 500 row table, so the report has to stop by the table's size. It
// prints 499 rows.
TEST_F(LoanReportTest, TermBeyondTheTableReadsNoRowOutsideIt) {
    for (int k = 0; k <= 500; ++k) numTable(k, 1) = money(k);
    const auto pages = print({loan(10000, 10, 600, kMonthly), "", ""});
    // 499 rows: 41 on the first page, then 57 a page.
    ASSERT_EQ(pages.size(), 10u);
    EXPECT_EQ(pages[0].size(), 60u);
    // Full pages after the first hold 3 heading lines and 57 rows. 499 - 41 = 458 rows fill eight
    // of them and leave 2 for the last page.
    for (std::size_t p = 1; p + 1 < pages.size(); ++p) EXPECT_EQ(pages[p].size(), 60u) << p;
    const auto& last = pages.back();
    // Counted from the end: the totals, a blank line, the rule, and before them the last row
    // printed.
    EXPECT_EQ(last[last.size() - 4].substr(0, 5), "  499");
    EXPECT_EQ(last.back().substr(0, 8), "  Total:");
    EXPECT_EQ(last.size(), 3u + 2u + 3u);
}

}  // namespace
