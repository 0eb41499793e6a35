// Event order, keys, modal loops and failures, driven through a headless session.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "toolkit_forms.h"

namespace {

using tktest::Log;

struct Events : ::testing::Test {
    Log log;
    tk::Session s{[this](tk::App& app) { tktest::registerTestForms(app, log); }, "Main"};
    std::string focusedName() {
        const tk::Control* c = s.app().focused();
        return c ? c->name() + (c->index() >= 0 ? std::to_string(c->index()) : "") : "";
    }
};

TEST_F(Events, FocusStartsOnTheFirstTabStopAndLoadRanOnce) {
    EXPECT_EQ(focusedName(), "Field");
    EXPECT_EQ(log.mainLoads, 1);
}

// Every way of reaching a button commits the field first.
TEST_F(Events, LostFocusRunsBeforeTheButtonClickWhateverTheWay) {
    const std::vector<std::pair<const char*, std::function<void(tk::Session&)>>> ways = {
        {"mouse", [](tk::Session& s) { s.click("Go"); }},
        {"access key", [](tk::Session& s) { s.alt('g'); }},
        {"access key in capitals", [](tk::Session& s) { s.alt('G'); }},
    };
    for (const auto& [what, act] : ways) {
        SCOPED_TRACE(what);
        s.click("Field");
        log.lines.clear();
        act(s);
        EXPECT_EQ(log.lines, (std::vector<std::string>{"Field.LostFocus", "Go.Click"}));
        EXPECT_EQ(focusedName(), "Go");
    }
}

TEST_F(Events, EnterAndSpaceOnAFocusedButtonClickIt) {
    s.control("Go").setFocus();
    log.lines.clear();
    s.enter();
    s.type(" ");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Go.Click", "Go.Click"}));
}

TEST_F(Events, ALostFocusHandlerThatKeepsTheFocusStopsTheClick) {
    tk::Control& field = s.control("Field");
    field.onLostFocus = [&] {
        log.add("refused");
        field.setFocus();
    };
    log.lines.clear();
    s.click("Go");
    EXPECT_EQ(log.lines, std::vector<std::string>{"refused"});
    EXPECT_EQ(focusedName(), "Field");
}

TEST_F(Events, KeyPressReplacesAndDiscardsKeysAndOnlyUserEditsRaiseChange) {
    tk::Control& field = s.control("Field");
    field.setText("");
    EXPECT_EQ(log.lines, std::vector<std::string>{"Main.Load"}) << "setText raised an event";
    s.type("abxc");
    EXPECT_EQ(field.text(), "Abc");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Main.Load", "Field.Change A", "Field.Change Ab",
                                                   "Field.Change Abc"}));
}

TEST_F(Events, KeyDownSeesNavigationKeysAndCanDiscardThem) {
    tk::Control& field = s.control("Field");
    std::vector<int> seen;
    field.onKeyDown = [&](int& key, int) {
        seen.push_back(key);
        if (key == tk::KeyTab) key = 0;
    };
    s.key(tk::KeyLeft);
    s.tab();
    s.type("q");
    EXPECT_EQ(seen, (std::vector<int>{tk::KeyLeft, tk::KeyTab, 'q'}));
    EXPECT_EQ(focusedName(), "Field") << "a discarded Tab must not move the focus";
}

TEST_F(Events, TabSkipsHiddenDisabledNoTabStopsAndLabelsBothWays) {
    std::vector<std::string> forward;
    for (int i = 0; i < 10; ++i) {
        s.tab();
        forward.push_back(focusedName());
    }
    // Only the first option of a group with nothing chosen is a stop; then the order wraps.
    EXPECT_EQ(forward, (std::vector<std::string>{"NameBox", "Go", "Ask", "DialogBtn", "Fail",
                                                 "Again", "Pick", "Items", "Opt0", "Memo"}));
    s.key(tk::KeyTab, false, true);
    EXPECT_EQ(focusedName(), "Opt0");
    s.key(tk::KeyBackTab);
    EXPECT_EQ(focusedName(), "Items");
}

