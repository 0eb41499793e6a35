// CalcInpt on screen: the savings year table, the comparison list, inflation, the limits, help
// and both printed reports, driven from the main menu as a person does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "calculators/growth_screen_support.h"
#include "calculators/vsaveing.h"
#include "support/screen_model.h"
#include "windows/vgraphs.h"

namespace {

// Each member is the text to type into one field. A null leaves the field as it stands, while "0"
// is typed and really sets zero, so the two are not interchangeable.
struct Plan {
    const char* first;
    const char* yearly;
    const char* rate;
    const char* years;
    const char* inflation;
};

class CalcInptScreen : public ::testing::Test {
  protected:
    void open(int mode) { s.click(mode == 1 ? "Savings" : "SavingComp"); }
    // Types every field of the plan that is given, then clicks Calculate.
    void calculate(const Plan& p) {
        const std::pair<const char*, const char*> fields[] = {{"InLumpInv", p.first},
                                                              {"InInvest", p.yearly},
                                                              {"InRate", p.rate},
                                                              {"InTerm", p.years},
                                                              {"inInflatRate", p.inflation}};
        for (const auto& [field, typed] : fields)
            if (typed) enterField(s, field, typed);
        s.click("Calc");
    }
    std::string text(const char* name) { return s.control(name).text(); }
    std::vector<std::string> resultLines() { return splitLines(text("TxtBox")); }
    const CalcInpt& screen() { return screenOf<CalcInpt>(s, "CalcInpt"); }
    const CalcModel& model() { return screen().model(); }
    Currency slot(int i) { return screen().inputValues()(i); }

    tk::Session s{registerAllForms, "Menu"};
};

// A year row of the result box from already justified cells.
std::string yearRow(const char* year, const char* invested, const char* growth, const char* value) {
    // The cells must come padded: 4 characters for the year and 13 for each amount, which makes a
    // row of 4+10+13+11+13+11+13 = 75. A cell of another width shifts the rest of the row and the
    // comparison fails.
    return std::string(year) + blanks(10) + invested + blanks(11) + growth + blanks(11) + value;
}

// The golden screens show each mode's captions and shown values; the lists behind the fields
// and the values taken stand here.
TEST_F(CalcInptScreen, LoadsTheSampleValuesInBothModes) {
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        tk::Session fresh{registerAllForms, "Menu"};
        fresh.click(mode == 1 ? "Savings" : "SavingComp");
        EXPECT_EQ(fresh.control("InInvest").items,
                  (std::vector<std::string>{"1000", "1500", "2000", "2500", "3000", "3500"}));
        EXPECT_EQ(fresh.control("inInflatRate").items,
                  (std::vector<std::string>{"3", "4", "5", "6", "7"}));
        const Table<Currency>& values = screenOf<CalcInpt>(fresh, "CalcInpt").inputValues();
        EXPECT_EQ(values.rows(), 7);
        const double slots[] = {0, 1000, 1000, 20, 25, 0, 0, 0};
        for (int i = 0; i <= 7; ++i) EXPECT_EQ(values(i), money(slots[i])) << i;
    }
}

TEST_F(CalcInptScreen, SavingsTableWorkedExample) {
    open(1);
    s.click("Calc");
    EXPECT_EQ(text("Header1"),
              "  Year               Annual               Interest/                 Current\r\n"
              "   #             Investment                  Growth                   Value");
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], yearRow("   1", "     1,000.00", "       200.00", "     1,200.00"));
    EXPECT_EQ(lines[1], yearRow("   2", "     1,000.00", "       440.00", "     2,640.00"));
    EXPECT_EQ(lines[25], screenRule(2, 73));
    EXPECT_EQ(lines[26], "  Total:       " + blanks(2) + "$25,000.00" + blanks(10) + blanks(3) +
                             "$541,377.31" + blanks(10) + blanks(3) + "$566,377.31");
    EXPECT_EQ(s.control("TxtBox").foreColor, 10);
    EXPECT_EQ(screen().chartKind(), ChartKind::YearEndValues);
    EXPECT_EQ(model().ItemCount, 25);
}

// The yearly amount grows with inflation from year 2 on, so year 9 has had eight rises: 1,000 x
// 1.03^8 = 1,266.77. The growth is still 20% of the old balance plus that amount.
TEST_F(CalcInptScreen, InflationRaisesTheAmountToTheCent) {
    open(1);
    calculate({nullptr, nullptr, nullptr, nullptr, "3"});
    const std::vector<std::string> lines = resultLines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[8], yearRow("   9", "     1,266.77", "     4,535.30", "    27,211.82"));
}

// With a rate of zero the 5% inflation rate serves as the growth rate: 30,000 gives 1,500, then
// 31,500 gives 1,575, and 25 years make 30,000 x 1.05^25 = 101,590.65. A yearly amount of zero
// stays zero however much inflation would raise it.
TEST_F(CalcInptScreen, NoGrowthRateTakesTheInflationRate) {
    open(1);
    calculate({"30000", "0", "0", nullptr, "5"});
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], yearRow("   1", "    30,000.00", "     1,500.00", "    31,500.00"));
    EXPECT_EQ(lines[1], yearRow("   2", "         0.00", "     1,575.00", "    33,075.00"));
    // The last 11 characters are exactly the width of "$101,590.65", so the padding before it is
    // left out of the check.
    EXPECT_EQ(lines[26].substr(lines[26].size() - 11), "$101,590.65");
}

