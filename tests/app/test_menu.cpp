// The main menu: start-up, the screens its buttons open, About, Printer Lines and Exit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/forms.h"
#include "app/vmenu1.h"
#include "calculators/compound.h"
#include "calculators/income.h"
#include "calculators/loans.h"
#include "calculators/savings.h"
#include "shell/settings.h"
#include "toolkit/session.h"

namespace {

// The colours the start-up sets are what the main menu's golden screen shows.
TEST(Menu, StartUpPrintsPagesOf59Lines) {
    tk::Session s(registerMenu, "Menu");
    EXPECT_EQ(settings().PrintLinesPerPage, 59);
}

TEST(Menu, AboutNamesTheProgram) {
    tk::Session s(registerMenu, "Menu");
    s.queueKey('b', true);
    s.queueKey(tk::KeyEnter);
    s.run();
    const tk::MessageRecord& m = s.lastMessage();
    EXPECT_EQ(m.text.rfind("Thrivane", 0), 0u) << m.text;
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(m.title, "About");
}

TEST(Menu, ExitProgramEndsTheLoop) {
    tk::Session s(registerMenu, "Menu");
    EXPECT_FALSE(s.app().quitting());
    s.alt('x');
    EXPECT_TRUE(s.app().quitting());
}

struct RequestCase {
    const char* button;
    char accessKey;
    const char* form;
    std::string caption;  // what the screen shows for the request it was made with
};

const RequestCase kRequests[] = {
    {"Savings", 's', "CalcInpt", std::string(kSavingsCaption)},
    {"SavingComp", 'v', "CalcInpt", std::string(kSavingsCompareCaption)},
    {"Retirement", 'r', "Income", std::string(kIncomeCaption)},
    {"HowMuch", 'c', "FindComp", std::string(kCapitalCaption)},
    {"Compound", 'f', "FindComp", std::string(kCompoundCaption)},
    {"LoanPmt", 'p', "CdnMort", std::string(LoanFormCaption(kLoanMode))},
    {"Canadian", 'm', "CdnMort", std::string(LoanFormCaption(kMortgageMode))},
    {"NetWorth", 'n', "DispNet", "Net Worth Statement"},
    {"Gildbtn", 'g', "GildReader", "How to Gildmore"},
    {"HowTo", 'h', "GildReader", "How to use the Program"},
};

// Each button works alike clicked and through its access key, and makes its screen for its
// own request.
TEST(Menu, EachButtonOpensItsScreenForItsRequest) {
    for (const auto& r : kRequests) {
        for (const bool byKey : {false, true}) {
            tk::Session s(registerAllForms, "Menu");
            if (byKey)
                s.alt(r.accessKey);
            else
                s.click(r.button);
            SCOPED_TRACE(std::string(r.button) + (byKey ? " by its key" : " clicked"));
            ASSERT_NE(s.app().topForm(), nullptr);
            EXPECT_EQ(s.app().topForm()->name(), r.form);
            EXPECT_EQ(s.app().topForm()->caption, r.caption);
            EXPECT_TRUE(s.app().isLoaded("Menu"));
            EXPECT_TRUE(s.messages().empty()) << s.lastMessage().text;
        }
    }
}

// The fund menu takes the menu's place, and bringing the menu back runs its start-up again.
TEST(Menu, InvestmentManagerReplacesTheMenuAndTheMenuComesBackWith59Lines) {
    tk::Session s(registerAllForms, "Menu");
    settings().PrintLinesPerPage = 40;
    s.click("Manager");
    EXPECT_TRUE(s.app().isLoaded("FundMenu"));
    EXPECT_FALSE(s.app().isLoaded("Menu"));
    s.click("Exitbutton");
    EXPECT_TRUE(s.app().isLoaded("Menu"));
    EXPECT_FALSE(s.app().isLoaded("FundMenu"));
    EXPECT_EQ(settings().PrintLinesPerPage, 59);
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
        tk::Session s(registerMenu, "Menu");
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
