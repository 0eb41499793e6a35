// Ctrl+E on the calculator screens, driven from the main menu: the file written holds the
// table on screen figure for figure (the whole loan, not only its group of twelve months),
// and where no table of the current inputs is shown nothing is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/forms.h"
#include "calculators/growth_screen_support.h"
#include "shell/settings.h"
#include "support/export_support.h"

namespace {

using exporttest::bodyRows;
using exporttest::shownRows;
using Fields = std::vector<std::string>;

class TableExport : public ::testing::Test {
  protected:
    void SetUp() override { start(); }
    void TearDown() override {
        session_.reset();
        resetState();
    }
    // A fresh run of the program at the main menu.
    void start() {
        session_.reset();
        session_ = std::make_unique<tk::Session>(registerAllForms, "Menu");
    }
    tk::Session& s() { return *session_; }

    // Opens the screen from the menu, types the fields given and clicks Calculate.
    void calculate(const char* menuButton,
                   std::initializer_list<std::pair<const char*, const char*>> fields = {}) {
        s().click(menuButton);
        for (const auto& [field, typed] : fields) enterField(s(), field, typed);
        clickCalculate();
    }
    void clickCalculate() {
        for (const char* name : {"Calc", "Calc1", "Calc3"})
            if (s().app().topForm()->find(name)) s().click(name);
    }
    std::string resultText() { return s().control("TxtBox").text(); }
    // Ctrl+E, answering the message it shows; that message.
    const tk::MessageRecord& exportRefused() {
        const std::size_t before = s().messages().size();
        s().queueKey(tk::KeyEnter);
        s().key(tk::KeyCtrlE);
        EXPECT_EQ(s().messages().size(), before + 1);
        return s().lastMessage();
    }

    exporttest::WorkDir dir;

