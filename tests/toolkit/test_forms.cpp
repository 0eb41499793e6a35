// Message boxes, drawing and the form stack.
#include <gtest/gtest.h>

#include <sstream>

#include "toolkit_forms.h"

namespace {

using tktest::Log;

struct Forms : ::testing::Test {
    Log log;
    // Declared after log because the registration callback uses it: members are built in this
    // order and destroyed in reverse, so the log outlives the session.
    tk::Session s{[this](tk::App& app) { tktest::registerTestForms(app, log); }, "Main"};

    // Shows a box from a handler, answering it with the queued events.
    int answer(int kind, const std::vector<tk::InputEvent>& keys, std::string text = "Go on?") {
        int got = 0;
        s.control("Go").onClick = [&] { got = s.app().msgBox(text, kind, "Title"); };
        // The answers are queued before the click, because msgBox waits for them inside the
        // handler and click returns only after the box has closed. With nothing queued the box
        // would raise ScriptExhausted.
        for (const auto& k : keys) s.terminal().script.push_back(k);
        s.click("Go");
        return got;
    }
};

tk::InputEvent key(int code, bool alt = false) {
    tk::InputEvent ev;
    ev.type = tk::EventType::Key;
    ev.key = code;
    ev.alt = alt;
    return ev;
}

TEST_F(Forms, MessageBoxAnswersForEveryKindAndKey) {
    struct Case {
        int kind;
        std::vector<tk::InputEvent> keys;
        int expected;
        const char* what;
    };
    // The first button has the focus at the start, so Enter takes it and Tab moves on to the
    // second. Esc gives Cancel or No where there is such a button and OK where there is not. A
    // button's letter works in either case and with Alt, while a letter of no button leaves the
    // box open.
    const std::vector<Case> cases = {
        {tk::MbOk, {key(tk::KeyEnter)}, tk::IdOk, "OK: Enter"},
        {tk::MbOk, {key(tk::KeyEsc)}, tk::IdOk, "OK: Esc"},
        {tk::MbOk, {key('o')}, tk::IdOk, "OK: letter"},
        {tk::MbOkCancel, {key(tk::KeyEnter)}, tk::IdOk, "OK/Cancel: Enter takes the first"},
        {tk::MbOkCancel, {key(tk::KeyEsc)}, tk::IdCancel, "OK/Cancel: Esc"},
        {tk::MbOkCancel, {key('C')}, tk::IdCancel, "OK/Cancel: capital letter"},
        {tk::MbOkCancel,
         {key(tk::KeyTab), key(tk::KeyEnter)},
         tk::IdCancel,
         "OK/Cancel: Tab then Enter"},
        {tk::MbYesNo, {key('y')}, tk::IdYes, "Yes/No: y"},
        {tk::MbYesNo, {key('n', true)}, tk::IdNo, "Yes/No: Alt+N"},
        {tk::MbYesNo, {key(tk::KeyEsc)}, tk::IdNo, "Yes/No: Esc"},
        {tk::MbYesNo, {key(tk::KeyEnter)}, tk::IdYes, "Yes/No: Enter"},
        {tk::MbYesNo,
         {key('q'), key(tk::KeyTab), key(' ')},
         tk::IdNo,
         "Yes/No: other letters do nothing, Space on the focused button"},
        {tk::MbInformation, {key(tk::KeyEnter)}, tk::IdOk, "Information: Enter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(answer(c.kind, c.keys), c.expected);
        EXPECT_EQ(s.lastMessage().answer, c.expected);
        EXPECT_EQ(s.lastMessage().kind, c.kind);
        EXPECT_EQ(s.app().topForm()->name(), "Main") << "the box is gone";
    }
    // Each box shown leaves exactly one record.
    EXPECT_EQ(s.messages().size(), cases.size());
}

TEST_F(Forms, MessageBoxByMouse) {
    s.control("Go").onClick = [&] { log.add(std::to_string(s.app().msgBox("?", tk::MbYesNo))); };
    // Queued before Go is clicked, since the box takes its events while the handler is still
    // running. Button index 1 is expected to give the answer 7.
    s.queueClick("", "Button", 1);
    s.click("Go");
    EXPECT_EQ(log.lines.back(), "7");
}

// An unanswered box fails with the screen as it stood, which shows how the box is drawn.
std::string unansweredBox(tk::App& app, std::string_view text, int kind, std::string_view title) {
    try {
        app.msgBox(text, kind, title);
    } catch (const tk::ScriptExhausted& e) {
        // The exception's text holds the screen, which callers search for parts of the box.
        return e.what();
    }
    ADD_FAILURE() << "an unanswered box returned";
    return "";
}

TEST_F(Forms, MessageBoxLayoutTitleLinesSignAndButtons) {
    const std::string shown =
        unansweredBox(s.app(), "First line\r\nSecond & last", tk::MbInformation, "Note");
    EXPECT_NE(shown.find(" Note "), std::string::npos) << "title in the border";
    EXPECT_NE(shown.find("(i)  First line"), std::string::npos) << shown;
    // Five blanks stand for the three characters of "(i)" and the two after it, so the second line
    // starts below the first.
    EXPECT_NE(shown.find("     Second & last"), std::string::npos) << "CR LF breaks, & kept";
    EXPECT_NE(shown.find("[ OK ]"), std::string::npos);
    // Searches again from one past the first sign, to show that it is drawn on one line only.
    EXPECT_EQ(shown.find("(i)", shown.find("(i)") + 1), std::string::npos);
    const std::string yesNo = unansweredBox(s.app(), "Save?", tk::MbYesNo, "Q");
    EXPECT_NE(yesNo.find("[ Yes ]  [ No ]"), std::string::npos) << yesNo;
    EXPECT_EQ(yesNo.find("(i)"), std::string::npos);
    EXPECT_EQ(s.app().topForm()->name(), "Main") << "an abandoned box is taken down";
}

TEST_F(Forms, LongMessageTextWrapsAtBlanksWithinTheScreen) {
    std::string text;
    for (int i = 10; i < 40; ++i) text += "word" + std::to_string(i) + " ";
    const std::string shown = unansweredBox(s.app(), text, tk::MbOk, "Long");
    int rows = 0;
    // The first line of the exception's text is skipped; the screen rows follow it.
    std::istringstream lines(shown.substr(shown.find('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("word") == std::string::npos) continue;
        ++rows;
        EXPECT_EQ(line.size(), 80u);
        const auto first = line.find("word"), last = line.rfind("word");
        // Measures from the start of the first word to the end of the last. Eight words take 8 * 7
        // - 1 = 55 columns and a ninth would make 62, over the limit of 60. 30 words at eight to a
        // row therefore need four rows.
        EXPECT_LE(last + 6 - first, 60u) << line;
        EXPECT_EQ(line[first - 1], ' ') << "broken at a blank: " << line;
    }
    EXPECT_EQ(rows, 4) << shown;  // 30 words of 7 characters
}

TEST_F(Forms, DrawsCaptionButtonsAndHidesHiddenControls) {
    const std::string top = s.row(0);
    EXPECT_NE(top.find(" Test Main "), std::string::npos);
    // A plain char may be signed, and 201 would then read as -55, hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(top[0]), 201) << "the active form has a double border";
    const std::string buttons = s.row(5);
    EXPECT_EQ(buttons.substr(1, 10), "[   Go   ]");
    EXPECT_EQ(s.row(3).substr(11, 12), std::string(12, ' ')) << "the hidden box is not drawn";
    // A box could be blank and still show by its colour, so its background is compared with a cell
    // outside it.
    EXPECT_EQ(s.app().screen().at(3, 11).bg, s.app().screen().at(3, 9).bg);
    // The access letter stands out from the rest of the caption.
    const tk::CellScreen& screen = s.app().screen();
    // The button starts at column 1 with a bracket and three blanks, so G is in column 5 and o in
    // column 6.
    EXPECT_NE(screen.at(5, 5).fg, screen.at(5, 6).fg);
    // A 3-row button is boxed with its caption on the middle row.
    EXPECT_NE(s.row(6).find("Again"), std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(s.row(5)[51]), 218);
}

TEST_F(Forms, FocusedButtonIsHighlighted) {
    // The comma expression draws first and then copies the cell. It has to be a copy, because the
    // next draw changes the screen.
    const tk::Cell before = (s.screenText(), s.app().screen().at(5, 3));
    s.control("Go").setFocus();
    // Called for its drawing alone; without it the cell would still show the state before the
    // focus moved.
    s.screenText();
    EXPECT_NE(s.app().screen().at(5, 3).bg, before.bg);
}

TEST_F(Forms, DesktopSettingsColourTheDesktopAndForms) {
    // Setting 17 appears as the background of the form and 16 as its foreground. Setting 0 colours
    // the desktop, which the next test sees. Number 18 is refused with a Failure.
    s.app().setDesktopSetting(17, tk::Cyan);
    s.app().setDesktopSetting(16, tk::LightRed);
    s.app().setDesktopSetting(0, tk::Green);
    s.screenText();
    const tk::CellScreen& screen = s.app().screen();
    EXPECT_EQ(screen.at(0, 0).fg, tk::LightRed);
    EXPECT_EQ(screen.at(22, 70).bg, tk::Cyan);
    EXPECT_THROW(s.app().setDesktopSetting(18, 1), Failure);
}

TEST_F(Forms, DesktopShowsAroundASmallForm) {
    s.app().setDesktopSetting(0, tk::Green);
    s.control("Go").onClick = [&] {
        // With Main gone, the top left cell is no longer covered by a form and shows the desktop.
        s.app().unload("Main");
        s.app().show("Dialog");
    };
    s.click("Go");
    ASSERT_EQ(s.app().topForm()->name(), "Dialog");
    s.screenText();
    EXPECT_EQ(s.app().screen().at(0, 0).bg, tk::Green);
    EXPECT_EQ(static_cast<unsigned char>(s.app().screen().at(8, 20).ch), 201);
}

TEST_F(Forms, BeepAndBusyPointer) {
    s.app().beep();
    EXPECT_EQ(s.beeps(), 1);
    // Asked twice on purpose: reading the count does not reset it.
    EXPECT_EQ(s.beeps(), 1);
    const std::string normal = s.row(24);
    s.app().setPointer(11);
    const std::string busy = s.row(24);
    EXPECT_NE(busy, normal);
    // Columns 0 to 78 must be unchanged, so the difference found above can only be in column 79.
    EXPECT_EQ(busy.substr(0, 79), normal.substr(0, 79)) << "the mark takes the last cell only";
    s.app().setPointer(0);
    EXPECT_EQ(s.row(24), normal);
}

struct SmallTerminal : tk::HeadlessTerminal {
    // Reports a terminal that is too small whatever its real size, which leads the app to its
    // notice.
    bool bigEnough() const override { return false; }
};

TEST(FormsTerminal, TooSmallATerminalShowsANoticeInsteadOfForms) {
    SmallTerminal t;
    // The app is built by hand here because it must run on this terminal.
    tk::App app(t, std::make_unique<tk::MemoryPrinterSink>());
    Log log;
    tktest::registerTestForms(app, log);
    app.show("Main");
    app.refresh();
    EXPECT_NE(t.shown.text().find("Please enlarge the terminal to 80 x 25"), std::string::npos);
    EXPECT_EQ(t.shown.text().find("Test Main"), std::string::npos);
}

TEST_F(Forms, FormAndControlLookupIsCaseBlindAndUnknownNamesFail) {
    // Addresses are compared, here and below, to show that both spellings lead to the same object
    // and not to an equal one.
    EXPECT_EQ(&s.app().form("main"), s.app().topForm());
    EXPECT_EQ(&s.control("FIELD"), &s.control("Field"));
    EXPECT_THROW(s.control("Nope"), Failure);
    // Dialog is registered, but looking a form up does not load it.
    EXPECT_THROW(s.app().form("Dialog"), Failure) << "not loaded";
    EXPECT_THROW(s.app().show("Unregistered"), Failure);
    tk::Form& dialog = s.app().load("Dialog");
    EXPECT_TRUE(s.app().isLoaded("Dialog"));
    EXPECT_EQ(s.app().topForm()->name(), "Main") << "load does not show";
    // The index -1 finds the control that is looked up without an index on the form itself.
    EXPECT_EQ(&s.control("Dialog", "Answer", -1), &dialog.control("answer"));
}

}  // namespace