TEST_F(CalcInptScreen, TheMinusKeyStartsANegativeInflationRate) {
    open(1);
    s.click("inInflatRate");
    s.type("5-3");  // the minus empties the field whatever was typed before it
    EXPECT_EQ(text("inInflatRate"), "-3");
    s.key(8);
    s.type("5");
    s.tab();
    EXPECT_EQ(slot(5), money(-5));
    EXPECT_EQ(text("inInflatRate"), "      -5.00%");
    s.click("Calc");
    const Table<Currency>& table = model().NumTable;
    EXPECT_EQ(table(1, 2), money(1000));
    EXPECT_EQ(table(2, 2), money(950));  // the yearly amount shrinks from year 2 on
    EXPECT_EQ(table(3, 2), money(902.5));

    // The minus key in another field is refused like any other.
    s.click("InRate");
    const int before = s.beeps();
    s.type("-");
    EXPECT_EQ(s.beeps() - before, 1);
    EXPECT_EQ(text("InRate"), "");
}

// Only the first field is clicked; five presses of Enter must then reach the other four fields and
// the Calculate button in this order.
TEST_F(CalcInptScreen, EnterMovesDownTheFieldsToCalculate) {
    open(1);
    const char* order[] = {"InLumpInv", "InInvest", "InRate", "InTerm", "inInflatRate", "Calc"};
    s.click(order[0]);
    for (int i = 1; i < 6; ++i) {
        s.enter();
        EXPECT_TRUE(s.control(order[i]).hasFocus()) << order[i];
    }
    s.click("Calc");
    s.enter();  // in the result box: back to the first field
    EXPECT_TRUE(s.control("InLumpInv").hasFocus());
}

TEST_F(CalcInptScreen, TermLimits) {
    open(1);
    enterField(s, "InTerm", "101");
    clickAnswered(s, "Calc");
    EXPECT_EQ(s.lastMessage().text, "Wrong entry, 100 Years limit.");
    EXPECT_EQ(s.lastMessage().title, "Savings Growth Calculation");
    EXPECT_EQ(text("TxtBox"), "");

    enterField(s, "InTerm", "100");
    s.click("Calc");
    EXPECT_EQ(resultLines().size(), 102u);
    EXPECT_EQ(model().NumTable(101, 1), money(100));
    clickAnswered(s, "Graph");
    EXPECT_EQ(s.lastMessage().text, "30 Year limit.");
    EXPECT_EQ(s.lastMessage().title, "Graph");

    // No years still shows year 1 and the totals, but there is nothing to draw.
    enterField(s, "InTerm", "0");
    s.click("Calc");
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], yearRow("   1", "     1,000.00", "       200.00", "     1,200.00"));
    EXPECT_EQ(model().ItemCount, 0);
    clickAnswered(s, "Graph");
    EXPECT_EQ(s.lastMessage().text, "No Data, Calculate");
    EXPECT_EQ(s.lastMessage().title, "Help");
}

TEST_F(CalcInptScreen, AmountsBeyondCurrencyAreWrongEntries) {
    open(1);
    enterField(s, "InLumpInv", "900000000000000");
    enterField(s, "InRate", "100");
    clickAnswered(s, "Calc");
    EXPECT_EQ(s.lastMessage().text, "Wrong entry, try again");
    EXPECT_EQ(s.lastMessage().title, "Help");
    EXPECT_EQ(model().ItemCount, 0);
    enterField(s, "InLumpInv", "1000");
    enterField(s, "InRate", "20");
    s.click("Calc");  // the screen goes on
    EXPECT_EQ(model().ItemCount, 25);
}

const std::string kComparisonHeader =
    " Time     First    Each Year  Interest/  Inflation      Total       Current\r\n"
    "Years      Year  After First  Growth(%)    Rate(%)   Invested         Value";