  private:
    std::unique_ptr<tk::Session> session_;
};

struct YearTableCase {
    const char* menuButton;
    const char* fileName;
    Fields header;
    std::size_t rows;  // table rows, without the totals
};

TEST_F(TableExport, YearTablesHoldEveryFigureOfTheScreen) {
    const Fields growth = {"Year", "Annual Investment", "Interest/Growth", "Current Value"};
    const YearTableCase cases[] = {
        {"HowMuch", "CAPITAL.CSV", growth, 25},
        {"Savings", "SAVINGS.CSV", growth, 25},
        {"Retirement",
         "INCOME.CSV",
         {"Year", "Interest/Growth", "Annual Income", "Current Value"},
         20},
        {"Canadian",
         "MORTGAGE.CSV",
         {"Year", "Interest Payment", "Principal Payment", "Outstanding Balance"},
         25},
    };
    for (const YearTableCase& c : cases) {
        SCOPED_TRACE(c.menuButton);
        start();
        calculate(c.menuButton);
        exporttest::exportOffered(s());
        EXPECT_EQ(s().lastMessage().text,
                  std::to_string(c.rows + 1) + " rows written to " + c.fileName);
        EXPECT_EQ(s().lastMessage().kind, 64);
        EXPECT_EQ(s().lastMessage().title, "Export");

        const csvtest::Rows file = dir.rows(c.fileName);
        ASSERT_EQ(file.size(), c.rows + 2);
        EXPECT_EQ(file[0], c.header);
        EXPECT_EQ(file.back()[0], "Total");
        EXPECT_EQ(bodyRows(file), shownRows(resultText()));
    }
}

// The defaults of the capital required screen, whose totals are single precision sums.
TEST_F(TableExport, CapitalRequiredTotals) {
    calculate("HowMuch");
    exporttest::exportOffered(s());
    const csvtest::Rows file = dir.rows("CAPITAL.CSV");
    ASSERT_EQ(file.size(), 27u);
    EXPECT_EQ(file[1][0], "1");
    EXPECT_EQ(file[25][0], "25");
    EXPECT_EQ(file.back(), (Fields{"Total", "4414.02", "95585.98", "100000.00"}));
}

// A loan of 30 months is shown in groups of 12, 12 and 6; the file holds all 30 whichever
// group is on screen, with the totals of the whole loan.
TEST_F(TableExport, TheWholeLoanWhateverGroupIsOnScreen) {
    calculate("LoanPmt", {{"InTerm", "30"}});
    ASSERT_EQ(s().control("Help4").caption, "&Next");
    exporttest::exportOffered(s());
    EXPECT_EQ(s().lastMessage().text, "31 rows written to LOAN.CSV");
    const csvtest::Rows file = dir.rows("LOAN.CSV");
    ASSERT_EQ(file.size(), 32u);
    EXPECT_EQ(file[0],
              (Fields{"Month", "Interest Payment", "Principal Payment", "Outstanding Balance"}));

    // What the screen shows, group after group.
    csvtest::Rows shown;
    for (int group = 0; group < 3; ++group) {
        csvtest::Rows rows = shownRows(resultText());
        ASSERT_FALSE(rows.empty());
        if (group < 2) {
            rows.pop_back();  // the totals so far
            s().click("Help4");
        }
        shown.insert(shown.end(), rows.begin(), rows.end());
    }
    EXPECT_EQ(s().control("Help4").caption, "&Help ");
    EXPECT_EQ(bodyRows(file), shown);
    EXPECT_EQ(file[30][3], "0.00");

    // With the last group on screen the file is the same.
    std::remove("LOAN.CSV");
    exporttest::exportOffered(s());
    EXPECT_EQ(dir.rows("LOAN.CSV"), file);
}

// With an extra each month the file ends, as the table does, with the row of the payoff; the
// line under the totals is the screen's alone.
TEST_F(TableExport, AnExtraEachMonthExportsTheRowsShown) {
    struct Case {
        const char* menuButton;
        std::vector<std::pair<const char*, const char*>> fields;
        const char* fileName;
        std::size_t rows;
        const char* totalInterest;
    };
    const Case cases[] = {
        {"LoanPmt",
         {{"InPrincipal", "15000"}, {"InRate", "8"}, {"InTerm", "60"}, {"InExtra", "100"}},
         "LOAN.CSV",
         43,
         "2290.50"},
        {"Canadian",
         {{"InPrincipal", "200000"}, {"InRate", "6"}, {"InTerm", "30"}, {"InExtra", "200"}},
         "MORTGAGE.CSV",
         21,
         "151875.88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuButton);
        start();
        s().click(c.menuButton);
        for (const auto& [field, typed] : c.fields) enterField(s(), field, typed);
        clickCalculate();
        csvtest::Rows shown;
        while (true) {
            csvtest::Rows rows = shownRows(resultText());
            ASSERT_FALSE(rows.empty());
            if (s().control("Help4").caption != "&Next") {
                shown.insert(shown.end(), rows.begin(), rows.end());
                break;
            }
            rows.pop_back();  // the totals so far
            shown.insert(shown.end(), rows.begin(), rows.end());
            s().click("Help4");
        }
        exporttest::exportOffered(s());
        EXPECT_EQ(s().lastMessage().text,
                  std::to_string(c.rows + 1) + " rows written to " + c.fileName);
        const csvtest::Rows file = dir.rows(c.fileName);
        ASSERT_EQ(file.size(), c.rows + 2);
        EXPECT_EQ(bodyRows(file), shown);
        EXPECT_EQ(file[c.rows][3], "0.00");
        EXPECT_EQ(file.back()[1], c.totalInterest);
        std::remove(c.fileName);
    }
}

// The comparison lists: one row per Calculate, names with a comma or a quote kept whole,
// percents as their numbers with the decimals shown.
TEST_F(TableExport, CompoundGrowthComparisonList) {
    s().click("Compound");
    const std::pair<const char*, const char*> plans[] = {{"", "5"}, {"Smith, \"Big\" Fund", "6"}};
    for (const auto& [name, years] : plans) {
        enterField(s(), "InCost", "1000");
        enterField(s(), "InValNow", "2000");
        enterField(s(), "InTerm", years);
        if (*name) {
            s().click("NamInv");
            s().type(name);
        }
        s().click("Calc1");
    }
    exporttest::exportOffered(s());
    EXPECT_EQ(s().lastMessage().text, "2 rows written to COMPOUND.CSV");
    const csvtest::Rows file = dir.rows("COMPOUND.CSV");
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[0], (Fields{"Investment Name", "Term in Years", "Cost of Investment",
                               "Current or Future Value", "Compounded at Annual Rate(%)",
                               "Total Gain/Loss(%)"}));
    EXPECT_EQ(file[1], (Fields{"", "5", "1000.00", "2000.00", "14.8698", "100.0000"}));
    EXPECT_EQ(file[2][0], "Smith, \"Big\" Fund");
    // The figures as the list shows them; its name lines are text, not figures.
    csvtest::Rows figures;
    for (std::size_t r = 1; r < file.size(); ++r)
        figures.emplace_back(file[r].begin() + 1, file[r].end());
    EXPECT_EQ(figures, shownRows(resultText()));
}

TEST_F(TableExport, SavingsComparisonList) {
    calculate("SavingComp", {{"InInvest", "500"}, {"InRate", "10"}, {"InTerm", "3"}});
    for (const auto& [field, typed] : {std::pair{"InLumpInv", "30000"},
                                       {"InInvest", "0"},
                                       {"InRate", "0"},
                                       {"InTerm", "25"},
                                       {"inInflatRate", "5"}})
        enterField(s(), field, typed);
    s().click("Calc");
    exporttest::exportOffered(s());
    const csvtest::Rows file = dir.rows("SAVECOMP.CSV");
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[0],
              (Fields{"Time Years", "First Year", "Each Year After First", "Interest/Growth(%)",
                      "Inflation Rate(%)", "Total Invested", "Current Value"}));
    EXPECT_EQ(file[1], (Fields{"3", "1000.00", "500.00", "10.00", "0.00", "2000.00", "2486.00"}));
    EXPECT_EQ(file[2], (Fields{"25", "30000.00", "0.00", "5.00", "5.00", "30000.00", "101590.65"}));
    EXPECT_EQ(bodyRows(file), shownRows(resultText()));
}

