// Calcyear on screen: the deposits worksheet over the savings screen, its options, rounding,
// Insert into the savings amounts, the refused huge amounts and the total kept after Exit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/forms.h"
#include "calculators/growth_screen_support.h"
#include "calculators/vcalsmal.h"
#include "calculators/vsaveing.h"
#include "shell/settings.h"
#include "support/screen_model.h"

namespace {

class CalcyearScreen : public ::testing::Test {
  protected:
    // The savings screen from the menu, with the worksheet shown modeless over it so that a
    // test can look at it between steps.
    void SetUp() override {
        s.click("Savings");
        showSheet();
    }
    // As the savings screen's One Year makes it, but modeless.
    void showSheet() {
        auto& savings = dynamic_cast<CalcInpt&>(s.app().form("CalcInpt"));
        s.app().show(std::make_unique<Calcyear>(
            YearSheetHandOff{settings().YearAmount,
                             [&savings](Currency amount) { savings.InsertYearAmount(amount); }}));
    }
    void deposits(const char* amount, const char* rate) {
        enterField(s, "inDeposit", amount);
        enterField(s, "inRate", rate);
    }
    std::string shown() { return s.control("ResultAnt").caption; }
    tk::Control& savings(const char* name) { return s.control("CalcInpt", name, -1); }
    const Calcyear& sheet() { return screenOf<Calcyear>(s, "Calcyear"); }
    // The worksheet's slots 6 and 7; the savings screen's for the amounts Insert writes.
    Currency slot(int i) {
        return i >= 6 ? sheet().inputValues()(i)
                      : screenOf<CalcInpt>(s, "CalcInpt").inputValues()(i);
    }
    Currency total() { return sheet().yearAmount(); }

