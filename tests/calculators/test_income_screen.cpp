// The retirement income screen as a person uses it from the main menu: both withdrawal
// choices, the refusals, help, graph, the printed report and the way back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "calculators/vrincome.h"
#include "screen_test_support.h"
#include "shell/calcframe.h"
#include "support/screen_model.h"
#include "toolkit/session.h"
#include "windows/vgraphs.h"

namespace {

using screen_test::crlfLines;
using screen_test::placed;
using screen_test::rj;
using screen_test::sp;

const char* const kCaption = "Retirement Income Calculation";

// A table row on screen: the year in 5, then the three figures in 14 after 7, 9 and 11 blanks.
std::string screenRow(const std::string& year, const std::string& growth, const std::string& income,
                      const std::string& value) {
    return rj(year, 5) + sp(7) + rj(growth, 14) + sp(9) + rj(income, 14) + sp(11) + rj(value, 14);
}

class IncomeScreen : public ::testing::Test {
  protected:
    IncomeScreen() { s.click("Retirement"); }

    // Types into a field as a person does: click, the keys, then Tab to leave it.
    void enter(const char* field, const char* keys) {
        s.click(field);
        s.type(keys);
        s.tab();
    }
    void inputs(const char* capital, const char* rate, const char* drawn, const char* years) {
        enter("InInvest", capital);
        enter("InRate", rate);
        enter("InRateDrawn", drawn);
        if (years) enter("InTerm", years);
    }
    void calculate() { s.click("Calc"); }
    // Calculate when a message box is expected; returns what it said.
    tk::MessageRecord calculateRefused() {
        s.queueKey(tk::KeyEnter);
        calculate();
        return s.lastMessage();
    }
    std::string text(const char* name) { return s.control(name).text(); }
    std::vector<std::string> rows() { return crlfLines(text("TxtBox")); }
    const Income& screen() { return screenOf<Income>(s, "Income"); }
    const CalcModel& model() { return screen().model(); }
    Currency slot(int i) { return screen().inputValues()(i); }

