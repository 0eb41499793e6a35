// FindComp on screen: the compound rate comparison list and the capital-required year table,
// driven from the main menu as a person does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "calculators/growth_screen_support.h"
#include "calculators/vfndcmpd.h"
#include "support/screen_model.h"
#include "windows/vgraphs.h"

namespace {

// Both modes show their column heading in Header5, this one for the comparison list and the next
// for the year table. They are spelled out here, so a column that moves by one blank fails a test.
const std::string kListHeader =
    " Term in        Cost of       Current or      Compounded at          Total\r\n"
    "  Years      Investment     Future Value     Annual Rate(%)    Gain/Loss(%)";
const std::string kYearHeader =
    "  Year               Annual               Interest/                 Current\r\n"
    "   #             Investment                  Growth                   Value";

// 1,000 grown to 2,000 in 5 years, and 500 to 1,000 in 6, as rows of the comparison list.
const std::string kDoubledIn5 = "    5" + blanks(4) + "     $1,000.00" + blanks(3) +
                                "     $2,000.00" + blanks(7) + "    14.8698%" + blanks(4) +
                                "   100.0000%";
const std::string kDoubledIn6 = "    6" + blanks(4) + "       $500.00" + blanks(3) +
                                "     $1,000.00" + blanks(7) + "    12.2462%" + blanks(4) +
                                "   100.0000%";

class FindCompScreen : public ::testing::Test {
  protected:
    // Opens the screen from the menu button of the mode.
    void open(int mode) { s.click(mode == 1 ? "Compound" : "HowMuch"); }
    void compare(const char* cost, const char* value, const char* years) {
        enterField(s, "InCost", cost);
        enterField(s, "InValNow", value);
        enterField(s, "InTerm", years);
        s.click("Calc1");
    }
    std::string text(const char* name) { return s.control(name).text(); }
    const FindComp& screen() { return screenOf<FindComp>(s, "FindComp"); }
    const CalcModel& model() { return screen().model(); }
    Currency slot(int i) { return screen().inputValues()(i); }

