// The main menu: layout, start-up, the buttons' requests, About, Printer Lines and Exit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/shared_state.h"
#include "shell/toolkit/session.h"
#include "shell/vmenu1.h"

namespace {

struct MenuButton {
    const char* name;
    int row;
    int col;
    const char* caption;
    char accessKey;
};

const MenuButton kButtons[] = {
    {"Savings", 1, 5, "Planning your &Savings", 's'},
    {"Retirement", 4, 5, "Planning your &Retirement", 'r'},
    {"SavingComp", 7, 5, "Sa&vings Comparisons", 'v'},
    {"HowMuch", 10, 5, "Amount of &Capital Required", 'c'},
    {"Compound", 13, 5, "&Find Annual Compound Growth", 'f'},
    {"LoanPmt", 16, 5, "&Payment on a Loan", 'p'},
    {"Canadian", 19, 5, "&Mortgages", 'm'},
    {"Manager", 1, 40, "&Investment Manager", 'i'},
    {"NetWorth", 4, 40, "&Net Worth", 'n'},
    {"Gildbtn", 7, 40, "How to &Gildmore", 'g'},
    {"HowTo", 10, 40, "&How to use the Programs", 'h'},
    {"About", 13, 40, "A&bout...", 'b'},
    {"setlines", 16, 40, "Printer &Lines", 'l'},
    {"ExitButten", 19, 40, "E&xit Program ", 'x'},
};

std::string withoutAmpersand(std::string caption) {
    caption.erase(caption.find('&'), 1);
    return caption;
}

TEST(Menu, ButtonsStandWhereTheyBelongWithTheirCaptionsAndKeys) {
    tk::Session s(registerShellForms, "Menu");
    const tk::Form& menu = s.app().form("Menu");
    EXPECT_EQ(menu.caption, "Thrivane ");
    EXPECT_EQ(menu.top, 0);
    EXPECT_EQ(menu.height, 25);
    EXPECT_EQ(menu.width, 80);
    EXPECT_NE(s.row(0).find("Thrivane"), std::string::npos);
    for (const auto& b : kButtons) {
        const tk::Control& c = s.control(b.name);
        EXPECT_EQ(c.caption, b.caption) << b.name;
        EXPECT_EQ(c.accessKey(), b.accessKey) << b.name;
        EXPECT_EQ(c.row, b.row) << b.name;
        EXPECT_EQ(c.col, b.col) << b.name;
        EXPECT_EQ(c.height, 3) << b.name;
        EXPECT_EQ(c.width, 32) << b.name;
        // The caption is drawn inside the button's three screen rows (below the border).
        const std::string label = withoutAmpersand(b.caption);
        bool seen = false;
        for (int r = b.row + 1; r <= b.row + 3; ++r) {
            const auto at = s.row(r).find(label);
            seen = seen || (at != std::string::npos && static_cast<int>(at) > b.col &&
                            static_cast<int>(at + label.size()) <= b.col + 33);
        }
        EXPECT_TRUE(seen) << b.name << "\n" << s.screenText();
    }
}

TEST(Menu, StartUpSetsTheDesktopAndThePageLength) {
    tk::Session s(registerShellForms, "Menu");
    EXPECT_EQ(s.app().desktopSetting(16), 12);
    EXPECT_EQ(s.app().desktopSetting(17), 0);
    EXPECT_EQ(s.app().desktopSetting(0), 12);
    EXPECT_EQ(s.app().desktopSetting(3), 0);
    EXPECT_EQ(state().PrintLinesPerPage, 59);
}

TEST(Menu, AboutNamesTheProgram) {
    tk::Session s(registerShellForms, "Menu");
    s.queueKey('b', true);
    s.queueKey(tk::KeyEnter);
    s.run();
    const tk::MessageRecord& m = s.lastMessage();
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
    const char* form;
    int callMode;  // -1: CallMode is left as it was
};

const RequestCase kRequests[] = {
    {"Savings", "CalcInpt", 1}, {"SavingComp", "CalcInpt", 2}, {"Retirement", "Income", -1},
    {"HowMuch", "FindComp", 2}, {"Compound", "FindComp", 1},   {"LoanPmt", "CdnMort", 2},
    {"Canadian", "CdnMort", 1}, {"NetWorth", "DispNet", -1},   {"Gildbtn", "GildReader", 5},
    {"HowTo", "GildReader", 6},
};

// A stand-in screen that remembers the CallMode it was loaded with.
class StandIn : public tk::Form {
  public:
    explicit StandIn(std::string name) : tk::Form(std::move(name), "", 2, 2, 10, 40) {}
    void Form_Load() override { loadedWith = state().CallMode; }
    static inline int loadedWith = -99;
};

TEST(Menu, EachButtonSetsItsRequestAndOpensItsScreen) {
    for (const auto& r : kRequests) {
        tk::Session s(
            [&](tk::App& app) {
                registerShellForms(app);
                app.registerForm(r.form, [&] { return std::make_unique<StandIn>(r.form); });
            },
            "Menu");
        state().CallMode = 7;
        s.click(r.button);
        EXPECT_TRUE(s.app().isLoaded(r.form)) << r.button;
        EXPECT_EQ(StandIn::loadedWith, r.callMode == -1 ? 7 : r.callMode) << r.button;
        EXPECT_TRUE(s.app().isLoaded("Menu")) << r.button;
        EXPECT_TRUE(s.messages().empty()) << r.button;
    }
}

TEST(Menu, NetWorthMakesItsTablesAnew) {
    tk::Session s(registerShellForms, "Menu");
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
    state().PrintLinesPerPage = 40;
    s.click("Manager");
    EXPECT_TRUE(s.app().isLoaded("FundMenu"));
    EXPECT_FALSE(s.app().isLoaded("Menu"));
    s.click("ExitBack");
    EXPECT_TRUE(s.app().isLoaded("Menu"));
    EXPECT_FALSE(s.app().isLoaded("FundMenu"));
    EXPECT_EQ(state().PrintLinesPerPage, 59);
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
        EXPECT_EQ(state().PrintLinesPerPage, c.expected) << c.typed;
        EXPECT_EQ(state().CallMode, 4) << c.typed;
        EXPECT_EQ(state().ReplyText, "") << c.typed;
        EXPECT_FALSE(s.app().isLoaded("InCurVal")) << c.typed;
    }
}

}  // namespace