    tk::Session s{registerAllForms, "Menu"};
};

TEST_F(IncomeScreen, OpensWithPercentDefaults) {
    EXPECT_EQ(s.app().topForm()->name(), "Income");
    EXPECT_EQ(s.control("Option1").value(), tk::True);
    EXPECT_EQ(s.control("Option2").value(), tk::False);
    EXPECT_EQ(text("InInvest"), " $500,000.00");
    EXPECT_EQ(text("InRateDrawn"), "        8.00%");
    EXPECT_EQ(text("InTerm"), "          20");
    EXPECT_TRUE(s.control("InTerm").visible);
    EXPECT_EQ(s.control("Label4").caption, " Annual Income Withdrawn as (%) of Current Value");
    calculate();
    EXPECT_EQ(model().ItemCount, 20);
    EXPECT_EQ(model().NumTable(1, 2), money(50000));       // 10% of 500,000
    EXPECT_EQ(model().NumTable(1, 3), money(40000.0005));  // 8%, cut to the cent plus 0.0005
}

TEST_F(IncomeScreen, PercentWorkedValuesGrowByFivePercentAYear) {
    inputs("100000", "20", "15", "25");
    EXPECT_EQ(text("InInvest"), " $100,000.00");
    EXPECT_EQ(text("InRate"), "       20.00%");
    EXPECT_EQ(text("InRateDrawn"), "       15.00%");
    EXPECT_EQ(text("InTerm"), "          25");
    calculate();

    EXPECT_EQ(text("Header2"),
              "   Year          Interest/                 Annual                  Current\r\n"
              "    #               Growth                 Income                    Value");
    const auto lines = rows();
    ASSERT_EQ(lines.size(), 27u);  // 25 years, the rule and the totals
    EXPECT_EQ(lines[0], screenRow("1", "20,000.00", "15,000.00", "105,000.00"));
    EXPECT_EQ(lines[1], screenRow("2", "21,000.00", "15,750.00", "110,250.00"));
    EXPECT_EQ(lines[25], "  " + std::string(72, '\xC4'));
    EXPECT_EQ(lines[26].substr(0, 12), "  Total     ");
    EXPECT_EQ(model().ItemCount, 25);
    EXPECT_EQ(screen().chartKind(), ChartKind::YearEndValues);
    EXPECT_EQ(model().NumTable(26, 1), money(25));
    EXPECT_EQ(s.app().topForm()->focused(), &s.control("TxtBox"));
}

// The drawn list changes with the choice: a pick from the longer list must not stay selected
// past the end of the shorter one.
TEST_F(IncomeScreen, ChangingTheChoiceReplacesTheListsWithNothingSelected) {
    s.pickItem("InRateDrawn", 4);  // "20" of the five rates
    s.click("Option2");
    const tk::Control& drawn = s.control("InRateDrawn");
    EXPECT_EQ(drawn.items, (std::vector<std::string>{"1000", "2000", "3000", "4000"}));
    EXPECT_EQ(drawn.listIndex(), -1);
    s.pickItem("InRateDrawn", 3);
    s.tab();
    EXPECT_EQ(slot(3), money(4000));
}

TEST_F(IncomeScreen, FixedAmountLastsSixteenYearsThenPaysOutTheRest) {
    s.click("Option2");
    EXPECT_FALSE(s.control("InTerm").visible);
    EXPECT_FALSE(s.control("Label3").visible);
    EXPECT_EQ(s.control("Label4").caption, " Monthly Amount of Cash Withdrawn");
    EXPECT_EQ(text("InInvest"), " $100,000.00");
    EXPECT_EQ(text("InRateDrawn"), "   $1,000.00");
    calculate();  // 100,000 at 10% with the 1,000 a month the choice set

    const auto lines = rows();
    ASSERT_EQ(lines.size(), 19u);
    for (int year = 1; year <= 16; ++year) {
        EXPECT_EQ(model().NumTable(year, 3), money(12000)) << year;
        // Below a year's withdrawals after year 16: the next year is the last.
        if (year < 16) {
            EXPECT_GT(model().NumTable(year, 4), money(12000)) << year;
        }
    }
    EXPECT_LE(model().NumTable(16, 4), money(12000));
    EXPECT_GT(model().NumTable(16, 4), money(0));
    EXPECT_LT(model().NumTable(17, 3), money(12000));  // the rest, paid out
    EXPECT_EQ(lines[16].substr(0, 5), "   17");
    EXPECT_EQ(lines[16].substr(lines[16].size() - 14), rj("0.00", 14));
    EXPECT_EQ(lines[18].substr(lines[18].size() - 14), rj("$0.00", 14));
    EXPECT_EQ(model().ItemCount, 17);
    EXPECT_EQ(screen().chartKind(), ChartKind::YearStartValues);
}

TEST_F(IncomeScreen, FixedAmountBelowTheGrowthStopsAtFiftyYears) {
    s.click("Option2");
    enter("InRate", "20");
    calculate();
    EXPECT_EQ(rows().size(), 52u);
    EXPECT_EQ(model().ItemCount, 50);
    EXPECT_EQ(model().NumTable(51, 1), money(50));
    EXPECT_EQ(model().NumTable(51, 4), model().NumTable(50, 4));  // the value after year 50
    EXPECT_GT(model().NumTable(50, 4), model().NumTable(49, 4));
}

TEST_F(IncomeScreen, EnterWalksTheFieldsAndSkipsTheHiddenTerm) {
    s.click("InInvest");
    s.type("200000");
    s.enter();
    EXPECT_EQ(s.app().topForm()->focused(), &s.control("InRate"));
    EXPECT_EQ(slot(1), money(200000));
    s.enter();
    s.enter();
    EXPECT_EQ(s.app().topForm()->focused(), &s.control("InTerm"));
    s.click("Option2");
    s.click("InRateDrawn");
    s.type("1500");
    s.enter();
    EXPECT_EQ(s.app().topForm()->focused(), &s.control("Calc"));
    EXPECT_EQ(text("InRateDrawn"), "   $1,500.00");
    EXPECT_EQ(slot(3), money(1500));
}

struct RefusalCase {
    const char* what;
    bool fixed;
    const char* drawn;  // nullptr: the choice's default
    const char* years;  // typed under Percent before the choice is made
    const char* message;
};

TEST_F(IncomeScreen, RefusalsLeaveTheScreenCleared) {
    const RefusalCase cases[] = {
        {"101 years", false, nullptr, "101", "Check entries, 100 year limit."},
        {"hidden term of 101 years", true, nullptr, "101", "Check entries, 100 year limit."},
        {"more than 100% drawn", false, "101", nullptr,
         "Cannot Withdraw Annually more than Current Value."},
        {"12 months above the capital", true, "8334", nullptr,
         "Cannot withdraw Annually more than you have in Savings."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.click("Option1");
        calculate();  // a table on screen, to be cleared by the refused one
        ASSERT_GT(model().ItemCount, 0);
        if (c.years) enter("InTerm", c.years);
        if (c.fixed) s.click("Option2");
        if (c.drawn) enter("InRateDrawn", c.drawn);
        const tk::MessageRecord m = calculateRefused();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, kCaption);
        EXPECT_EQ(m.kind, tk::MbOk);
        EXPECT_EQ(text("TxtBox"), "");
        EXPECT_EQ(text("Header2"), "") << "no column titles over nothing";
        EXPECT_EQ(model().ItemCount, 0);
    }
}

TEST_F(IncomeScreen, HundredYearsIsTheLongestTable) {
    enter("InTerm", "100");
    const auto before = s.messages().size();
    calculate();
    EXPECT_EQ(s.messages().size(), before);
    EXPECT_EQ(model().ItemCount, 100);
    EXPECT_EQ(model().NumTable(101, 1), money(100));
    EXPECT_EQ(rows().size(), 102u);
}

struct LastYearCase {
    const char* capital;
    const char* monthly;
    double lastIncome;  // paid out in year 2
};

// With no growth the arithmetic is plain: a year of withdrawals, then what is left.
TEST_F(IncomeScreen, ZeroGrowthFixedAmountPaysOutWhatIsLeftInALastYear) {
    const LastYearCase cases[] = {
        {"100000", "8000", 4000},  // less than a year's withdrawals left
        {"24000", "1000", 12000},  // exactly a year's withdrawals left: twelve more months
    };
    s.click("Option2");
    enter("InRate", "0");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.capital) + " capital");
        enter("InInvest", c.capital);
        enter("InRateDrawn", c.monthly);
        calculate();
        EXPECT_EQ(model().ItemCount, 2);
        EXPECT_EQ(model().NumTable(2, 2), money(0));
        EXPECT_EQ(model().NumTable(2, 3), money(c.lastIncome));
        EXPECT_EQ(model().NumTable(2, 4), money(0));
        EXPECT_EQ(model().NumTable(3, 3), money(std::stod(c.capital))) << "total income";
    }
}

