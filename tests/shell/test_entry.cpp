// Entry helpers and the calculator frame, driven through a small calculator-shaped form.
#include <gtest/gtest.h>

#include <memory>

#include "calc_test_form.h"
#include "shell/chart.h"
#include "shell/entry.h"
#include "support/screen_model.h"
#include "toolkit/session.h"

namespace {

// Checks the text padding, the key filters and the life of an entry on a calculator form. The
// first key in a field empties it, clears old results and sets EntryPending; leaving the field
// turns the text into a value in InputValues, shows it formatted and resets the flag. Calculate
// then works from those stored values, filling NumTable, ItemCount and the two text boxes, which
// help borrows for its own text. Since a click on a button also leaves the field, an entry is
// stored before the button's work begins.
struct JustifyCase {
    const char* text;
    int width;
    const char* expected;
};

TEST(EntryRightJustify, PadsOrCutsToExactlyTheWidth) {
    const JustifyCase cases[] = {
        {"$1,234.56", 13, "    $1,234.56"},        // 9 characters: four blanks in front
        {"$123,456,789.01", 13, "$123,456,789."},  // 15 characters: the last two are lost
        {"12345", 5, "12345"},
        {"", 3, "   "},
        {"abc", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RightJustify(c.text, c.width), c.expected) << c.text;
}

// A kept key comes back as its own code and a refused one as 0, so the expected beeps follow from
// the result: "." gives none in the amount filter and one in the whole number filter.
struct FilterCase {
    int key;
    int amount;  // what FilterAmountKey keeps
    int whole;   // what FilterWholeKey keeps
};

TEST(EntryFilters, KeepNumberKeysAndBeepForTheRest) {
    tk::Session s(registerCalcTestForms, "TestCalc");
    const FilterCase cases[] = {
        {'0', '0', '0'}, {'9', '9', '9'}, {8, 8, 8},   {127, 127, 127}, {'.', '.', 0},
        {'-', 0, 0},     {'a', 0, 0},     {' ', 0, 0}, {13, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        int before = s.beeps();
        EXPECT_EQ(FilterAmountKey(c.key), c.amount);
        EXPECT_EQ(s.beeps() - before, c.amount == 0 ? 1 : 0);
        // Counted afresh, so that a beep from the first filter is not charged to the second.
        before = s.beeps();
        EXPECT_EQ(FilterWholeKey(c.key), c.whole);
        EXPECT_EQ(s.beeps() - before, c.whole == 0 ? 1 : 0);
    }
}

class CalcFrameTest : public ::testing::Test {
  protected:
    void calculate() { s.click("Calc1"); }
    std::string text(const char* name) { return s.control(name).text(); }
    const TestCalc& screen() { return screenOf<TestCalc>(s, "TestCalc"); }
    const CalcModel& model() { return screen().model(); }
    Currency slot(int i) { return screen().inputValues()(i); }

    tk::Session s{registerCalcTestForms, "TestCalc"};
};

struct CommitCase {
    const char* field;
    const char* typed;
    int slot;
    double value;
    const char* shown;
};

TEST_F(CalcFrameTest, LeavingAFieldCommitsItsValueAndShowsItAgain) {
    const CommitCase cases[] = {
        {"InAmount", "2500", 1, 2500, "    $2,500.00"},
        {"InAmount", "1.2.3", 1, 1.2, "        $1.20"},   // a second point ends the number
        {"InRate", "12.5", 2, 12.5, "      12.50%"},      // "%" after justifying
        {"InRate", "-5", 2, -5, "      -5.00%"},          // the minus key starts an entry
        {"InYears", "x7.", 3, 7, "            7"},        // refused keys never land
        {"InGrowth", "7.25", 4, 7.25, "         7.25%"},  // "%" justified with the value
    };
    for (const auto& c : cases) {
        s.click(c.field);
        s.type(c.typed);
        s.tab();
        EXPECT_EQ(slot(c.slot), money(c.value)) << c.field << " " << c.typed;
        EXPECT_EQ(text(c.field), c.shown) << c.field << " " << c.typed;
        EXPECT_FALSE(screen().entryPending());
    }
}

TEST_F(CalcFrameTest, FirstKeyReplacesTheEntryButLaterKeysEdit) {
    s.click("InAmount");
    s.type("12");
    EXPECT_EQ(text("InAmount"), "12");  // the designed text was emptied by the first key
    // Key 8 takes the "2" off "12" and the "5" makes "15". If later keys cleared the field as the
    // first one does, the slot would hold 5.
    s.key(8);
    s.type("5");
    s.tab();
    EXPECT_EQ(slot(1), money(15));
}

TEST_F(CalcFrameTest, ALetterAfterACalculationBeepsAndStillClears) {
    calculate();
    ASSERT_FALSE(text("TxtBox").empty());
    ASSERT_FALSE(text("Header5").empty());
    ASSERT_EQ(model().ItemCount, 5);
    s.click("InAmount");
    const int before = s.beeps();
    s.type("a");
    EXPECT_EQ(s.beeps() - before, 1);
    EXPECT_EQ(text("InAmount"), "");
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(text("Header5"), "");
    EXPECT_EQ(model().ItemCount, 0);
    EXPECT_TRUE(screen().entryPending());
}

TEST_F(CalcFrameTest, APickedListValueIsCommittedBeforeCalculateRuns) {
    calculate();
    s.pickItem("InRate", 1);  // "12.5"
    EXPECT_EQ(text("TxtBox"), "") << "a pick clears the shown results";
    calculate();
    EXPECT_EQ(slot(2), money(12.5));
    EXPECT_EQ(model().NumTable(1, 3), money(12500));  // 12.5% of 100,000
    EXPECT_EQ(text("InRate"), "      12.50%");
}

TEST_F(CalcFrameTest, AFieldLeftUntouchedKeepsItsSlotAndText) {
    s.click("InAmount");
    s.tab();
    s.click("InAmount");
    s.click("Calc1");
    EXPECT_EQ(slot(1), money(100000));
    EXPECT_EQ(text("InAmount"), "  $100,000.00");
    EXPECT_EQ(model().NumTable(1, 2), money(20000));
}

TEST_F(CalcFrameTest, ANumberBeyondTheCurrencyRangeIsRefused) {
    s.click("InAmount");
    s.type("5000");
    s.tab();
    s.click("InAmount");
    const int before = s.beeps();
    s.type("99999999999999999999");
    s.tab();
    EXPECT_EQ(s.beeps() - before, 1);
    EXPECT_EQ(slot(1), money(5000));
    EXPECT_EQ(text("InAmount"), "    $5,000.00");
    EXPECT_FALSE(screen().entryPending());
    calculate();  // the screen goes on with the kept value
    EXPECT_EQ(model().NumTable(1, 2), money(1000));
}

TEST_F(CalcFrameTest, EnterMovesToTheFieldsTarget) {
    s.click("InAmount");
    s.enter();
    EXPECT_TRUE(s.control("InRate").hasFocus());
    s.enter();
    EXPECT_TRUE(s.control("InYears").hasFocus());
    s.enter();
    EXPECT_TRUE(s.control("Calc1").hasFocus());
    EXPECT_EQ(text("TxtBox"), "") << "a discarded Enter does not press the button";
}

TEST_F(CalcFrameTest, HeaderAndResultBoxesTakeNoTyping) {
    calculate();
    const std::string table = text("TxtBox");
    int before = s.beeps();
    s.type("x5");
    EXPECT_EQ(s.beeps() - before, 2);
    EXPECT_EQ(text("TxtBox"), table);
    s.enter();
    EXPECT_TRUE(s.control("InAmount").hasFocus());
    s.click("Header5");
    before = s.beeps();
    // Enter is refused here like the "7", which makes two beeps, whereas after the calculation it
    // moved the focus on to the amount.
    s.key(13);
    s.type("7");
    EXPECT_EQ(s.beeps() - before, 2);
    EXPECT_EQ(text("Header5"), "  Year     Share    Interest");
}

TEST_F(CalcFrameTest, HelpTogglesOnAndOff) {
    calculate();
    s.click("Help8");
    EXPECT_EQ(s.control("Help8").caption, "Exit &Help");
    EXPECT_FALSE(s.control("Printr").visible);
    EXPECT_FALSE(s.control("Graph").visible);
    EXPECT_EQ(s.control("TxtBox").foreColor, 11);
    EXPECT_TRUE(s.control("TxtBox").hasFocus());
    EXPECT_EQ(text("Header5"), "\r\n Test note.");
    EXPECT_EQ(text("TxtBox"), "Type figures.\r\n" + std::string(35, ' ') + "End");
    EXPECT_TRUE(model().HelpShown);

    // Typing while help is shown keeps the help but still commits the entry.
    s.click("InYears");
    s.type("8");
    s.tab();
    EXPECT_EQ(text("TxtBox"), "Type figures.\r\n" + std::string(35, ' ') + "End");
    EXPECT_EQ(slot(3), money(8));

    s.click("Help8");
    EXPECT_EQ(s.control("Help8").caption, "&Help ");
    EXPECT_TRUE(s.control("Printr").visible);
    EXPECT_TRUE(s.control("Graph").visible);
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(text("Header5"), "");
    EXPECT_FALSE(model().HelpShown);
}

// Leaving help must not leave an entry pending: the next field left would read its shown text
// ("  $100,000.00" reads as 0) and wipe its value, and the next key would not replace the entry.
TEST_F(CalcFrameTest, LeavingHelpKeepsTheFieldsAsTheyAre) {
    s.click("Help8");
    s.click("Help8");
    EXPECT_FALSE(screen().entryPending());
    s.click("InAmount");
    s.tab();
    EXPECT_EQ(slot(1), money(100000));
    EXPECT_EQ(text("InAmount"), "  $100,000.00");
    s.click("InYears");
    s.type("9");
    s.tab();
    EXPECT_EQ(slot(3), money(9)) << "the first key still replaces the entry";
}

TEST_F(CalcFrameTest, CalculateReplacesHelpByResults) {
    s.click("Help8");
    calculate();
    EXPECT_EQ(s.control("Help8").caption, "&Help ");
    EXPECT_TRUE(s.control("Printr").visible);
    EXPECT_TRUE(s.control("Graph").visible);
    EXPECT_EQ(s.control("TxtBox").foreColor, 10);
    EXPECT_FALSE(model().HelpShown);
    EXPECT_EQ(text("TxtBox").substr(0, 4), "   1");
}

TEST(CalcFrameModes, GraphStaysHiddenWhereTheScreenSaysSo) {
    tk::Session s(registerCalcTestForms, "Menu");
    s.app().show(std::make_unique<TestCalc>(TestCalc::kNoGraph));
    s.click("Help8");
    s.click("Help8");
    EXPECT_TRUE(s.control("Printr").visible);
    EXPECT_FALSE(s.control("Graph").visible);
}

TEST_F(CalcFrameTest, TheArithmeticTrapShowsOneMessageAndKeepsTheScreen) {
    s.click("InYears");
    s.type("0");
    s.queueClick("", "Calc1");
    s.queueKey(tk::KeyEnter);  // the message box
    s.run();
    const tk::MessageRecord& m = s.lastMessage();
    EXPECT_EQ(m.text, "Wrong entry, try again");
    EXPECT_EQ(m.title, "Help");
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(text("Header5"), "  Year     Share    Interest");  // put up before the failure
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(model().ItemCount, 0);

    s.click("InYears");
    s.type("2");
    calculate();
    EXPECT_EQ(model().ItemCount, 2);
    EXPECT_EQ(s.messages().size(), 1u);
}

struct GraphCase {
    const char* years;  // "" leaves the screen without a calculation
    const char* text;
    const char* title;
};

TEST_F(CalcFrameTest, GraphNeedsDataWithinThirtyYears) {
    const GraphCase cases[] = {
        {"", "No Data, Calculate", "Help"},
        {"31", "30 Year limit.", "Graph"},
        {"30", "No chart window", "Error"},  // this test installs no graph window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.years);
        if (*c.years) {
            s.click("InYears");
            s.type(c.years);
            calculate();
        }
        s.queueClick("", "Graph");
        s.queueKey(tk::KeyEnter);
        s.run();
        EXPECT_EQ(s.lastMessage().text, c.text);
        EXPECT_EQ(s.lastMessage().title, c.title);
    }
}

// The frame hands the chart window its rows as a chart of the kind the screen calculated.
TEST(CalcFrameGraph, OpensTheChartOfTheRowsOnScreen) {
    std::vector<ChartData> opened;
    tk::Session s(registerCalcTestForms, "TestCalc");
    SetChartWindow([&opened](ChartData chart) { opened.push_back(std::move(chart)); });
    s.click("Calc1");
    s.click("Graph");
    SetChartWindow({});
    ASSERT_EQ(opened.size(), 1u);
    const CalcModel& st = screenOf<TestCalc>(s, "TestCalc").model();
    EXPECT_EQ(opened[0].kind, ChartKind::YearEndValues);
    ASSERT_EQ(opened[0].bars.size(), static_cast<std::size_t>(st.ItemCount));
    for (int i = 1; i <= st.ItemCount; ++i)
        EXPECT_EQ(opened[0].bars[i - 1], static_cast<float>(st.NumTable(i, 4).toDouble()));
    EXPECT_TRUE(s.app().isLoaded("TestCalc"));
    EXPECT_TRUE(s.messages().empty());
}

// What the screen held goes with it: the next opening starts from its Load.
TEST_F(CalcFrameTest, ExitUnloadsAndTheNextOpeningStartsAfresh) {
    s.click("InAmount");
    s.type("5000");
    s.tab();
    calculate();
    s.click("ExitButton");
    EXPECT_FALSE(s.app().isLoaded("TestCalc"));
    s.app().show("TestCalc");
    EXPECT_EQ(slot(1), money(100000));
    EXPECT_EQ(model().ItemCount, 0);
    EXPECT_EQ(model().NumTable(1, 2), Currency{});
    EXPECT_EQ(text("TxtBox"), "");
}

}  // namespace
