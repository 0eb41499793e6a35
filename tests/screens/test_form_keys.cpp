// The keys every screen answers beyond its own: Esc goes back, F1 is help, arrows move between
// buttons, and the hint line says which of them the screen on top has.
#include <string>
#include <vector>

#include "funds/fund_fixture.h"
#include "screens/golden_fixture.h"
#include "shell/settings.h"

namespace goldentest {
namespace {

using tk::KeyDown;
using tk::KeyEsc;
using tk::KeyF1;
using tk::KeyLeft;
using tk::KeyRight;
using tk::KeyUp;

class FormKeys : public GoldenSession {
  protected:
    std::string top() {
        const tk::Form* f = s().app().topForm();
        return f ? f->name() : "";
    }
    std::string focused() {
        const tk::Control* c = s().app().focused();
        return c ? c->name() : "";
    }
    std::string hint() {
        s().app().refresh();
        return s().terminal().hint;
    }
    // Opens the program guide and jumps to its second contents entry.
    void openGuideSection() {
        s().alt('h');
        s().pickItem("SelTxt", 1);
        s().enter();
    }
};

// Each screen that Esc leaves, reached from the main menu, and where Esc takes the user.
struct EscCase {
    const char* name;
    std::vector<char> menuKeys;  // Alt+letters from the main menu
    const char* screen;          // the form on top before Esc
    const char* back;            // the form on top after it
};

const EscCase kEscCases[] = {
    {"savings", {'s'}, "CalcInpt", "Menu"},
    {"savings comparisons", {'v'}, "CalcInpt", "Menu"},
    {"retirement", {'r'}, "Income", "Menu"},
    {"capital required", {'c'}, "FindComp", "Menu"},
    {"compound growth", {'f'}, "FindComp", "Menu"},
    {"loan payment", {'p'}, "CdnMort", "Menu"},
    {"mortgages", {'m'}, "CdnMort", "Menu"},
    {"savings graph", {'s', 'c', 'g'}, "Fundgraph", "CalcInpt"},
    {"fund menu", {'i'}, "FundMenu", "Menu"},
    {"net worth", {'n'}, "DispNet", "Menu"},
    {"guide contents", {'h'}, "GildReader", "Menu"},
};

TEST_F(FormKeys, EscPressesTheBackButtonOfEachScreen) {
    for (const EscCase& c : kEscCases) {
        SCOPED_TRACE(c.name);
        for (char letter : c.menuKeys) s().alt(letter);
        ASSERT_EQ(top(), c.screen);
        s().key(KeyEsc);
        EXPECT_EQ(top(), c.back);
        while (top() != "Menu") s().key(KeyEsc);
    }
}

// Each screen with a help text, and where its help text stands.
struct HelpCase {
    const char* name;
    std::vector<char> menuKeys;  // Alt+letters from the main menu
    const char* screen;
    const char* helpButton;
    const char* helpBox;
    const char* back;  // the form on top after leaving the screen
};

const HelpCase kHelpCases[] = {
    {"savings", {'s'}, "CalcInpt", "Help1", "TxtBox", "Menu"},
    {"savings comparisons", {'v'}, "CalcInpt", "Help1", "TxtBox", "Menu"},
    {"retirement", {'r'}, "Income", "Help2", "TxtBox", "Menu"},
    {"capital required", {'c'}, "FindComp", "Help8", "TxtBox", "Menu"},
    {"compound growth", {'f'}, "FindComp", "Help8", "TxtBox", "Menu"},
    {"loan payment", {'p'}, "CdnMort", "Help4", "TxtBox", "Menu"},
    {"mortgages", {'m'}, "CdnMort", "Help4", "TxtBox", "Menu"},
    {"net worth grid", {'n', 'a'}, "Assets", "Help9", "HlpTxt", "DispNet"},
};

TEST_F(FormKeys, EscLeavesAShownHelpBeforeTheScreen) {
    for (const HelpCase& c : kHelpCases) {
        SCOPED_TRACE(c.name);
        for (char letter : c.menuKeys) s().alt(letter);
        ASSERT_EQ(top(), c.screen);
        const std::string helpCaption = s().control(c.helpButton).caption;
        s().key(KeyF1);
        ASSERT_NE(s().control(c.helpButton).caption, helpCaption);
        ASSERT_NE(s().control(c.helpBox).text(), "");
        s().key(KeyEsc);
        EXPECT_EQ(top(), c.screen);
        EXPECT_EQ(s().control(c.helpButton).caption, helpCaption);
        EXPECT_EQ(s().control(c.helpBox).text(), "");
        s().key(KeyEsc);
        EXPECT_EQ(top(), c.back);
        while (top() != "Menu") s().key(KeyEsc);
    }
}

TEST_F(FormKeys, EscOnTheMainMenuDoesNothing) {
    s().key(KeyEsc);
    EXPECT_EQ(top(), "Menu");
    EXPECT_FALSE(s().app().quitting());
    EXPECT_EQ(focused(), "Savings");
}

TEST_F(FormKeys, EscInAGuideSectionGoesBackToTheContentsFirst) {
    openGuideSection();
    ASSERT_NE(s().control("Exitbutton").caption, "E&xit to Menu");
    s().key(KeyEsc);
    EXPECT_EQ(top(), "GildReader");
    EXPECT_EQ(s().control("Exitbutton").caption, "E&xit to Menu");
    s().key(KeyEsc);
    EXPECT_EQ(top(), "Menu");
}

// Esc in a dialog is its Cancel, with Cancel's answer.
TEST_F(FormKeys, EscCancelsTheDialogs) {
    const int lines = settings().PrintLinesPerPage;
    s().queueKeys("40");
    s().queueKey(KeyEsc);
    s().alt('l');  // Printer Lines: the value entry
    EXPECT_EQ(top(), "Menu");
    EXPECT_EQ(settings().PrintLinesPerPage, lines);

    s().alt('i');
    s().queueKey(KeyEsc);
    s().alt('l');  // Load: the file chooser
    EXPECT_EQ(top(), "FundMenu");
    EXPECT_FALSE(s().app().isLoaded("FileOpen"));
    EXPECT_EQ(fundtest::menuSession(s()).store.ItemCount, 0) << "nothing was loaded";

    queueFileName("Dtasampl.TVS");
    s().alt('l');
    ASSERT_GT(fundtest::menuSession(s()).store.ItemCount, 0);
    s().queueKey(KeyEsc);
    s().alt('d');  // Display Data: the choose-fund dialog
    EXPECT_EQ(top(), "FundMenu");

    s().key(KeyEsc);
    s().alt('h');  // the guide, then its Word Search: the text entry
    s().queueKeys("fund");
    s().queueKey(KeyEsc);
    s().alt('w');
    EXPECT_EQ(top(), "GildReader");
    EXPECT_FALSE(s().app().isLoaded("NamInput")) << "Esc cancelled the word search";
}

TEST_F(FormKeys, F1PressesTheHelpButtonAndOpensTheProgramGuideFromTheMenu) {
    s().key(KeyF1);
    EXPECT_EQ(top(), "GildReader");
    EXPECT_EQ(s().app().topForm()->caption, "How to use the Program") << "the program guide";
    s().key(KeyEsc);

    s().alt('m');
    s().key(KeyF1);
    EXPECT_NE(s().control("Help4").caption, "&Help ") << "the help text is shown";
    EXPECT_FALSE(s().control("TxtBox").text().empty());
    // While the help is shown the button leaves it, so F1 has no help to press.
    s().key(KeyF1);
    EXPECT_NE(s().control("Help4").caption, "&Help ");
    s().key(KeyEsc);  // leaves the help, then the screen
    s().key(KeyEsc);
    EXPECT_EQ(top(), "Menu");

    s().alt('i');
    s().queueKey(tk::KeyEnter);
    s().key(KeyF1);
    ASSERT_FALSE(s().messages().empty());
    EXPECT_EQ(s().messages().back().title, "Help");
}

TEST_F(FormKeys, ArrowsMoveAroundTheMainMenuColumns) {
    struct Step {
        int key;
        const char* focus;
    };
    const Step steps[] = {
        {KeyUp, "Savings"},  // nothing above the first button
        {KeyDown, "Retirement"}, {KeyRight, "NetWorth"},  {KeyRight, "NetWorth"},
        {KeyDown, "Gildbtn"},    {KeyLeft, "SavingComp"}, {KeyUp, "Retirement"},
    };
    for (const Step& step : steps) {
        s().key(step.key);
        EXPECT_EQ(focused(), step.focus) << "after key " << step.key;
    }
    for (int i = 0; i < 6; ++i) s().key(KeyDown);
    EXPECT_EQ(focused(), "Canadian");
    s().key(KeyRight);
    EXPECT_EQ(focused(), "ExitButten");
    EXPECT_FALSE(s().app().quitting()) << "an arrow only moves the focus";
}

TEST_F(FormKeys, ArrowsMoveAlongTheFundMenuAndACommandRow) {
    s().alt('i');
    ASSERT_EQ(focused(), "Loadfile");
    s().key(KeyRight);
    EXPECT_EQ(focused(), "SaveFile");
    s().key(KeyDown);
    EXPECT_EQ(focused(), "SortRec");
    s().key(KeyEsc);

    s().alt('p');
    s().control("ExitButt").setFocus();
    s().key(KeyRight);
    EXPECT_EQ(focused(), "Ptr3");
    s().key(KeyLeft);
    EXPECT_EQ(focused(), "ExitButt");
    EXPECT_EQ(top(), "CdnMort");
}

TEST_F(FormKeys, TheHintLineNamesOnlyTheKeysTheScreenHas) {
    EXPECT_EQ(hint(), "Tab next  Enter  Alt+letter  F1 help");
    s().alt('m');
    EXPECT_EQ(hint(),
              "Tab next  Enter  Alt+letter  F1 help  Ctrl+E export  Esc back  Tab to Extra");
    s().key(KeyEsc);
    s().alt('n');
    EXPECT_EQ(hint(), "Tab next  Enter  Alt+letter  Ctrl+E export  Esc back");
    s().key(KeyEsc);
    s().alt('i');
    EXPECT_EQ(hint(), "Tab next  Enter  Alt+letter  F1 help  Esc back") << "nothing to export";
    s().key(KeyEsc);
    std::string inDialog;
    golden::screenAtPrompt(
        s(), [&] { s().alt('l'); }, {golden::keyPress(KeyEsc)},
        [&](tk::CellScreen&) { inDialog = s().terminal().hint; });
    EXPECT_EQ(inDialog, "Tab next  Enter  Alt+letter  Esc cancel");
}

}  // namespace
}  // namespace goldentest