TEST_F(IncomeScreen, ArithmeticFailureShowsWrongEntryAndKeepsTheHeader) {
    enter("InInvest", "900000000000000");  // its growth overflows the Currency range
    enter("InRate", "900");
    s.queueKey(tk::KeyEnter);
    calculate();
    EXPECT_EQ(s.lastMessage().text, "Wrong entry, try again");
    EXPECT_EQ(s.lastMessage().title, "Help");
    EXPECT_NE(text("Header2"), "");
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(model().ItemCount, 0);
    s.click("InRate");
    s.type("10");
    s.tab();  // the screen stays usable
    EXPECT_EQ(slot(2), money(10));
}

TEST_F(IncomeScreen, HelpTogglesAndCalculateEndsIt) {
    calculate();
    s.click("Help2");
    EXPECT_EQ(s.control("Help2").caption, "Exit &Help");
    EXPECT_FALSE(s.control("Ptr").visible);
    EXPECT_FALSE(s.control("Graph").visible);
    EXPECT_EQ(text("Header2"), "\r\n Sample shows how to make entries." + sp(30) + "PgUp/PgDn");
    const auto help = crlfLines(text("TxtBox"));
    ASSERT_GT(help.size(), 20u);
    EXPECT_EQ(help[1], "Percent Button option highlighted. (TAB to get there then Up/Dn Arrow).");
    EXPECT_EQ(help[11].rfind("Shows $100,000.00 lump sum invested on retirement at 20% "
                             "Interest/Growth rate compounded annually for 25 years",
                             0),
              0u);
    EXPECT_EQ(help[19], "Monthly Amount of Cash Withdrawn.                   $1,000.00");
    EXPECT_NE(help[21].find("Interest/Crowth rate, shows"), std::string::npos);
    EXPECT_EQ(help.back(), sp(35) + "End");
    EXPECT_EQ(s.control("TxtBox").foreColor, 11);

    // Typing while help is shown keeps the help but still commits the entry.
    enter("InTerm", "5");
    EXPECT_EQ(crlfLines(text("TxtBox")).back(), sp(35) + "End");
    EXPECT_EQ(slot(4), money(5));

    calculate();
    EXPECT_EQ(s.control("Help2").caption, "&Help ");
    EXPECT_TRUE(s.control("Ptr").visible);
    EXPECT_TRUE(s.control("Graph").visible);
    EXPECT_EQ(model().ItemCount, 5);
    EXPECT_EQ(s.control("TxtBox").foreColor, 10);

    s.click("Help2");
    s.click("Help2");  // Exit Help: an empty screen
    EXPECT_EQ(s.control("Help2").caption, "&Help ");
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_FALSE(model().HelpShown);
}