    tk::Session s{registerAllForms, "Menu"};
};

// What the golden screens of both modes cannot show: the lists not dropped, the empty name
// box, the values and tables behind the fields.
TEST_F(FindCompScreen, CompoundModeLoadsEmptyWithoutGraph) {
    open(1);
    EXPECT_TRUE(s.control("NamInv").visible);
    EXPECT_TRUE(s.control("InCost").items.empty());
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(slot(i), Currency{}) << i;
    EXPECT_EQ(model().NumTable.rows(), 101);
    EXPECT_EQ(model().NumTable.cols(), 5);
}

TEST_F(FindCompScreen, CapitalModeLoadsItsSamples) {
    open(2);
    EXPECT_FALSE(s.control("NamInv").visible);
    // The lists offer bare numbers. The dollar or percent sign appears when a value is committed:
    // picking "12.5" ends up as "12.50%" in the field.
    EXPECT_EQ(s.control("InCost").items, (std::vector<std::string>{"100000", "200000", "300000",
                                                                   "400000", "500000", "600000"}));
    EXPECT_EQ(s.control("InValNow").items,
              (std::vector<std::string>{"10", "12.5", "15", "17.5", "20"}));
    EXPECT_EQ(s.control("InTerm").items,
              (std::vector<std::string>{"5", "10", "15", "20", "25", "30"}));
    // The loaded slots already form a complete entry, 100,000 at 20% over 25 years, so a test can
    // press Calculate without typing anything.
    EXPECT_EQ(slot(1), money(100000));
    EXPECT_EQ(slot(2), money(20));
    EXPECT_EQ(slot(3), money(25));
}

TEST_F(FindCompScreen, FieldsShowTheirValuesByMode) {
    struct Case {
        int mode;
        const char* field;
        const char* typed;
        int slot;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {1, "InCost", "1000", 1, 1000, "    $1,000.00"},
        {1, "InValNow", "2500.5", 2, 2500.5, "    $2,500.50"},
        {1, "InTerm", "7.5", 3, 75, "           75"},  // the point is refused in years
        {2, "InValNow", "12.5", 2, 12.5, "        12.50%"},
        {2, "InValNow", "100", 2, 100, "       100.00%"},
        {2, "InCost", "x250000", 1, 250000, "  $250,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        tk::Session fresh{registerAllForms, "Menu"};
        fresh.click(c.mode == 1 ? "Compound" : "HowMuch");
        enterField(fresh, c.field, c.typed);
        EXPECT_EQ(screenOf<FindComp>(fresh, "FindComp").inputValues()(c.slot), money(c.value));
        EXPECT_EQ(fresh.control(c.field).text(), c.shown);
    }
}

TEST_F(FindCompScreen, CompoundRateListGrowsWithEachCalculate) {
    open(1);
    compare("1000", "2000", "5");
    EXPECT_EQ(text("Header5"), kListHeader);
    EXPECT_EQ(text("TxtBox"), "\r\n" + kDoubledIn5 + "\r\n" + screenRule(2, 73));
    EXPECT_TRUE(s.control("TxtBox").hasFocus());
    EXPECT_EQ(s.control("TxtBox").foreColor, 10);
    EXPECT_EQ(model().ItemCount, 0) << "the compound rate has no graph";
    EXPECT_FALSE(dynamic_cast<CalcFrame&>(s.app().form("FindComp")).chartKind().has_value());

    // A new entry empties the box; the next Calculate shows every row again.
    s.click("InCost");
    s.type("5");
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(text("Header5"), "");
    s.type("00");
    s.tab();
    enterField(s, "InValNow", "1000");
    enterField(s, "InTerm", "6");
    s.click("NamInv");
    s.type("Stripped Bond");
    s.enter();
    EXPECT_TRUE(s.control("Calc1").hasFocus()) << "Enter in the name moves to Calculate";
    s.click("Calc1");
    EXPECT_EQ(text("TxtBox"), "\r\n" + kDoubledIn5 + "\r\n" + screenRule(2, 73) +
                                  "\r\n  Stripped Bond\r\n" + kDoubledIn6 + "\r\n" +
                                  screenRule(2, 73));
}

TEST_F(FindCompScreen, AValueBelowCostGivesANegativeRateAndGain) {
    open(1);
    compare("2000", "1500", "3");
    const std::vector<std::string> lines = splitLines(text("TxtBox"));
    // An empty line, the row and the rule.
    ASSERT_EQ(lines.size(), 3u);
    // The gain is (1,500 - 2,000) / 2,000 = -25%. The rate is the cube root of 0.75, which is
    // 0.90856, less one.
    EXPECT_EQ(lines[1], "    3" + blanks(4) + "     $2,000.00" + blanks(3) + "     $1,500.00" +
                            blanks(7) + "    -9.1440%" + blanks(4) + "   -25.0000%");
}

TEST_F(FindCompScreen, CompoundModeNeedsAllThreeFigures) {
    open(1);
    compare("1000", "2000", "5");
    const std::string list = text("TxtBox");
    enterField(s, "InTerm", "0");
    clickAnswered(s, "Calc1");
    const tk::MessageRecord& m = s.lastMessage();
    EXPECT_EQ(m.text, "All three boxes must contain figures");
    EXPECT_EQ(m.title, "Help");
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(text("TxtBox"), "");
    enterField(s, "InTerm", "5");
    s.click("Calc1");
    EXPECT_EQ(text("TxtBox"), list + list) << "a refused entry adds nothing to the list";
}

// Typing a name wipes the results but starts no entry of a numeric field: a field passed
// through afterwards would commit its shown text ("$" and all) as 0, and the next key typed in
// a field would no longer replace its old value.
TEST_F(FindCompScreen, ANameStartsNoNumericEntry) {
    open(1);
    compare("1000", "2000", "5");
    s.click("NamInv");
    s.type("House");
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_FALSE(screen().entryPending());
    s.click("InCost");
    s.click("InValNow");
    EXPECT_EQ(slot(1), money(1000));
    EXPECT_EQ(text("InCost"), "    $1,000.00");
    s.click("Calc1");
    EXPECT_EQ(splitLines(text("TxtBox"))[3], "  House");
}

TEST_F(FindCompScreen, CapitalRequiredWorkedExample) {
    open(2);
    s.click("Calc1");
    EXPECT_EQ(text("Header5"), kYearHeader);
    const std::vector<std::string> lines = splitLines(text("TxtBox"));
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "   1" + blanks(10) + "       176.56" + blanks(11) + "        35.31" +
                            blanks(11) + "       211.87");
    EXPECT_EQ(lines[24].substr(0, 4), "  25");
    EXPECT_EQ(lines[25], screenRule(2, 73));
    EXPECT_EQ(lines[26], "  Total:       " + blanks(3) + "$4,414.02" + blanks(10) + blanks(4) +
                             "$95,585.98" + blanks(10) + blanks(3) + "$100,000.00");
    const CalcModel& st = model();
    EXPECT_EQ(st.NumTable(26, 4), st.NumTable(25, 4)) << "the totals row follows the years";
    EXPECT_EQ(dynamic_cast<CalcFrame&>(s.app().form("FindComp")).chartKind(),
              ChartKind::YearEndValues);
    EXPECT_EQ(st.ItemCount, 25);
    s.click("Graph");
    EXPECT_EQ(s.app().topForm()->name(), "Fundgraph") << "shown modeless over the screen";
    EXPECT_TRUE(s.app().isLoaded("FindComp"));
}

TEST_F(FindCompScreen, CapitalRequiredRunsToOneHundredYears) {
    open(2);
    enterField(s, "InTerm", "100");
    s.click("Calc1");
    const CalcModel& st = model();
    EXPECT_EQ(st.NumTable(100, 1), money(100));
    EXPECT_EQ(st.NumTable(101, 4), st.NumTable(100, 4));
    EXPECT_NEAR(st.NumTable(101, 4).toDouble(), 100000, 0.005);
    EXPECT_EQ(st.ItemCount, 100);
    clickAnswered(s, "Graph");
    EXPECT_EQ(s.lastMessage().text, "30 Year limit.");
    EXPECT_EQ(s.lastMessage().title, "Graph");
}

TEST_F(FindCompScreen, CapitalRequiredRefusals) {
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {"InTerm", "101", "Wrong entry, 100 Years limit.", "Amount of Annual Investment Required"},
        {"InValNow", "0", "Wrong entry, try again", "Help"},
        {"InTerm", "0", "Wrong entry, try again", "Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        tk::Session fresh{registerAllForms, "Menu"};
        fresh.click("HowMuch");
        enterField(fresh, c.field, c.typed);
        clickAnswered(fresh, "Calc1");
        EXPECT_EQ(fresh.lastMessage().text, c.message);
        EXPECT_EQ(fresh.lastMessage().title, c.title);
        EXPECT_EQ(fresh.control("TxtBox").text(), "") << "nothing of the table is shown";
        EXPECT_EQ(screenOf<FindComp>(fresh, "FindComp").model().ItemCount, 0);
        clickAnswered(fresh, "Graph");
        EXPECT_EQ(fresh.lastMessage().text, "No Data, Calculate");
        EXPECT_EQ(fresh.lastMessage().title, "Help");
    }
}

TEST_F(FindCompScreen, APickedRateIsCommittedByCalculate) {
    open(2);
    s.pickItem("InValNow", 1);  // "12.5"
    s.click("Calc1");
    EXPECT_EQ(slot(2), money(12.5));
    EXPECT_EQ(text("InValNow"), "        12.50%");
    EXPECT_EQ(model().ItemCount, 25);
}

TEST_F(FindCompScreen, HelpShowsEachModesTextAndGoesBack) {
    struct Case {
        int mode;
        const char* opening;
        bool graphAfter;
    };
    // The graph belongs to the capital mode, so leaving the help must bring its button back there
    // and keep it hidden in mode 1. Printr returns in both.
    const Case cases[] = {
        {1, "To compare different investments on an annual compound yield basis.", false},
        {2, "Amount of Capital Wanted          $100,000.00\r\n\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        tk::Session fresh{registerAllForms, "Menu"};
        fresh.click(c.mode == 1 ? "Compound" : "HowMuch");
        fresh.click("Help8");
        // Held as a reference across the clicks, so the checks after the second click see the text
        // the control has by then.
        const tk::Control& box = fresh.control("TxtBox");
        EXPECT_EQ(fresh.control("Help8").caption, "Exit &Help");
        EXPECT_EQ(fresh.control("Header5").text(), "\r\nSamples shown below.");
        // With position 0, rfind can match at the very start only, so this asks whether the text
        // begins with the opening.
        EXPECT_EQ(box.text().rfind(c.opening, 0), 0u) << box.text();
        const std::string end = "\r\n\r\n" + blanks(35) + "End";
        EXPECT_EQ(box.text().substr(box.text().size() - end.size()), end);
        EXPECT_EQ(box.foreColor, 11);
        EXPECT_FALSE(fresh.control("Printr").visible);
        EXPECT_FALSE(fresh.control("Graph").visible);

        // The same button ends the help. The box is left empty: what it held before the help is
        // not put back.
        fresh.click("Help8");
        EXPECT_EQ(fresh.control("Help8").caption, "&Help ");
        EXPECT_EQ(box.text(), "");
        EXPECT_TRUE(fresh.control("Printr").visible);
        EXPECT_EQ(fresh.control("Graph").visible, c.graphAfter);
    }
}

// Esc with the help shown takes only the help away: the comparison list stays for the next
// Calculate, and the next Esc leaves.
TEST_F(FindCompScreen, EscLeavesTheHelpBeforeTheScreenAndItsList) {
    open(1);
    compare("1000", "2000", "5");
    s.click("Help8");
    s.key(tk::KeyEsc);
    ASSERT_TRUE(s.app().isLoaded("FindComp"));
    EXPECT_EQ(s.control("Help8").caption, "&Help ");
    EXPECT_EQ(text("TxtBox"), "");
    // This second entry is the proof that Esc spared the list: the row from before the help must
    // come back ahead of the new one.
    compare("500", "1000", "6");
    EXPECT_EQ(text("TxtBox"), "\r\n" + kDoubledIn5 + "\r\n" + screenRule(2, 73) + "\r\n" +
                                  kDoubledIn6 + "\r\n" + screenRule(2, 73));
    s.key(tk::KeyEsc);
    EXPECT_FALSE(s.app().isLoaded("FindComp"));
}

TEST_F(FindCompScreen, TheHelpTextsQuoteTheExamples) {
    open(1);
    s.click("Help8");
    // The empty lines on both sides belong to the search text, so the example must stand as a
    // paragraph of its own.
    EXPECT_NE(text("TxtBox").find("\r\n\r\nExample 3. Stripped Bond with a redemption value of "
                                  "$1,000.00 in 6 years bought for $500.00. Annual compound "
                                  "growth rate = 12.2462%.\r\n\r\n"),
              std::string::npos);
    clickAnswered(s, "Calc1");  // Calculate leaves help even when it refuses
    EXPECT_EQ(s.lastMessage().text, "All three boxes must contain figures");
    EXPECT_EQ(s.control("Help8").caption, "&Help ");
    EXPECT_TRUE(s.control("Printr").visible);
    EXPECT_EQ(text("TxtBox"), "");
}

// The house of the second example, calculated on this screen, shows the rate its help quotes.
TEST_F(FindCompScreen, TheHouseExampleQuotesTheRateTheScreenShows) {
    open(1);
    // 200,000 / 25,000 = 8, and the twentieth root of 8 is 1.10957. Should the rounding of the
    // shown rate change, the help text has to change with it.
    compare("25000", "200000", "20");
    EXPECT_NE(text("TxtBox").find("    10.9570%"), std::string::npos) << text("TxtBox");
    s.click("Help8");
    EXPECT_NE(text("TxtBox").find("Example 2. House bought for $25,000.00,  20 years ago is now "
                                  "worth $200,000 for an annual compound growth rate of "
                                  "10.9570%.\r\n\r\n"),
              std::string::npos);
}

TEST_F(FindCompScreen, PrintsTheComparisonList) {
    open(1);
    compare("1000", "2000", "5");
    compare("500", "1000", "6");
    // Columns in at() count from 1, so column 25 leaves 24 blanks before the heading. Neither
    // entry has a name, so no name lines are printed. The form feed at the end is added when
    // printing from the screen; PrintCompoundComparisons alone does not write it.
    const std::vector<std::string> expected = {
        "",
        at({{25, "Annual Compounding Comparisons"}}),
        "",
        "",
        " Term in        Cost of       Current or      Compounded at           Total",
        "  Years      Investment     Future Value     Annual Rate(%)    Gain/Loss(%)",
        "  " + dashes(73),
        "",
        kDoubledIn5,
        "  " + dashes(73),
        "",
        kDoubledIn6,
        "  " + dashes(73),
        "\f",
    };
    EXPECT_EQ(printedLines(s, "Printr"), expected);
}

// At 100% the money doubles each year, so the payment is 1,000 / (2 + 4) = 166.67. Year 1 grows by
// 166.67 to 333.33; year 2 grows by 333.33 + 166.67 = 500.00 and closes on 1,000.00.
TEST_F(FindCompScreen, PrintsTheAnnualInvestmentTable) {
    open(2);
    enterField(s, "InCost", "1000");
    enterField(s, "InValNow", "100");
    enterField(s, "InTerm", "2");
    s.click("Calc1");
    // The rate starts in column 56 and the amounts in 55, each 14 wide, so the percent sign hangs
    // one column to the right of the digits.
    const std::vector<std::string> expected = {
        "",
        at({{25, "Amount of Annual Investment Required"}}),
        "",
        "",
        at({{3, "Amount of Capital I want on Retirement"}, {55, "     $1,000.00"}}),
        "",
        at({{3, "Annual Interest/Growth Rate (%)"}, {56, "       100.00%"}}),
        "",
        at({{3, "At the end of how many years"}, {55, "             2"}}),
        "",
        "",
        "",
        at({{3, "Year        Annual Investment      Interest/Growth          Current Value"}}),
        at({{3, dashes(73)}}),
        "",
        at({{3, "  1"}, {18, "       $166.67"}, {40, "      $166.67"}, {63, "      $333.33"}}),
        at({{3, "  2"}, {18, "       $166.67"}, {40, "      $500.00"}, {63, "    $1,000.00"}}),
        at({{3, dashes(73)}}),
        "",
        at({{3, "Total:"}, {18, "       $333.33"}, {40, "      $666.67"}, {63, "    $1,000.00"}}),
        "\f",
    };
    EXPECT_EQ(printedLines(s, "Printr"), expected);
}

TEST_F(FindCompScreen, AnsweringNoPrintsNothingAndAFailingPrinterSaysSo) {
    open(1);
    compare("1000", "2000", "5");
    // The answer must be queued before the click, because the question comes up while the click is
    // still being handled.
    s.queueKeys("n");
    s.click("Printr");
    EXPECT_TRUE(s.printed().empty());
    EXPECT_EQ(s.lastMessage().text, "Want to continue printout");

    s.printer().failing = true;
    s.queueKeys("y");
    // The first key accepts the printout, and Enter then closes the message about the printer.
    s.queueKey(tk::KeyEnter);
    s.click("Printr");
    EXPECT_TRUE(s.printed().empty());
    EXPECT_EQ(s.lastMessage().text, "Printer not ready");
    EXPECT_EQ(s.lastMessage().title, "Help");
    // A failed printout leaves the list on screen, so it can be printed again without a new
    // calculation.
    EXPECT_EQ(text("TxtBox"), "\r\n" + kDoubledIn5 + "\r\n" + screenRule(2, 73));
}

TEST_F(FindCompScreen, ExitGoesBackToTheMenuAndDropsTheList) {
    open(1);
    compare("1000", "2000", "5");
    s.click("ExitButton");
    EXPECT_FALSE(s.app().isLoaded("FindComp"));
    EXPECT_EQ(s.app().topForm()->name(), "Menu");

    open(1);
    compare("500", "1000", "6");
    EXPECT_EQ(text("TxtBox"), "\r\n" + kDoubledIn6 + "\r\n" + screenRule(2, 73));
}

}  // namespace