TEST_F(CalcInptScreen, ComparisonsCollectOneLinePerCalculate) {
    open(2);
    calculate({nullptr, "500", "10", "3", nullptr});
    EXPECT_EQ(text("Header1"), kComparisonHeader);
    calculate({"30000", "0", "0", "25", "5"});
    calculate({"1000", "1000", "20", "2", "0"});
    const std::string rule = screenRule(1, 74);
    const std::vector<std::string> expected = {
        "", "  3   $1,000.00     $500.00     10.00%     .00%     $2,000.00     $2,486.00", rule,
        "", " 25  $30,000.00        $.00      5.00%    5.00%    $30,000.00   $101,590.65", rule,
        "", "  2   $1,000.00   $1,000.00     20.00%     .00%     $2,000.00     $2,640.00", rule,
    };
    EXPECT_EQ(resultLines(), expected);
    EXPECT_EQ(model().ItemCount, 2);

    const std::vector<std::string> printed = {
        "",
        at({{30, "Savings Growth Comparisons"}}),
        "",
        "",
        at({{3, "Time      First   Each Year  Interest/   Inflation       Total       Current"}}),
        at({{3, "Years      Year After First  Growth(%)     Rate(%)    Invested         Value"}}),
        at({{2, " " + dashes(76)}}),
        "",
        "    3   $1,000.00     $500.00     10.00%      .00%     $2,000.00     $2,486.00",
        "  " + dashes(76),
        "",
        "   25  $30,000.00        $.00      5.00%     5.00%    $30,000.00   $101,590.65",
        "  " + dashes(76),
        "",
        "    2   $1,000.00   $1,000.00     20.00%      .00%     $2,000.00     $2,640.00",
        "  " + dashes(76),
        "",
        "\f",
    };
    EXPECT_EQ(printedLines(s, "Prt"), printed);
}

// The totals add up the first two columns, 2,000 invested and 200 + 440 = 640 of growth. The last
// column is a balance, so its total is the final 2,640 and not a sum.
TEST_F(CalcInptScreen, PrintsTheSavingsTable) {
    open(1);
    calculate({nullptr, nullptr, nullptr, "2", nullptr});
    // Percentages start at column 56 and amounts at 55, both 14 wide, so the digits line up and
    // the percent sign stands one column further out.
    const std::vector<std::string> expected = {
        "",
        at({{30, "Savings Growth Calculation"}}),
        "",
        "",
        at({{3, "Starting Amount Invested or Lump Sum, first Year"}, {55, "     $1,000.00"}}),
        "",
        at({{3, "Annual Amount of Savings Invested after first Year"}, {55, "     $1,000.00"}}),
        "",
        at({{3, "Annual Interest/Growth Rate (%)"}, {56, "        20.00%"}}),
        "",
        at({{3, "Time in Years"}, {55, "             2"}}),
        "",
        at({{3, "Adjust for Annual Inflation Rate (%)"}, {56, "          .00%"}}),
        "",
        "",
        at({{3, "Year        Annual Investment      Interest/Growth          Current Value"}}),
        at({{3, dashes(73)}}),
        "",
        at({{3, "  1"}, {18, "     $1,000.00"}, {40, "      $200.00"}, {63, "    $1,200.00"}}),
        at({{3, "  2"}, {18, "     $1,000.00"}, {40, "      $440.00"}, {63, "    $2,640.00"}}),
        at({{3, dashes(73)}}),
        "",
        at({{3, "Total:"}, {18, "     $2,000.00"}, {40, "      $640.00"}, {63, "    $2,640.00"}}),
        "\f",
    };
    EXPECT_EQ(printedLines(s, "Prt"), expected);
}

TEST_F(CalcInptScreen, HelpInBothModes) {
    struct Case {
        int mode;
        const char* note;
        const char* secondLine;
    };
    const Case cases[] = {
        {1, "Samples show different ways of using calculator.  PgDn/PgUp for more.",
         "All menu buttons have names that describe what they do, try them out now."},
        {2, " Change entries in any input box and Calculate for comparision.",
         "Starting Amount Invested or Lump Sum, first Year.  $1,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        tk::Session fresh{registerAllForms, "Menu"};
        fresh.click(c.mode == 1 ? "Savings" : "SavingComp");
        fresh.click("Calc");
        fresh.click("Help1");
        EXPECT_EQ(fresh.control("Help1").caption, "Exit &Help ");
        EXPECT_EQ(fresh.control("Header1").text(), std::string("\r\n") + c.note);
        const std::vector<std::string> lines = splitLines(fresh.control("TxtBox").text());
        ASSERT_GT(lines.size(), 2u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], c.secondLine);
        EXPECT_EQ(lines.back(), blanks(35) + "End");
        EXPECT_FALSE(fresh.control("Prt").visible);
        EXPECT_FALSE(fresh.control("Graph").visible);
        const CalcModel& shown = screenOf<CalcInpt>(fresh, "CalcInpt").model();
        EXPECT_EQ(shown.ItemCount, 25) << "help alone keeps the last table for the graph";

        fresh.click("Help1");
        EXPECT_EQ(fresh.control("Help1").caption, "&Help ");
        EXPECT_EQ(fresh.control("TxtBox").text(), "");
        EXPECT_TRUE(fresh.control("Prt").visible);
        EXPECT_TRUE(fresh.control("Graph").visible);
        EXPECT_EQ(shown.ItemCount, 0);
    }
}

TEST_F(CalcInptScreen, ExitGoesBackToTheMenu) {
    open(2);
    s.click("Calc");
    s.click("ExitButton");
    EXPECT_FALSE(s.app().isLoaded("CalcInpt"));
    EXPECT_EQ(s.app().topForm()->name(), "Menu");
    open(2);
    EXPECT_EQ(text("TxtBox"), "");
    s.click("Calc");
    EXPECT_EQ(resultLines().size(), 3u) << "the list starts again";
}

}  // namespace