TEST_F(IncomeScreen, AChoiceOrAPickClearsTheResults) {
    calculate();
    s.pickItem("InRate", 2);  // "15"
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(model().ItemCount, 0);
    calculate();
    EXPECT_EQ(slot(2), money(15));
    s.click("Option2");
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(text("Header2"), "");
    EXPECT_FALSE(screen().entryPending());
    s.click("Option1");
    EXPECT_TRUE(s.control("InTerm").visible);
    EXPECT_EQ(slot(3), money(8));
    EXPECT_EQ(slot(4), money(20));
}

TEST_F(IncomeScreen, GraphNeedsATableOfAtMostThirtyYears) {
    s.queueKey(tk::KeyEnter);
    s.click("Graph");
    EXPECT_EQ(s.lastMessage().text, "No Data, Calculate");
    EXPECT_EQ(s.lastMessage().title, "Help");

    enter("InTerm", "31");
    calculate();
    s.queueKey(tk::KeyEnter);
    s.click("Graph");
    EXPECT_EQ(s.lastMessage().text, "30 Year limit.");
    EXPECT_EQ(s.lastMessage().title, "Graph");

    enter("InTerm", "30");
    calculate();
    s.click("Graph");
    EXPECT_EQ(s.app().topForm()->name(), "Fundgraph");
    EXPECT_EQ(screen().chartKind(), ChartKind::YearEndValues);
}

TEST_F(IncomeScreen, FixedAmountTableIsGraphedFromTheStartOfEachYear) {
    s.click("Option2");
    calculate();
    s.click("Graph");
    EXPECT_EQ(s.app().topForm()->name(), "Fundgraph");
    EXPECT_EQ(screen().chartKind(), ChartKind::YearStartValues);
}

TEST_F(IncomeScreen, ExitGoesBackToTheMenuAndTheNextOpeningStartsAfresh) {
    s.click("Option2");
    calculate();
    s.click("ExitButton");
    EXPECT_EQ(s.app().topForm()->name(), "Menu");
    s.click("Retirement");
    EXPECT_EQ(s.control("Option1").value(), tk::True);
    EXPECT_EQ(text("InInvest"), " $500,000.00");
    EXPECT_EQ(slot(1), money(500000));
}

// --- the printed report ---

std::string printedRow(const std::string& first, const std::string& growth,
                       const std::string& income, const std::string& value) {
    return placed({{3, first}, {17, rj(growth, 13)}, {42, rj(income, 14)}, {63, rj(value, 14)}});
}

const std::string kPrintRule = "  " + std::string(1, ' ') + std::string(73, '-');