// Before Calculate, while help is shown over a table, after an entry and after a refusal,
// Ctrl+E says so and writes nothing.
TEST_F(TableExport, NoTableOfTheCurrentInputsNoFile) {
    struct Case {
        const char* menuButton;
        const char* field;  // typed into after a Calculate
        const char* helpButton;
    };
    const Case cases[] = {
        {"HowMuch", "InCost", "Help8"},    {"Compound", "InTerm", "Help8"},
        {"Savings", "InRate", "Help1"},    {"SavingComp", "InTerm", "Help1"},
        {"Retirement", "InRate", "Help2"}, {"Canadian", "InPrincipal", "Help4"},
        {"LoanPmt", "InTerm", "Help4"},
    };
    const auto expectNoData = [this](const char* when) {
        const tk::MessageRecord& shown = exportRefused();
        EXPECT_EQ(shown.text, "No Data, Calculate") << when;
        EXPECT_EQ(shown.kind, 0) << when;
        EXPECT_EQ(shown.title, "Help") << when;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuButton);
        start();
        s().click(c.menuButton);
        expectNoData("before Calculate");
        if (std::string(c.menuButton) == "Compound") {
            for (const auto& [field, typed] :
                 {std::pair{"InCost", "1000"}, {"InValNow", "2000"}, {"InTerm", "5"}})
                enterField(s(), field, typed);
        }
        clickCalculate();
        s().click(c.helpButton);
        expectNoData("with help shown");
        s().click(c.helpButton);
        clickCalculate();
        enterField(s(), c.field, "7");
        expectNoData("after an entry");
    }
    start();
    s().click("Canadian");
    enterField(s(), "InTerm", "60");
    s().queueKey(tk::KeyEnter);
    s().click("Calc3");
    EXPECT_EQ(s().lastMessage().text, "Wrong entry, 50 Years limit.");
    expectNoData("after a refusal");
    EXPECT_TRUE(dir.files().empty());
}

