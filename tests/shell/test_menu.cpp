// The main menu: start-up, the buttons' requests, About, Printer Lines and Exit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/settings.h"
#include "shell/shared_state.h"
#include "shell/vmenu1.h"
#include "shell/vvaluein.h"
#include "toolkit/session.h"

namespace {

// The colours the start-up sets are what the main menu's golden screen shows.
TEST(Menu, StartUpPrintsPagesOf59Lines) {
    tk::Session s(registerShellForms, "Menu");
    EXPECT_EQ(settings().PrintLinesPerPage, 59);
}

// Both keys are queued before the loop runs: Alt+B opens the message box, which then waits for the
// Enter that closes it.
TEST(Menu, AboutNamesTheProgram) {
    tk::Session s(registerShellForms, "Menu");
    s.queueKey('b', true);
    s.queueKey(tk::KeyEnter);
    s.run();
    const tk::MessageRecord& m = s.lastMessage();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test and the rest of the text may vary.
    EXPECT_EQ(m.text.rfind("Thrivane", 0), 0u) << m.text;
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(m.title, "About");
}

TEST(Menu, ExitProgramEndsTheLoop) {
    tk::Session s(registerShellForms, "Menu");
    EXPECT_FALSE(s.app().quitting());
    s.alt('x');
    EXPECT_TRUE(s.app().quitting());
}

struct RequestCase {
    const char* button;
    char accessKey;
    const char* form;
    int callMode;  // -1: CallMode is left as it was
};

// Several buttons share a screen, such as Savings and SavingComp on CalcInpt, so there only
// CallMode tells the two requests apart.
const RequestCase kRequests[] = {
    {"Savings", 's', "CalcInpt", kRequestSavingsGrowth},
    {"SavingComp", 'v', "CalcInpt", kRequestSavingsComparisons},
    {"Retirement", 'r', "Income", -1},
    {"HowMuch", 'c', "FindComp", kRequestCapitalRequired},
    {"Compound", 'f', "FindComp", kRequestCompoundRate},
    {"LoanPmt", 'p', "CdnMort", kRequestLoanPayments},
    {"Canadian", 'm', "CdnMort", kRequestMortgageTable},
    {"NetWorth", 'n', "DispNet", -1},
    {"Gildbtn", 'g', "GildReader", kRequestInvestmentGuide},
    {"HowTo", 'h', "GildReader", kRequestProgramGuide},
};

// A stand-in screen that remembers the CallMode it was loaded with.
class StandIn : public tk::Form {
  public:
    explicit StandIn(std::string name) : tk::Form(std::move(name), "", 2, 2, 10, 40) {}
    // Reading CallMode during the load checks the order too: a button that set its request after
    // showing the screen would leave the old value recorded here.
    void Form_Load() override { loadedWith = state().CallMode; }
    static inline int loadedWith = -99;
};

// Each button works alike clicked and through its access key.
TEST(Menu, EachButtonSetsItsRequestAndOpensItsScreen) {
    for (const auto& r : kRequests) {
        for (const bool byKey : {false, true}) {
            tk::Session s(
                [&](tk::App& app) {
                    registerShellForms(app);
                    // Registered after the shell's own forms, so that this entry is the one used
                    // for the name.
                    app.registerForm(r.form, [&] { return std::make_unique<StandIn>(r.form); });
                },
                "Menu");
            // A known value for the rows marked -1, where the button must leave it alone and the
            // screen must still see 7.
            state().CallMode = 7;
            StandIn::loadedWith = -99;
            if (byKey)
                s.alt(r.accessKey);
            else
                s.click(r.button);
            SCOPED_TRACE(std::string(r.button) + (byKey ? " by its key" : " clicked"));
            EXPECT_TRUE(s.app().isLoaded(r.form));
            EXPECT_EQ(StandIn::loadedWith, r.callMode == -1 ? 7 : r.callMode);
            EXPECT_TRUE(s.app().isLoaded("Menu"));
            EXPECT_TRUE(s.messages().empty());
        }
    }
}

TEST(Menu, NetWorthMakesItsTablesAnew) {
    tk::Session s(registerShellForms, "Menu");
    // One column and a marked cell, so that a table merely kept or cleared in place would show:
    // the button must leave 31 by 3 with cell (5, 1) empty.
    state().NetLines.redim(31, 1);
    state().NetLines(5, 1) = "old";
    s.queueClick("", "NetWorth");
    s.queueKey(tk::KeyEnter);
    s.run();
    EXPECT_EQ(state().ReportText.rows(), 3);
    EXPECT_EQ(state().NetLines.rows(), 31);
    EXPECT_EQ(state().NetLines.cols(), 3);
    EXPECT_EQ(state().NetLines(5, 1), "");
}

// The fund menu takes the menu's place, and bringing the menu back runs its start-up again.
class FundMenuStandIn : public tk::Form {
  public:
    FundMenuStandIn() : tk::Form("FundMenu", "", 0, 0, 25, 80) {
        addButton("ExitBack", 22, 2, 1, 14, "E&xit").onClick = [this] {
            // The menu is shown before this form unloads, so a form is loaded throughout the
            // change.
            tk::app().show("Menu");
            unload();
        };
    }
};

TEST(Menu, InvestmentManagerReplacesTheMenuAndTheMenuComesBackWith59Lines) {
    tk::Session s(
        [](tk::App& app) {
            registerShellForms(app);
            app.registerForm("FundMenu", [] { return std::make_unique<FundMenuStandIn>(); });
        },
        "Menu");
    settings().PrintLinesPerPage = 40;
    s.click("Manager");
    EXPECT_TRUE(s.app().isLoaded("FundMenu"));
    EXPECT_FALSE(s.app().isLoaded("Menu"));
    s.click("ExitBack");
    EXPECT_TRUE(s.app().isLoaded("Menu"));
    EXPECT_FALSE(s.app().isLoaded("FundMenu"));
    EXPECT_EQ(settings().PrintLinesPerPage, 59);
}

TEST(Menu, InvestmentManagerThatCannotOpenKeepsTheMenu) {
    tk::Session s(registerShellForms, "Menu");
    s.queueClick("", "Manager");
    s.queueKey(tk::KeyEnter);
    s.run();
    EXPECT_TRUE(s.app().isLoaded("Menu"));
    EXPECT_EQ(s.lastMessage().title, "Error");
}

struct LinesCase {
    const char* typed;
    bool ok;  // OK, else Cancel
    int expected;
};

TEST(Menu, PrinterLinesSetsThePageLength) {
    const LinesCase cases[] = {
        {"66", true, 66},       {"62.5", true, 62},  {"63.5", true, 64},   {"70", false, 59},
        {"", true, 59},         {"0", true, 59},     {".4", true, 59},     {"1", true, 1},
        {"32767", true, 32767}, {"40000", true, 59}, {"12.3.4", true, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tk::Session s(registerShellForms, "Menu");
        s.queueKey('l', true);
        s.queueKeys(c.typed);
        if (c.ok) {
            s.queueKey(tk::KeyEnter);  // to OK
            s.queueKey(tk::KeyEnter);  // presses it
        } else {
            s.queueKey('c', true);
        }
        s.run();
        EXPECT_EQ(settings().PrintLinesPerPage, c.expected);
        EXPECT_FALSE(s.app().isLoaded("InCurVal"));
    }
}

}  // namespace