// A form shown while none of its controls could take the focus, which they all can afterwards.
class Unfocused : public tk::Form {
  public:
    Unfocused() : tk::Form("Unfocused", "Unfocused", 0, 0, 10, 40) {
        for (const char* name : {"First", "Middle"}) addTextBox(name, 0, 0, 1, 10).enabled = false;
        addButton("Last", 2, 0, 1, 10, "&Last").enabled = false;
    }
};

// Tab from nothing focused goes to the first stop, Shift+Tab to the last.
TEST(TabFromNothing, GoesToTheFirstOrTheLastStop) {
    struct Case {
        bool back;
        const char* focused;
    };
    for (const Case& c : {Case{false, "First"}, Case{true, "Last"}}) {
        tk::Session s{[](tk::App& app) {
                          app.registerForm("Unfocused",
                                           [] { return std::make_unique<Unfocused>(); });
                      },
                      "Unfocused"};
        ASSERT_EQ(s.app().focused(), nullptr);
        for (const auto& control : s.app().topForm()->controls()) control->enabled = true;
        s.key(tk::KeyTab, false, c.back);
        ASSERT_NE(s.app().focused(), nullptr);
        EXPECT_EQ(s.app().focused()->name(), c.focused) << (c.back ? "Shift+Tab" : "Tab");
    }
}

TEST_F(Events, AccessKeyOnALabelFocusesTheNextControl) {
    s.alt('n');
    EXPECT_EQ(focusedName(), "NameBox");
    EXPECT_EQ(log.lines.back(), "Field.LostFocus");
}

TEST_F(Events, AccessKeyOfADisabledButtonDoesNothing) {
    s.alt('f');
    EXPECT_EQ(focusedName(), "Field");
}

TEST_F(Events, ModalDialogNestedInAHandlerReturnsItsAnswerAndFocusComesBack) {
    s.queueKeys("hello");
    s.queueKey('o', true);
    s.click("DialogBtn");
    EXPECT_EQ(log.lines.back(), "Dialog returned hello");
    EXPECT_FALSE(s.app().isLoaded("Dialog"));
    EXPECT_EQ(focusedName(), "DialogBtn");
}

TEST_F(Events, OnlyTheModalFormTakesInput) {
    s.queueClick("Main", "Go");
    EXPECT_THROW(s.click("DialogBtn"), tk::ScriptError);
}

TEST_F(Events, ClicksOutsideTheTopmostFormAreIgnored) {
    s.queueClick("Dialog", "Answer");
    s.queueKeys("z");
    s.queueKey(tk::KeyEnter);  // Enter on the text box does nothing
    // Screen row 5, column 2 is Go on the main form, outside the dialog.
    s.terminal().script.push_back(tktest::mouseEvent(tk::EventType::MouseDown, 5, 2));
    s.queueClick("Dialog", "OK");
    s.click("DialogBtn");
    EXPECT_EQ(log.lines.back(), "Dialog returned z");
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Go.Click"), 0);
}

TEST_F(Events, ScriptRunningOutInAModalLoopThrowsWithTheScreen) {
    try {
        s.click("DialogBtn");
        FAIL() << "no ScriptExhausted";
    } catch (const tk::ScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find(" Reply "), std::string::npos) << e.what();
    }
}

TEST_F(Events, AFailureEscapingAHandlerIsShownAsErrorAndTheLoopGoesOn) {
    s.queueKey(tk::KeyEnter);
    s.click("Fail");
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.lastMessage().title, "Error");
    EXPECT_EQ(s.lastMessage().text, "Division by zero");
    EXPECT_EQ(s.lastMessage().answer, tk::IdOk);
    s.click("Go");
    EXPECT_EQ(log.lines.back(), "Go.Click");
}

TEST_F(Events, AStdExceptionFromAHandlerIsShownToo) {
    s.control("Go").onClick = [] { throw std::out_of_range("index 7"); };
    s.queueKey(tk::KeyEsc);
    s.click("Go");
    EXPECT_EQ(s.lastMessage().text, "index 7");
    EXPECT_EQ(s.app().topForm()->name(), "Main");
}