// The export flow on a real screen: Cancel, the question before a file is replaced, and a
// place that cannot be written.
TEST_F(TableExport, CancelReplaceAndAnUnwritablePlace) {
    calculate("Canadian");
    s().queueClick("NamInput", "NAcept");
    s().key(tk::KeyCtrlE);
    EXPECT_TRUE(dir.files().empty());
    EXPECT_TRUE(s().messages().empty());

    dir.write("MORTGAGE.CSV", "old\r\n");
    s().queueClick("NamInput", "Acept");
    s().queueKeys("n");
    s().key(tk::KeyCtrlE);
    EXPECT_EQ(s().lastMessage().text, "File exists. Replace it?");
    EXPECT_EQ(dir.read("MORTGAGE.CSV"), "old\r\n");

    s().queueClick("NamInput", "Acept");
    s().queueKeys("y");
    s().queueKey(tk::KeyEnter);
    s().key(tk::KeyCtrlE);
    EXPECT_EQ(s().lastMessage().text, "26 rows written to MORTGAGE.CSV");
    EXPECT_EQ(dir.rows("MORTGAGE.CSV").size(), 27u);

    // A directory no user may write in, root included.
    for (int i = 0; i < 12; ++i) s().queueKey(tk::KeyBackspace);
    s().queueKeys("/sys/MORTGAGE.CSV");
    s().queueClick("NamInput", "Acept");
    s().queueKey(tk::KeyEnter);
    s().key(tk::KeyCtrlE);
    EXPECT_EQ(s().lastMessage().title, "Export Error");
    EXPECT_EQ(s().lastMessage().text.rfind("/sys/MORTGAGE.CSV was not written.\r\n", 0), 0u)
        << s().lastMessage().text;
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"MORTGAGE.CSV"}));
    // The screen goes on as it was.
    EXPECT_TRUE(s().app().isLoaded("CdnMort"));
    EXPECT_EQ(shownRows(resultText()).size(), 26u);
}

// Another program's reader: Python's csv module reads the same table, UTF-8 text included.
TEST_F(TableExport, PythonsCsvModuleReadsTheFile) {
    if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    s().click("Compound");
    for (const auto& [field, typed] :
         {std::pair{"InCost", "1000"}, {"InValNow", "2000"}, {"InTerm", "5"}})
        enterField(s(), field, typed);
    s().click("NamInv");
    s().type("Caf\x82, \"Big\"");
    s().click("Calc1");
    exporttest::exportOffered(s());
    dir.write("read.py",
              "import csv, sys\n"
              "with open('COMPOUND.CSV', newline='', encoding='utf-8') as f:\n"
              "    for row in csv.reader(f, strict=True):\n"
              "        sys.stdout.write('|'.join(row) + '\\n')\n");
    FILE* pipe = popen("python3 read.py", "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ASSERT_EQ(pclose(pipe), 0);
    std::string expected;
    for (const Fields& row : dir.rows("COMPOUND.CSV")) {
        for (std::size_t i = 0; i < row.size(); ++i) expected += (i ? "|" : "") + row[i];
        expected += "\n";
    }
    EXPECT_EQ(out, expected);
    EXPECT_NE(out.find("Caf\xC3\xA9, \"Big\"|5|1000.00|2000.00|14.8698|100.0000\n"),
              std::string::npos)
        << out;
}

}  // namespace