std::vector<std::string> percentHeading(const std::string& capital, const std::string& rate,
                                        const std::string& drawn, const std::string& years) {
    return {
        sp(24) + kCaption,
        "",
        "",
        placed({{3, "Current Value of your Investments on Retirement"}, {55, rj(capital, 14)}}),
        "",
        placed({{3, "Annual Interest/Growth Rate (%)"}, {56, rj(rate, 14)}}),
        "",
        placed({{3, "Annual Income Withdrawn as a (%) of Current Value"}, {56, rj(drawn, 14)}}),
        "",
        placed({{3, "Time in Years"}, {55, rj(years, 14)}}),
        "",
        "",
        "   Year       Interest/Growth             Annual Income        Current Value",
        kPrintRule,
        "",
    };
}

TEST_F(IncomeScreen, ReportRecalculatesWithTheEnteredValuesFirst) {
    inputs("100000", "20", "15", "3");  // no Calculate: printing does it
    s.queueKeys("y");
    s.click("Ptr");
    ASSERT_EQ(s.printed().size(), 1u);
    const auto pages = screen_test::pages(s.printed()[0]);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[1].empty());  // the document ends with a new page

    auto expected = percentHeading("$100,000.00", "20.00%", "15.00%", "3");
    const std::vector<std::string> body = {
        printedRow("  1", "$20,000.00", "$15,000.00", "$105,000.00"),
        printedRow("  2", "$21,000.00", "$15,750.00", "$110,250.00"),
        printedRow("  3", "$22,050.00", "$16,537.50", "$115,762.50"),
        kPrintRule,
        "",
        printedRow(" Total", "$63,050.00", "$47,287.50", "$115,762.50"),
    };
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(pages[0], expected);
    EXPECT_EQ(rows().size(), 5u) << "the screen shows the recalculated table";
    EXPECT_EQ(model().ItemCount, 3);
}

TEST_F(IncomeScreen, RefusedRecalculationPrintsTheHeadingAndNoRows) {
    calculate();  // a 20-year table stays in NumTable
    enter("InTerm", "150");
    s.queueKeys("y");
    s.queueKey(tk::KeyEnter);  // "Check entries, 100 year limit."
    s.click("Ptr");
    EXPECT_EQ(s.lastMessage().text, "Check entries, 100 year limit.");
    ASSERT_EQ(s.printed().size(), 1u);
    const auto pages = screen_test::pages(s.printed()[0]);
    EXPECT_EQ(pages[0], percentHeading("$500,000.00", "10.00%", "8.00%", "150"));
}

TEST_F(IncomeScreen, FixedReportPrintsEveryRowOfTheRecalculatedTable) {
    s.click("Option2");
    s.queueKeys("y");
    s.click("Ptr");
    ASSERT_EQ(s.printed().size(), 1u);
    const auto lines = screen_test::pages(s.printed()[0])[0];
    ASSERT_EQ(lines.size(), 13u + 17u + 3u);
    EXPECT_EQ(lines[7],
              placed({{3, "Monthly Amount of Cash Withdrawn"}, {55, rj("$1,000.00", 14)}}));
    EXPECT_EQ(lines[13].substr(0, 5), "    1");
    EXPECT_EQ(lines[29].substr(0, 5), "   17");
    EXPECT_EQ(lines[29].substr(62), rj("$.00", 14));
    EXPECT_EQ(lines[32].substr(0, 8), "   Total");
}

TEST_F(IncomeScreen, AnsweringNoPrintsAndRecalculatesNothing) {
    s.queueKeys("n");
    s.click("Ptr");
    EXPECT_EQ(s.lastMessage().text, "Want to continue printout");
    EXPECT_EQ(s.lastMessage().title, "Print");
    EXPECT_TRUE(s.printed().empty());
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(model().ItemCount, 0);
}

TEST_F(IncomeScreen, PrinterFailureIsReported) {
    s.printer().failing = true;
    s.queueKeys("y");
    s.queueKey(tk::KeyEnter);
    s.click("Ptr");
    EXPECT_EQ(s.lastMessage().text, "Printer not ready");
    EXPECT_EQ(s.lastMessage().kind, tk::MbInformation);
    EXPECT_TRUE(s.printed().empty());
}

}  // namespace