TEST_F(Events, UnloadAndShowAgainBuildsANewFormAndRunsLoadAgain) {
    s.type("q");
    ASSERT_EQ(s.control("Field").text(), "q");
    s.click("Again");
    EXPECT_EQ(log.mainLoads, 2);
    EXPECT_EQ(s.control("Field").text(), "start");
    s.click("Go");  // the new instance takes input
    EXPECT_EQ(log.lines.back(), "Go.Click");
}

// Timers run from the loop at their time, in order of it, while keys act at once; a timer set
// again under its name replaces the first, and unloading its form cancels it.
TEST_F(Events, TimersRunAtTheirTimeWithoutHoldingKeysAndDieWithTheirForm) {
    tk::Form& main = *s.app().topForm();
    std::vector<std::string> ran;
    const auto note = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    s.app().setTimer(main, "late", 300, note("late"));
    s.app().setTimer(main, "early", 100, note("early"));
    s.app().setTimer(main, "early", 200, note("early again"));
    s.type("ab");
    EXPECT_EQ(s.control("Field").text(), "Ab") << "keys act while timers wait";
    s.advanceTime(199);
    EXPECT_TRUE(ran.empty());
    s.advanceTime(101);
    EXPECT_EQ(ran, (std::vector<std::string>{"early again", "late"}));

    s.app().setTimer(main, "due", 5, note("due"));
    s.terminal().clock += 5;  // the time passes without advanceTime running the timer
    s.type("c");
    EXPECT_EQ(ran.back(), "due") << "the loop runs a due timer before it waits for input";

    s.app().setTimer(main, "gone", 10, note("gone"));
    s.click("Again");
    s.advanceTime(50);
    EXPECT_EQ(ran.back(), "due") << "the unloaded form's timer never runs";
    EXPECT_FALSE(s.app().nextTimerDue());
}

// The form is gone but not yet destroyed when its own handler unloads it: a timer set on it
// then must not outlive it.
TEST_F(Events, AFormThatIsNotLoadedGetsNoTimer) {
    tk::Form& main = *s.app().topForm();
    bool ran = false;
    s.control("Go").onClick = [&] {
        s.app().unload(main);
        s.app().setTimer(main, "late", 10, [&ran] { ran = true; });
    };
    s.click("Go");
    EXPECT_FALSE(s.app().nextTimerDue());
    s.advanceTime(50);
    EXPECT_FALSE(ran);
}

// A timer that sets itself again with no delay runs once a millisecond, never twice within
// the turn that ran it.
TEST_F(Events, ATimerThatSetsItselfAgainAtOnceWaitsForTheNextTurn) {
    tk::Form& main = *s.app().topForm();
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        s.app().setTimer(main, "again", 0, again);
    };
    s.app().setTimer(main, "again", 0, again);
    EXPECT_EQ(runs, 0) << "a timer never runs while it is set";
    s.advanceTime(5);
    EXPECT_EQ(runs, 5);

    s.terminal().clock += 3;  // overdue while the loop waited: it runs once and is set anew
    runs = 0;
    s.type("xy");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(s.app().nextTimerDue(), s.terminal().clock + 1);
}

TEST_F(Events, QuitEndsTheModalLoopAndTheProgramLoop) {
    s.queueKey('q', true);
    s.queueClick("", "Go");  // never runs: the program has ended
    s.click("DialogBtn");
    EXPECT_TRUE(s.app().quitting());
    EXPECT_EQ(log.lines.back(), "Dialog returned ");
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Go.Click"), 0);
}

TEST_F(Events, ScriptedClicksOnControlsThatCannotBeClickedFailLoudly) {
    for (const char* name : {"Hidden", "Off", "NoSuchControl"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(s.click(name), tk::ScriptError);
    }
    EXPECT_THROW(s.pickItem("Items", 9), tk::ScriptError);
    EXPECT_THROW((void)s.lastMessage(), std::logic_error);
}

}  // namespace
