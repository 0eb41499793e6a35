// Graph and To Printer on every calculator with a year table: they draw and print only the table
// of the inputs on screen. Before any Calculate, after an entry and after a refused or failed
// Calculate they answer "No Data, Calculate", and nothing is printed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/forms.h"
#include "calculators/growth_screen_support.h"
#include "shell/calcframe.h"

namespace {

struct TableScreen {
    const char* menuButton;
    const char* calculate;
    const char* graph;
    const char* print;  // nullptr: the report recalculates, so its rows are always current
    const char* field;  // an ordinary entry, then one the calculation refuses or fails on
    const char* entry;
    const char* refusedField;
    const char* refused;
};

const TableScreen kScreens[] = {
    {"HowMuch", "Calc1", "Graph", "Printr", "InTerm", "10", "InTerm", "101"},
    {"Savings", "Calc", "Graph", "Prt", "InRate", "10", "InTerm", "101"},
    {"SavingComp", "Calc", "Graph", nullptr, "InRate", "10", "InTerm", "101"},
    {"Retirement", "Calc", "Graph", nullptr, "InRate", "12", "InTerm", "101"},
    {"Canadian", "Calc3", "Graph", "Ptr3", "InRate", "8", "InTerm", "51"},
    {"LoanPmt", "Calc3", "Graph", "Ptr3", "InRate", "8", "InTerm", "481"},
    // The payment is worked out, then the interest leaves the Currency range.
    {"Canadian", "Calc3", "Graph", "Ptr3", "InRate", "8", "InPrincipal", "900000000000000"},
};

// The screen and the entry refused, in a test's name and in its failures.
std::string caseName(const TableScreen& c) {
    return std::string(c.menuButton) + "_" + c.refusedField;
}

void PrintTo(const TableScreen& c, std::ostream* out) {
    *out << caseName(c) << " " << c.refused;
}

class StaleTables : public ::testing::TestWithParam<TableScreen> {
  protected:
    void SetUp() override { s.click(GetParam().menuButton); }

    // Both commands answer with the message and print nothing.
    void expectNoData(const char* when) {
        const TableScreen& c = GetParam();
        for (const char* command : {c.graph, c.print}) {
            if (!command) continue;
            SCOPED_TRACE(std::string(command) + " " + when);
            clickAnswered(s, command);
            EXPECT_EQ(s.lastMessage().text, "No Data, Calculate");
            EXPECT_EQ(s.lastMessage().title, "Help");
            EXPECT_EQ(s.lastMessage().kind, tk::MbOk);
            EXPECT_TRUE(s.printed().empty());
            EXPECT_NE(s.app().topForm()->name(), "Fundgraph");
        }
    }
    void calculate() {
        s.click(GetParam().calculate);
        const auto& screen = dynamic_cast<const CalcFrame&>(*s.app().topForm());
        ASSERT_GT(screen.model().ItemCount, 0) << "a table on screen";
    }

    tk::Session s{registerAllForms, "Menu"};
};

TEST_P(StaleTables, OnlyTheTableOfTheShownInputsIsDrawnOrPrinted) {
    const TableScreen& c = GetParam();
    expectNoData("before any Calculate");

    calculate();
    enterField(s, c.field, c.entry);
    expectNoData("after an entry");

    calculate();
    enterField(s, c.refusedField, c.refused);
    s.queueKey(tk::KeyEnter);
    s.click(c.calculate);
    expectNoData("after a refused Calculate");

    // And the screen goes on: a sound Calculate can be drawn again.
    enterField(s, c.refusedField, "10");
    calculate();
    s.click(c.graph);
    EXPECT_EQ(s.app().topForm()->name(), "Fundgraph");
}

INSTANTIATE_TEST_SUITE_P(EveryTable, StaleTables, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<TableScreen>& info) {
                             return caseName(info.param);
                         });

}  // namespace