    tk::Session s{registerAllForms, "Menu"};
};

TEST_F(CalcyearScreen, TotalsAYearOfDepositsAndRecalculatesOnEachOption) {
    deposits("100", "12");
    EXPECT_EQ(s.control("inDeposit").text(), "    $100.00");
    EXPECT_EQ(s.control("inRate").text(), "      12.00%");
    EXPECT_EQ(slot(6), money(100));
    EXPECT_EQ(slot(7), money(12));
    s.click("Calc");
    struct Step {
        const char* option;  // clicked before reading; nullptr: the Calculate above
        const char* total;
        double amount;
    };
    const Step steps[] = {
        {nullptr, "   $1,278.00", 1278},  // 1,200 deposited and 78.00 interest
        {"Option2", "     $430.00", 430},
        {"Option3", "     $218.00", 218},
        {"Option1", "   $1,278.00", 1278},
    };
    for (const Step& st : steps) {
        if (st.option) s.click(st.option);
        SCOPED_TRACE(st.option ? st.option : "Calc");
        EXPECT_EQ(shown(), st.total);
        EXPECT_EQ(total(), money(st.amount));
    }
}

TEST_F(CalcyearScreen, HalfACentRoundsUp) {
    deposits("250", "7.5");  // 3,000 and 121.875 interest
    s.click("Calc");
    EXPECT_EQ(shown(), "   $3,121.88");
    EXPECT_EQ(total(), money(3121.88));
}

TEST_F(CalcyearScreen, ANewEntryEmptiesTheFieldAndTheTotal) {
    deposits("100", "12");
    s.click("Calc");
    s.click("inRate");
    s.type("6");
    EXPECT_EQ(s.control("inRate").text(), "6");
    EXPECT_EQ(shown(), "");
    s.click("Option2");  // leaving the field commits 6 before the option recalculates
    EXPECT_EQ(slot(7), money(6));
    EXPECT_EQ(shown(), "     $415.00");  // 400 and 15.00 interest
}

TEST_F(CalcyearScreen, EnterMovesToTheRateAndOnToCalculate) {
    s.click("inDeposit");
    s.type("100");
    s.enter();
    EXPECT_TRUE(s.control("inRate").hasFocus());
    s.type("12");
    s.enter();
    EXPECT_TRUE(s.control("Calc").hasFocus());
    EXPECT_EQ(slot(7), money(12));
    EXPECT_EQ(shown(), "") << "Enter only moves the focus";
}

TEST_F(CalcyearScreen, InsertWritesBothSavingsAmounts) {
    deposits("100", "12");
    s.click("Calc");
    s.click("InsertSav");
    EXPECT_TRUE(s.app().isLoaded("Calcyear")) << "the worksheet stays open";
    EXPECT_EQ(slot(1), money(1278));
    EXPECT_EQ(slot(2), money(1278));
    EXPECT_EQ(savings("InLumpInv").text(), "  $1,278.00");
    EXPECT_EQ(savings("InInvest").text(), "  $1,278.00");

    // Insert leaves no entry pending: a field passed through keeps its value.
    s.click("inDeposit");
    s.tab();
    EXPECT_EQ(slot(6), money(100));
    EXPECT_EQ(s.control("inDeposit").text(), "    $100.00");

    // A rate of zero leaves nothing to insert.
    enterField(s, "inRate", "0");
    s.click("Calc");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(total(), Currency{});
    s.click("InsertSav");
    EXPECT_EQ(slot(1), Currency{});
    EXPECT_EQ(savings("InLumpInv").text(), "       $.00");
    EXPECT_EQ(savings("InInvest").text(), "       $.00");
}

TEST_F(CalcyearScreen, ATotalBeyondCurrencyIsRefused) {
    deposits("90000000000000", "1");
    clickAnswered(s, "Calc");
    EXPECT_EQ(s.lastMessage().text, "Wrong entry, try again");
    EXPECT_EQ(s.lastMessage().title, "Help");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(total(), Currency{});
    deposits("100", "12");  // the worksheet goes on
    s.click("Calc");
    EXPECT_EQ(shown(), "   $1,278.00");
}

TEST_F(CalcyearScreen, TheTotalOutlivesExitButTheEntriesDoNot) {
    deposits("100", "12");
    s.click("Option2");
    s.click("ExitBut");
    EXPECT_FALSE(s.app().isLoaded("Calcyear"));

    showSheet();
    EXPECT_EQ(slot(6), Currency{});
    EXPECT_EQ(slot(7), Currency{});
    EXPECT_EQ(s.control("inDeposit").text(), "");
    EXPECT_EQ(s.control("inRate").text(), "");
    EXPECT_EQ(s.control("Option1").value(), tk::True);
    EXPECT_EQ(shown(), "");
    s.click("InsertSav");
    EXPECT_EQ(savings("InLumpInv").text(), "    $430.00");
    EXPECT_EQ(slot(2), money(430));

    // It outlives the savings screen too.
    s.click("ExitBut");
    s.click("ExitButton");
    s.click("Savings");
    showSheet();
    s.click("InsertSav");
    EXPECT_EQ(savings("InInvest").text(), "    $430.00");
}

// The way a person gets there: One Year on the savings screen, the worksheet modal.
TEST(CalcyearFromSavings, OneYearInsertsTheTotalAndReturnsToCalculate) {
    tk::Session s{registerAllForms, "Menu"};
    s.click("Savings");
    s.click("Calc");
    ASSERT_NE(s.control("TxtBox").text(), "");
    s.queueClick("Calcyear", "inDeposit");
    s.queueKeys("100");
    s.queueClick("Calcyear", "inRate");
    s.queueKeys("12");
    s.queueClick("Calcyear", "Option2");
    s.queueClick("Calcyear", "InsertSav");
    s.queueClick("Calcyear", "ExitBut");
    const int before = s.beeps();
    s.click("SavYear");
    EXPECT_FALSE(s.app().isLoaded("Calcyear"));
    EXPECT_EQ(s.beeps() - before, 1);
    EXPECT_TRUE(s.control("Calc").hasFocus());
    EXPECT_FALSE(screenOf<CalcInpt>(s, "CalcInpt").entryPending());
    EXPECT_EQ(s.control("InLumpInv").text(), "    $430.00");
    EXPECT_EQ(s.control("InInvest").text(), "    $430.00");
    // The table of the old amounts is gone, and nothing answers for it.
    EXPECT_EQ(s.control("TxtBox").text(), "");
    EXPECT_EQ(s.control("Header1").text(), "");
    for (const char* command : {"Graph", "Prt"}) {
        clickAnswered(s, command);
        EXPECT_EQ(s.lastMessage().text, "No Data, Calculate") << command;
    }
    s.queueKey(tk::KeyEnter);
    s.key(tk::KeyCtrlE);
    EXPECT_EQ(s.lastMessage().text, "No Data, Calculate") << "Ctrl+E";
    EXPECT_TRUE(s.printed().empty());

    s.click("Calc");
    const std::vector<std::string> lines = splitLines(s.control("TxtBox").text());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "   1" + blanks(10) + "       430.00" + blanks(11) + "        86.00" +
                            blanks(11) + "       516.00");
}

}  // namespace
